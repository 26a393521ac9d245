// Sends the events of a logical drive.
#pragma once

#include "StorageAlertSender.h"
#include "VorplexArrayLogicalDisk.h"

#include <vector>

namespace VKR {

enum class VolumeEvent { OK = 1, Failed = 2, Degraded = 3 };

struct VolumeAlert {
    std::string location;
    std::int32_t controllerIndex = 0;
    /// From 0.
    std::uint32_t volumeNumber = 0;
    LogicalDiskStatus status{};
    /// Empty when there is none to compare with.
    std::vector<std::uint16_t> previousOperationalStatus;
    std::vector<std::uint16_t> currentOperationalStatus;
    std::string failureDescription;
    std::string element;
};

class VorplexArrayStorageVolumeIndication : public StorageAlertSender {
public:
    VorplexArrayStorageVolumeIndication(const Logger& logger, const std::string& nameSpace);

    void sendIndication(VolumeEvent event, const VolumeAlert& alert, const CmpiContext& context) const;
};

} // namespace VKR
