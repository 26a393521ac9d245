#include "HostMemory.h"

#include "ChildProcess.h"
#include "HostDriver.h"
#include "Registry.h"

#include <fstream>

namespace VkrBench {
namespace {

using VkrTest::Host;

/// The machine, with a list in front that the reader takes as far as the limit on values.
void saveHuge(const VkrTest::Machine& machine, const std::filesystem::path& file) {
    std::string fans = "{}";
    for (int doubled = 0; doubled < 20; ++doubled) {
        fans += ", " + fans;
    }
    const std::filesystem::path fresh = file.string() + ".new";
    std::ofstream out(fresh);
    out << R"({"Fans": [{})";
    for (int part = 0; part < 15; ++part) {
        out << ", " << fans;
    }
    out << "], " << machine.text().substr(1);
    out.close();
    std::filesystem::rename(fresh, file);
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
    return host.process().usage().peakMB;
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
            warm = host.process().usage().residentMB;
        }
    }
    return host.process().usage().residentMB - warm;
}

Refusal hugeFileRefusal(const VkrTest::Machine& machine) {
    Host host(machine);
    host.subscribe();
    host.work();
    const VkrTest::ResourceUsage before = host.process().usage();
    saveHuge(machine, host.machineFile());
    host.work();
    const VkrTest::ResourceUsage after = host.process().usage();
    if (host.log().find("more than 500000 values") == std::string::npos) {
        throw std::runtime_error("the huge file was not refused for its values");
    }
    return {after.cpuSeconds - before.cpuSeconds, after.peakMB - before.residentMB,
            after.residentMB - before.residentMB};
}

} // namespace VkrBench
