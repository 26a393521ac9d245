/*
 * Gives storage instances their link to one controller and the names derived from it. Identifiers
 * are read from the last snapshot on each call, while the class name and controller number serve
 * as fallback where a serial number cannot be read.
 */
#include "ControllerInstance.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {

ControllerInstance::ControllerInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                                       ControllerRef controller)
    : CmpiManagedInstance(logger, nameSpace, className), _controller(controller) {}

std::string ControllerInstance::controllerId() const {
    return getControllerId(lastData(), _controller.number);
}

std::string ControllerInstance::serialOrClassName() const {
    return readOr(lastData(), &Data::getControllerSerialNumber, classQualified(controllerNumberText()));
}

CmpiObjectPath ControllerInstance::makeComponentPath(const char* keyName, std::string_view value) const {
    return makePath({{"CreationClassName", getClassName().str()},
                     {"SystemCreationClassName", kArraySystemClassName},
                     {"SystemName", controllerId()},
                     {keyName, value}});
}

void ControllerInstance::failAsGone(const char* text) const {
    // The "%s" keeps a percent sign in the text from being taken as a format. Logging comes first
    // because the throw ends the function.
    logger().error("%s", text);
    throw ElementGone(text);
}

} // namespace VKR
