// The base of a controller's two pools. Both count all of its drives, whatever they are used for.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class PoolInstance : public ControllerInstance {
public:
    /// The bytes of the last snapshot's drives that logical drives take up.
    std::uint64_t getConsumedSpace() const;

protected:
    using ControllerInstance::ControllerInstance;

    /// ElementName is the controller's caption and the title; PoolID its serial number and the suffix.
    CmpiInstance makePoolInstance(const std::string& title, const std::string& poolIdSuffix) const;
};

} // namespace VKR
