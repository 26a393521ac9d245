/*
 * Validates an "Identify" call, converts its duration to the controller's unit and maps the
 * callback's answer to a result code.
 */
#include "Identify.h"

#include "ControllerInstance.h"

#include <limits>

namespace VKR {
namespace {

constexpr std::uint32_t kUnitsPerSecond = 10;
/// Anything longer would wrap round to a short time.
constexpr std::uint32_t kLongestDuration = std::numeric_limits<std::uint32_t>::max() / kUnitsPerSecond;

} // namespace

IdentifyResult invokeIdentify(const Logger& logger, const CmpiName& method, const CmpiArgs& args,
                              const std::function<int(std::uint32_t duration)>& identify) {
    if (method != "Identify") {
        return IdentifyResult::BadCall;
    }
    try {
        const CmpiData& duration = args.getArg("Duration");
        // The type is checked before the value is read. The longest duration is 4294967295 / 10 =
        // 429496729, which becomes 4294967290 and still fits 32 bits.
        if (duration.getType() != CMPI_uint32 || duration.as<std::uint32_t>() > kLongestDuration) {
            return IdentifyResult::BadCall;
        }
        return identify(duration.as<std::uint32_t>() * kUnitsPerSecond) >= 0 ? IdentifyResult::Done
                                                                             : IdentifyResult::Failed;
    } catch (const ElementGone&) {
        // This handler must stand before the catch-all, which would otherwise turn a vanished
        // element into BadCall.
        throw;
    } catch (...) {
        logger.warn(":invokeMethod Identify, failed to extract Duration arg");
        return IdentifyResult::BadCall;
    }
}

} // namespace VKR
