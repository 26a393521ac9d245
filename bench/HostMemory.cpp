#include "HostMemory.h"

#include "ChildProcess.h"
#include "HostDriver.h"
#include "Registry.h"

namespace VkrBench {
namespace {

using VkrTest::Host;

double megabytes(Host& host, const std::string& field) {
    const std::string status = VkrTest::readFile("/proc/" + std::to_string(host.process().id()) + "/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

} // namespace

double peakMemory(const VkrTest::Machine& machine) {
    Host host(machine);
    host.subscribe();
    host.work();
    const VkrHost::Registry registry(host.shareDirectory());
    for (const VkrHost::Registration& registration : registry.all()) {
        if (registration.instance) {
            host.ei(registration.nameSpaces.front() + ':' + registration.className);
        }
    }
    const std::string arraySystem = host.ein("VKR_VXArraySystem").front();
    host.ai(arraySystem);
    host.ri(arraySystem);

    VkrTest::Machine pulled = machine;
    pulled.controller().removeEnclosure(1);
    for (const VkrTest::Machine& next : {pulled, machine}) {
        host.save(next);
        host.work();
    }
    return megabytes(host, "VmHWM:");
}

double memoryGrowth(VkrTest::Machine machine) {
    constexpr int kWarmUp = 100;
    constexpr int kRounds = 1000;

    Host host(machine);
    host.subscribe();
    host.work();
    double warm = 0;
    for (int round = 1; round <= kRounds; ++round) {
        // A drive that was never seen before takes the place of one, and another fails or recovers.
        machine.controller()
            .setDrive(round % 8, {{"SerialNumber", "NEW" + std::to_string(round)}})
            .setDrive(9, {{"Status", round % 2 == 0 ? 1 : 3}});
        host.save(machine);
        const std::string drive = VkrTest::only(host.work())["AlertingManagedElement"].text();
        host.gi(drive);
        host.ai(drive);
        host.ri(drive);
        host.ei("VKR_VXStorageVolume");
        host.ei("VKR_ComputerSystem");
        if (round == kWarmUp) {
            warm = megabytes(host, "VmRSS:");
        }
    }
    return megabytes(host, "VmRSS:") - warm;
}

} // namespace VkrBench
