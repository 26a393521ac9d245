#include "PerfmonDecorator.h"

#include <chrono>

namespace VKR {

void PerfmonDecorator::around(const Operation& operation, const std::function<void()>& passOn) {
    const auto start = std::chrono::steady_clock::now();
    const auto logDuration = [&] {
        const std::chrono::duration<double, std::milli> duration = std::chrono::steady_clock::now() - start;
        logger().info("%s(%s) took %.3f ms", operation.name, operation.subject, duration.count());
    };
    try {
        passOn();
    } catch (...) {
        logDuration();
        throw;
    }
    logDuration();
}

} // namespace VKR
