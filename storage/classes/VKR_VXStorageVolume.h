// A logical drive.
#pragma once

#include "Identify.h"
#include "Identity.h"
#include "LogicalDriveInstance.h"

namespace VKR {

class VKR_VXStorageVolume final : public LogicalDriveInstance {
public:
    static constexpr const char* kClassName = kStorageVolumeClassName;

    VKR_VXStorageVolume(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                        const VorplexArrayLogicalDisk& logicalDisk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// "Identify" lights its data drives and spares.
    IdentifyResult invokeMethod(const CmpiName& method, const CmpiArgs& args) const;
};

} // namespace VKR
