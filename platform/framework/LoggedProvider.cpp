#include "LoggedProvider.h"

namespace VKR {

void LoggedProvider::around(const Operation& operation, const std::function<void()>& passOn) {
    logger().info("%s(%s)", operation.name, operation.subject);
    try {
        passOn();
    } catch (const CmpiStatus& status) {
        // A status is an answer, mostly to a client's mistake; where it is more, the provider has logged that.
        logger().info("%s(%s) answered %s", operation.name, operation.subject, status.str().c_str());
        throw;
    } catch (...) {
        logger().error("%s(%s) failed: %s", operation.name, operation.subject,
                       CmpiWrap::currentExceptionStatus().what());
        throw;
    }
}

} // namespace VKR
