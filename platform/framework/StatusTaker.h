// What the base server's auto-start decorator uses to hand the statuses on the board to the provider's "PostStatus",
// before each request that shows the computer system and each run of the worker.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace VKR {

class StatusTaker {
public:
    explicit StatusTaker(Logger logger) : _logger(std::move(logger)) {}

    /// Whether the plug-in with this auto-start class shows the posted statuses.
    static bool isTakenBy(const CmpiName& autoStartClass);

    /// Gives postStatus the arguments of each status that has changed on the board since it was last given, once. A
    /// CmpiStatus that it throws is the provider's answer, which it has logged. Each problem with the board is logged
    /// once, until it changes, as the board is read at every request for the computer system.
    void take(const std::function<void(const CmpiArgs&)>& postStatus);

private:
    Logger _logger;
    std::mutex _mutex;
    std::map<std::string, std::uint16_t> _taken;
    std::map<std::string, std::string> _refused;
    std::string _lastFailure;
};

} // namespace VKR
