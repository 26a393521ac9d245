// How much memory a real vkr-host takes, with all three plug-ins.
#pragma once

#include "MachineBuilder.h"

namespace VkrBench {

/// The most that is ever resident, in MB, while every class is enumerated, an array system's associations are followed
/// and an enclosure is pulled and put back.
double peakMemory(const VkrTest::Machine& machine);

/// What is resident after 1,000 rounds of hot-plug, work and requests, less what was after the first 100, in MB.
double memoryGrowth(VkrTest::Machine machine);

struct Refusal {
    double cpuSeconds;
    /// Above what was resident before, in MB.
    double peakGrowth;
    double residentGrowth;
};

/// What it costs to refuse the dearest file that the limits let through, of 64 MiB, when it replaces the machine file;
/// the resident memory is that after it has been read once more, unchanged.
Refusal worstFileRefusal(const VkrTest::Machine& machine);

} // namespace VkrBench
