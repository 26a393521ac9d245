// The view of a physical drive: its place, size, use and state in one line.
#pragma once

#include "ViewInstance.h"

namespace VKR {

class QNVC_VXStorageExtent final : public ElementView {
public:
    static constexpr const char* kClassName = "QNVC_VXStorageExtent";

    QNVC_VXStorageExtent(const Logger& logger, const std::string& nameSpace, ControllerRef controller, unsigned index);

    CmpiInstance getInstance() const override;

private:
    static std::string deviceId(ControllerRef controller, unsigned index);
    static std::string details(const VorplexArrayPhysicalDisk& disk);

    HealthState _getHealthState(DiskStatus status) const;
};

} // namespace VKR
