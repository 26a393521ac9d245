// The data drives and spares of a logical drive that has spares.
#pragma once

#include "LogicalDriveInstance.h"

namespace VKR {

class VKR_VXStorageRedundancySet final : public LogicalDriveInstance {
public:
    static constexpr const char* kClassName = "VKR_VXStorageRedundancySet";

    VKR_VXStorageRedundancySet(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                               const VorplexArrayLogicalDisk& logicalDisk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// The status pass: the set is redundant while a spare is available. It logs a change and sends no alert.
    void manageDynamic(bool indicationsEnabled);

private:
    enum class RedundancyStatus : std::uint16_t { FullyRedundant = 2, RedundancyLost = 4 };

    RedundancyStatus _status = RedundancyStatus::FullyRedundant;
};

} // namespace VKR
