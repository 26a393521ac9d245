/*
 * Forwards to the configured MachineSource: one call drops the machine it gets, the other copies
 * its hypervisor section.
 */
#include "MachineFile.h"

#include "MachineSource.h"

namespace VKR {

void loadMachineFile() {
    Simulation::MachineSource::configured().current();
}

std::optional<std::vector<HypervisorIdentity>> hypervisorIdentities() {
    return Simulation::MachineSource::configured().current()->hypervisor;
}

} // namespace VKR
