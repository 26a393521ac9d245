// The view of a logical drive: its level, size, members and state in one line.
#pragma once

#include "ViewInstance.h"

namespace VKR {

class QNVC_VXStorageVolume final : public ElementView {
public:
    static constexpr const char* kClassName = "QNVC_VXStorageVolume";

    QNVC_VXStorageVolume(const Logger& logger, const std::string& nameSpace, ControllerRef controller, unsigned index);

    CmpiInstance getInstance() const override;

private:
    static std::string deviceId(ControllerRef controller, unsigned index);

    std::string details(const VorplexArrayLogicalDisk& logicalDisk) const;
    HealthState _getHealthState(LogicalDiskStatus status) const;

    /// The numbers that the members' extent views had when this view was made: "1,2,5".
    std::string _members;
};

} // namespace VKR
