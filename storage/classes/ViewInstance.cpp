/*
 * Gives the views their shared paths, captions, size texts and log lines. An element view fixes
 * its list index and device id when it is built; its path then comes from that id and the host
 * name, its caption from the index and the controller number.
 */
#include "ViewInstance.h"

#include <utility>

namespace VKR {
namespace {

constexpr std::uint64_t kGigabyte = std::uint64_t{1} << 30;

/// Logs the constructor's name, without a source, ahead of the base's "cxtor()".
const Logger& announce(const Logger& logger, const char* className) {
    Logger().info("%s::%s", className, className);
    return logger;
}

} // namespace

std::string ViewInstance::controllerLabel(int controllerNumber) {
    return "QNVX" + std::to_string(controllerNumber);
}

CmpiObjectPath ViewInstance::makeDevicePath(std::string_view deviceId) const {
    return makePath({{"CreationClassName", getClassName().str()},
                     {"DeviceID", deviceId},
                     {"SystemCreationClassName", kComputerSystemClassName},
                     {"SystemName", VKRUtil::getHostName()}});
}

void ViewInstance::trace(const char* operation) const {
    logger().info("%s::%s", getClassName().str().c_str(), operation);
}

// announce runs while the base's arguments are evaluated, which puts its line ahead of anything
// the base constructors log.
ElementView::ElementView(const Logger& logger, const std::string& nameSpace, const char* className,
                         ControllerRef controller, unsigned index, std::string deviceId)
    : ViewInstance(announce(logger, className), nameSpace, className, controller), _index(index),
      _deviceId(std::move(deviceId)) {}

CmpiObjectPath ElementView::getPath() const {
    trace("getPath");
    return makeDevicePath(_deviceId);
}

std::string ElementView::capacityText(std::uint64_t totalBlocks, std::uint32_t blockSize) {
    // Not even the gigabytes need fit 64 bits, so their last digit is written apart.
    __extension__ using Wide = unsigned __int128;
    const Wide gigabytes = Wide{totalBlocks} * blockSize / kGigabyte;
    // The largest product, just under 2^96 bytes, is just under 2^66 gigabytes: too wide for 64
    // bits, but a tenth of it fits.
    const auto tens = static_cast<std::uint64_t>(gigabytes / 10);
    // Zero tens are left out, so 5 gives "5GB", not "05GB". 585937500 blocks of 512 bytes are 279
    // whole gigabytes, written as "27" and "9".
    return (tens == 0 ? "" : std::to_string(tens)) + std::to_string(static_cast<int>(gigabytes % 10)) + "GB";
}

std::string ElementView::caption(const char* kind) const {
    return std::string(kind) + ' ' + std::to_string(_index + 1) + " on " + controllerLabel();
}

} // namespace VKR
