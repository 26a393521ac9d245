// The operating system that runs on the server.
#pragma once

#include "SystemInstance.h"

namespace VKR {

class VKR_OperatingSystem final : public SystemInstance {
public:
    static constexpr const char* kClassName = "VKR_OperatingSystem";

    VKR_OperatingSystem(const Logger& logger, const std::string& nameSpace, const Data& data)
        : SystemInstance(logger, nameSpace, kClassName, data) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
