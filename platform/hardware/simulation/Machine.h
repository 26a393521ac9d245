// The contents of one version of the machine file, as typed records.
#pragma once

#include "ComputerSystemLedMRA.h"
#include "ComputerSystemMRA.h"
#include "MPMRA.h"
#include "MachineFile.h"
#include "SFWMRA.h"
#include "VorplexArrayControllerData.h"
#include "VorplexArrayEnclosure.h"
#include "VorplexArrayLogicalDisk.h"
#include "VorplexArrayPhysicalDisk.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VKR::Simulation {

struct Controller {
    VorplexArrayControllerData data;
    bool supportsCarrierAuthentication = false;
    bool identifyFails = false;
    EnclosureList enclosures;
    PhysicalDiskList physicalDisks;
    LogicalDiskList logicalDisks;
};

/// An empty optional is a section that the file does not have.
struct Machine {
    std::optional<ComputerSystemReadings> computerSystem;
    std::optional<std::vector<LedReadings>> leds;
    std::optional<std::vector<SystemFirmwareReadings>> systemFirmware;
    std::optional<std::vector<HypervisorIdentity>> hypervisor;
    std::optional<std::vector<ManagementProcessorReadings>> managementProcessors;
    std::optional<std::vector<Controller>> controllers;
};

/// Why a file cannot be used, without the file's name. The text never quotes a value, which might be a secret.
class BadFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// `field` is a path such as Controllers[0].PhysicalDisks[2].Bay, or empty for the file as a whole.
    BadFile(const std::string& field, const std::string& problem)
        : std::runtime_error(field.empty() ? problem : field + ": " + problem) {}
};

inline std::string memberPath(const std::string& object, const std::string& name) {
    return object.empty() ? name : object + '.' + name;
}

inline std::string elementPath(const std::string& list, std::size_t position) {
    return list + '[' + std::to_string(position) + ']';
}

} // namespace VKR::Simulation
