#include "HostMemory.h"

#include "ChildProcess.h"
#include "HostDriver.h"
#include "Registry.h"

#include <algorithm>
#include <chrono>
#include <fstream>

namespace VkrBench {
namespace {

using VkrTest::Host;

constexpr std::size_t kMostBytes = 64 << 20;
constexpr int kControllers = 32;
constexpr int kDrivesEach = 1024;

std::string numbered(char letter, int number) {
    std::string text(16, '0');
    text[0] = letter;
    const std::string digits = std::to_string(number);
    text.replace(text.size() - digits.size(), digits.size(), digits);
    return text;
}

/// The dearest file that the limits let through: 64 MiB of JSON that is read to its end, as 32,768 drives with five
/// texts and a path each, the first of them with a model of 4,096 bytes. The last drive has the serial number of the
/// first, which is found only once every record has been read.
void saveWorst(const std::filesystem::path& file) {
    std::vector<std::string> drives;
    std::size_t size = 0;
    for (int k = 0; k < kControllers * kDrivesEach; ++k) {
        const int id = k % kDrivesEach;
        const int serial = k + 1 == kControllers * kDrivesEach ? 0 : k;
        drives.push_back(R"({"Id": )" + std::to_string(id) + R"(, "Bay": )" + std::to_string(id) +
                         R"(, "SerialNumber": ")" + numbered('s', serial) + R"(", "Manufacturer": ")" +
                         numbered('n', k) + R"(", "FirmWareRevision": ")" + numbered('f', k) +
                         R"(", "TrellCarrierOtherAuthStatus": ")" + numbered('o', k) + R"(", "Paths": [{"Port": ")" +
                         numbered('p', k) + R"(", "Box": 1, "Status": 2}], "Model": ")" + numbered('m', k) + "\"}");
        size += drives.back().size() + 2;
    }
    size += std::string_view(R"({"Controllers": []})").size();
    for (int c = 0; c < kControllers; ++c) {
        size += std::string_view(R"({"ControllerSerialNumber": "c000000000000000", "PhysicalDisks": []}, )").size();
    }
    for (std::string& drive : drives) {
        const std::size_t grow = std::min<std::size_t>(4096 - 16, kMostBytes - std::min(size, kMostBytes));
        drive.insert(drive.size() - 2, grow, 'm');
        size += grow;
    }

    const std::filesystem::path fresh = file.string() + ".new";
    std::ofstream out(fresh);
    out << R"({"Controllers": [)";
    auto drive = drives.begin();
    for (int c = 0; c < kControllers; ++c) {
        out << (c == 0 ? "" : ", ") << R"({"ControllerSerialNumber": ")" << numbered('c', c)
            << R"(", "PhysicalDisks": [)";
        for (int d = 0; d < kDrivesEach; ++d) {
            out << (d == 0 ? "" : ", ") << *drive++;
        }
        out << "]}";
    }
    out << "]}";
    out.close();
    if (std::filesystem::file_size(fresh) > kMostBytes) {
        throw std::runtime_error("the worst file is larger than the machine file may be");
    }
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

Refusal worstFileRefusal(const VkrTest::Machine& machine) {
    Host host(machine);
    host.subscribe();
    host.work();
    const VkrTest::ResourceUsage before = host.process().usage();
    saveWorst(host.machineFile());
    host.work();
    const VkrTest::ResourceUsage refused = host.process().usage();
    if (host.log().find("PhysicalDisks[1023].SerialNumber: the same as in Controllers[0].PhysicalDisks[0]") ==
        std::string::npos) {
        throw std::runtime_error("the worst file was not refused for its last serial number");
    }
    // Read again, unchanged.
    const std::filesystem::path file = host.machineFile();
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    host.work();
    const VkrTest::ResourceUsage after = host.process().usage();
    return {refused.cpuSeconds - before.cpuSeconds, refused.peakMB - before.residentMB,
            after.residentMB - before.residentMB};
}

} // namespace VkrBench
