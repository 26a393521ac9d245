// The base of a controller's two physical packages, which differ only in the order of their properties.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class ControllerPackage : public ControllerInstance {
public:
    CmpiObjectPath getPath() const final;

protected:
    using ControllerInstance::ControllerInstance;

    /// SerialNumber and Name.
    void addSerialNumber(CmpiInstance& instance) const;
    /// Manufacturer to RemovalConditions.
    void addMake(CmpiInstance& instance) const;
};

} // namespace VKR
