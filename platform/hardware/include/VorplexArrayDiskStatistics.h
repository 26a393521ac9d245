// The media-access counters of a drive.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

struct VorplexArrayDiskStatistics {
    static constexpr std::uint64_t kNotReported = std::numeric_limits<std::uint64_t>::max();

    /// The counters' names, which are also those of their CIM properties.
    static constexpr std::array kNames{
        "AbortedCommands",
        "BadTargetErrors",
        "ECCRecoveredReadErrors",
        "FormatErrors",
        "HardReadErrors",
        "HardWriteErrors",
        "HardwareErrors",
        "HotPlugCount",
        "MediaFailures",
        "NotReadyErrors",
        "OtherTimeOuts",
        "SCSIBusFaults",
        "SectorsRead",
        "SectorsWritten",
        "SeekCount",
        "SeekErrors",
        "SpinUpErrors",
        "DRQTimeOuts",
        "RetryRecoveredReadErrors",
        "RetryRecoveredWriteErrors",
        "FailedReadRecovers",
        "FailedWriteRecovers",
        "ServiceHours",
    };

    VorplexArrayDiskStatistics() { counters.fill(kNotReported); }

    /// In the order of kNames.
    std::array<std::uint64_t, kNames.size()> counters{};

    bool operator==(const VorplexArrayDiskStatistics&) const = default;
};
