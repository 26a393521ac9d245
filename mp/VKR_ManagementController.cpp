/*
 * Builds the object path and the instance through which a management processor appears as a device
 * of its host. getInstance takes one status reading and uses it for the leading properties, the
 * status code and its description, so that the three agree within an answer.
 */
#include "VKR_ManagementController.h"

#include "Properties.h"

namespace VKR {
namespace {

constexpr std::uint16_t kProtocolSupported = 20;

} // namespace

CmpiObjectPath VKR_ManagementController::getPath() const {
    logger().info("getPath()");
    return makePath({{"CreationClassName", kClassName},
                     {"SystemCreationClassName", kComputerSystemClassName},
                     {"SystemName", VKRUtil::getHostName()},
                     {"DeviceID", identifier()}});
}

CmpiInstance VKR_ManagementController::getInstance() const {
    logger().info("getInstance()");
    CmpiInstance instance = makeInstance();
    const ProcessorStatus status = readStatus();

    addLeadingProperties(instance, "QN Management Processor Controller - ", status);
    addKeyProperties(instance);
    instance.addProperty("ProtocolSupported", kProtocolSupported);
    // This array and the next hold one element each, and the description belongs to the code at
    // the same index.
    instance.addProperty("OperationalStatus", makeCmpiArray({status.overall}));
    instance.addProperty("StatusDescriptions", makeStringArray({"Management Processor Controller Status: " +
                                                                opstatusToString(status.overall)}));
    return instance;
}

} // namespace VKR
