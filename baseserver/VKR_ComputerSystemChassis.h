// The server's physical package.
#pragma once

#include "SystemInstance.h"

namespace VKR {

class VKR_ComputerSystemChassis final : public SystemInstance {
public:
    static constexpr const char* kClassName = "VKR_ComputerSystemChassis";

    VKR_ComputerSystemChassis(const Logger& logger, const std::string& nameSpace, const Data& data)
        : SystemInstance(logger, nameSpace, kClassName, data) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
