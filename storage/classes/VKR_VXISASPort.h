// One of a controller's SAS ports.
#pragma once

#include "InitiatorInstance.h"

#include <utility>

namespace VKR {

class VKR_VXISASPort final : public InitiatorInstance {
public:
    static constexpr const char* kClassName = "VKR_VXISASPort";

    VKR_VXISASPort(const Logger& logger, const std::string& nameSpace, ControllerRef controller, std::string portName)
        : InitiatorInstance(logger, nameSpace, kClassName, controller, std::move(portName)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
