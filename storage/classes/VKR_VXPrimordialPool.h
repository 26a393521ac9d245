// A controller's raw capacity, from which its storage pool is drawn.
#pragma once

#include "PoolInstance.h"

namespace VKR {

class VKR_VXPrimordialPool final : public PoolInstance {
public:
    static constexpr const char* kClassName = "VKR_VXPrimordialPool";

    VKR_VXPrimordialPool(const Logger& logger, const std::string& nameSpace, ControllerRef controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
