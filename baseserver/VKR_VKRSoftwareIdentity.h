// The providers themselves, as installed software.
#pragma once

#include "SystemInstance.h"

namespace VKR {

inline constexpr const char* kProvidersVersion = "02.10.70";

class VKR_VKRSoftwareIdentity final : public SystemInstance {
public:
    static constexpr const char* kClassName = "VKR_VKRSoftwareIdentity";

    VKR_VKRSoftwareIdentity(const Logger& logger, const std::string& nameSpace, const Data& data)
        : SystemInstance(logger, nameSpace, kClassName, data) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
