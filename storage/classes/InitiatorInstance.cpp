/*
 * Holds a SAS port's name and joins it to the controller's identity to form a key.
 */
#include "InitiatorInstance.h"

#include "Properties.h"

#include <utility>

namespace VKR {

InitiatorInstance::InitiatorInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                                     ControllerRef controller, std::string portName)
    : ControllerInstance(logger, nameSpace, className, controller), _portName(std::move(portName)) {}

std::string InitiatorInstance::initiatorKey() const {
    // If the serial number cannot be read, the class name and controller number replace it, so the
    // key ends like ":2:1I".
    const std::string fallback = getClassName().str() + ':' + controllerNumberText();
    return readOr(lastData(), &Data::getControllerSerialNumber, fallback) + ':' + _portName;
}

} // namespace VKR
