// The stop of an object manager while a worker is in the middle of its run. From the stop on, the manager answers
// none of the run's up-calls, and once the cleanups have returned the host ends if one is still under way or begins.
#include "MachineBuilder.h"
#include "ObjectManager.h"
#include "PathText.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <unistd.h>

namespace VkrTest {
namespace {

using namespace std::chrono_literals;
using VkrHost::Instance;

bool isStorageHeartbeat(const Instance& indication) {
    const VkrHost::Value* event = indication.properties.find("EventID");
    return indication.path.className == "VKR_VorplexArrayIndication" && event != nullptr && toText(*event) == "100";
}

TEST(StopConcurrency, AStopWhileAWorkerIsInsideAnUpCallEndsSoonWithNoUpCallLeft) {
    alarm(120); // A cleanup that waits for the worker never ends.
    Machine machine = Machine::bare();
    machine.addController().addEnclosure(1).addDrives(2);
    const Sandbox sandbox(machine);
    sandbox.applyToThisProcess();
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    setenv("VKR_HEARTBEAT", "1", 1);

    std::atomic<bool> waiting = false;
    std::atomic<bool> caught = false;
    std::atomic<bool> stopping = false;
    std::optional<VkrHost::ObjectManager> manager;
    manager.emplace(
        VkrHost::Registry(sandbox.shareDirectory()), PLUGIN_DIR,
        [&](const Instance& indication) {
            if (waiting && isStorageHeartbeat(indication) && !caught.exchange(true)) {
                // Keeps the storage worker inside this delivery until the stop has begun. Its run then goes on while
                // the cleanups run, and must make no up-call that outlives them.
                while (!stopping) {
                    std::this_thread::sleep_for(1ms);
                }
                std::this_thread::sleep_for(100ms);
            }
        },
        [](const std::string& failure) { ADD_FAILURE() << failure; });
    manager->subscribe();
    waiting = true;
    while (!caught) {
        std::this_thread::sleep_for(1ms);
    }

    stopping = true;
    const auto stop = std::chrono::steady_clock::now();
    manager.reset();
    // The three cleanups run at once, and each waits for its worker a second at most.
    EXPECT_LT(std::chrono::steady_clock::now() - stop, 3s);
}

} // namespace
} // namespace VkrTest
