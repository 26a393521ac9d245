// The base of the port and the endpoint on one of a controller's SAS ports.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class InitiatorInstance : public ControllerInstance {
public:
    const std::string& getPortName() const { return _portName; }

protected:
    InitiatorInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                      ControllerRef controller, std::string portName);

    /// The controller's serial number and the port name: "PD1234:1I".
    std::string initiatorKey() const;

private:
    std::string _portName;
};

} // namespace VKR
