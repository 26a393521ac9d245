// A drive cage's duplex position, and the ports that reached it when it was first seen.
#pragma once

#include "EnclosureInstance.h"

namespace VKR {

class VKR_VXDriveCageLocation final : public EnclosureInstance {
public:
    static constexpr const char* kClassName = "VKR_VXDriveCageLocation";

    VKR_VXDriveCageLocation(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                            const VorplexArrayEnclosure& enclosure)
        : EnclosureInstance(logger, nameSpace, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
