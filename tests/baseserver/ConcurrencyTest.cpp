// The base server under requests on several threads, which vkr-host's commands cannot express.
#include "FlatPath.h"
#include "MachineBuilder.h"
#include "ObjectManager.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace VkrTest {
namespace {

using VkrHost::ObjectManager;
using VkrHost::Operation;

constexpr int kRounds = 60;

// Gives the return value as text. It stays empty when no value comes back, so a caller that
// compares with "0" counts such a call as not accepted.
std::string invoke(ObjectManager& manager, const char* method, std::initializer_list<VkrHost::NamedValue> arguments) {
    VkrHost::Request request{.operation = Operation::InvokeMethod, .path = flatPath("VKR_ComputerSystem")};
    request.method = method;
    for (const auto& [name, value] : arguments) {
        request.values.set(name, value);
    }
    std::string returned;
    manager.request(request, {.onReturn = [&](const VkrHost::Value& value) { returned = toText(value); }});
    return returned;
}

/// Gives the number of computer systems.
int expectStatusOfOneMoment(ObjectManager& manager) {
    int systems = 0;
    // Only one class posts in this test, so OperationalStatus holds either one element or the
    // system's value followed by an equal one. A reply that mixed two moments would show, say, 6
    // in front and 2 at the back.
    const auto check = [&](const VkrHost::Instance& system) {
        const auto& statuses = std::get<VkrHost::Value::Array>(system.properties.find("OperationalStatus")->data);
        EXPECT_EQ(toText(statuses.front()), toText(statuses.back()));
        // The clients post only 6 and 2, so no value here maps to "Degraded".
        EXPECT_EQ(toText(*system.properties.find("Status")), toText(statuses.back()) == "6" ? "Error" : "OK");
        ++systems;
    };
    manager.request({.operation = Operation::EnumerateInstances, .path = flatPath("VKR_ComputerSystem")},
                    {.onInstance = check});
    return systems;
}

int countOf(ObjectManager& manager, const char* className) {
    int count = 0;
    manager.request({.operation = Operation::EnumerateInstances, .path = flatPath(className)},
                    {.onInstance = [&](const VkrHost::Instance&) { ++count; }});
    return count;
}

TEST(BaseServerConcurrency, CreatesOnceAndSendsEachEventOnce) {
    alarm(120); // A deadlock ends the process.
    // The computer system turns up while the requests are under way, so that they race with its creation. The
    // firmware is there from the start: the requests read it while the system objects join it.
    const Sandbox sandbox(Machine::bare().set({{"ComputerSystem", kAbsent}}));
    const Machine later = Machine::bare().setComputerSystem(
        {{"ShutdownCause", 1}, {"PostErrOccurred", true}, {"SolutionName", std::string(100, 'x')}});
    // The environment is settled before the manager exists and before a thread starts, because
    // setenv may not run alongside reads of the environment.
    sandbox.applyToThisProcess();
    setenv("VKR_WORKER_TIMER", "0", 1);

    std::mutex sentMutex;
    std::map<std::string, int> sent;
    ObjectManager manager(VkrHost::Registry(sandbox.shareDirectory()), PLUGIN_DIR, [&](const VkrHost::Instance& alert) {
        if (alert.path.className == "VKR_BaseServerIndication") {
            const std::scoped_lock lock(sentMutex);
            ++sent[toText(*alert.properties.find("EventID"))];
        }
    });
    manager.subscribe();

    std::atomic<int> acceptedTests = 0;
    const auto client = [&](bool bringsHardware) {
        for (int round = 0; round < kRounds; ++round) {
            // Only the first client saves the hardware, at round 15 of 60. The others get no
            // signal and meet the new system at whatever step they are in.
            if (bringsHardware && round == kRounds / 4) {
                sandbox.save(later);
            }
            // Zero is right until the hardware has turned up; two would mean that racing requests
            // each created the system.
            EXPECT_LE(expectStatusOfOneMoment(manager), 1);
            const std::uint64_t status = round % 2 == 0 ? 6 : 2;
            invoke(manager, "PostStatus",
                   {{"ClassName", VkrHost::Value::string("VKR_MPCollection")}, {"Status", {CMPI_uint16, status}}});
            // A request is refused while an earlier one is pending, so with four clients some
            // calls do not return "0". Only accepted ones may lead to an event.
            if (invoke(manager, "SendTestIndication", {{"EventID", {CMPI_uint32, std::uint64_t{102}}}}) == "0") {
                ++acceptedTests;
            }
            invoke(manager, "PerformWork", {});
        }
    };
    std::atomic<bool> clientsDone = false;
    const auto firmwareReader = [&] {
        while (!clientsDone) {
            EXPECT_EQ(countOf(manager, "VKR_SystemFirmware"), 1);
        }
    };
    {
        // The nesting sets the order of the joins: the inner block ends when the clients have
        // finished, and the flag is set before the readers are joined. Set after the outer block,
        // it would leave the readers looping and the join waiting forever.
        const std::jthread readers[] = {std::jthread(firmwareReader), std::jthread(firmwareReader),
                                        std::jthread(firmwareReader)};
        {
            const std::jthread clients[] = {std::jthread(client, true), std::jthread(client, false),
                                            std::jthread(client, false), std::jthread(client, false)};
        }
        clientsDone = true;
    }

    EXPECT_EQ(expectStatusOfOneMoment(manager), 1);
    // Four clients ran the worker, yet the start event and both events about the last start may
    // appear only once. At least one test must have been accepted, as an expected count of 0
    // differs from a missing key.
    EXPECT_EQ(sent, (std::map<std::string, int>{{"1", 1}, {"102", acceptedTests}, {"200", 1}, {"202", 1}}));
}

} // namespace
} // namespace VkrTest
