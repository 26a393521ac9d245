// Where an enclosure is: on which ports, and inside the server or outside.
#pragma once

#include "EnclosureInstance.h"

namespace VKR {

class VKR_VXStorageEnclosureLocation final : public EnclosureInstance {
public:
    static constexpr const char* kClassName = "VKR_VXStorageEnclosureLocation";

    VKR_VXStorageEnclosureLocation(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                   const VorplexArrayEnclosure& enclosure)
        : EnclosureInstance(logger, nameSpace, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
