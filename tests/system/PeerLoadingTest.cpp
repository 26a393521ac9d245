// The plug-ins bring each other up, in this process with their timers on: under a real object manager, nothing else
// would start a worker whose classes no client asks for, and the computer system would not show what it finds.
#include "FlatPath.h"
#include "ObjectManager.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace VkrTest {
namespace {

using namespace std::chrono_literals;

/// Asks first for the class given, then waits for the computer system to show every plug-in's status.
/// With postsFirst, the computer system is asked for only once the storage plug-in has posted.
void expectEveryStatusOnceTheFirstIsAskedFor(const char* firstClass, bool postsFirst = false) {
    alarm(120); // A deadlock ends the process.
    Machine machine = Machine::example();
    machine.controller().setDrive(1, {{"Status", 3}});
    const Sandbox sandbox(machine);
    sandbox.applyToThisProcess();
    setenv("VKR_POLL_UNIT_MS", "20", 1);

    VkrHost::ObjectManager manager(
        VkrHost::Registry(sandbox.shareDirectory()), PLUGIN_DIR, [](const VkrHost::Instance&) {},
        [](const std::string& failure) { ADD_FAILURE() << failure; });
    const auto system = [&manager] {
        VkrHost::Instance found;
        manager.request({.operation = VkrHost::Operation::EnumerateInstances, .path = flatPath("VKR_ComputerSystem")},
                        {.onInstance = [&](const VkrHost::Instance& instance) { found = instance; }});
        return found;
    };
    /// An array's elements joined by spaces.
    const auto textOf = [](const VkrHost::Instance& instance, const char* property) {
        const VkrHost::Value* value = instance.properties.find(property);
        const auto* elements = value ? std::get_if<VkrHost::Value::Array>(&value->data) : nullptr;
        if (!elements) {
            return value ? toText(*value) : "";
        }
        std::string text;
        for (const VkrHost::Value& element : *elements) {
            text += (text.empty() ? "" : " ") + toText(element);
        }
        return text;
    };
    manager.request({.operation = VkrHost::Operation::EnumerateInstanceNames, .path = flatPath(firstClass)},
                    {.onPath = [](const VkrHost::ObjectPath&) {}});
    if (postsFirst) {
        // Nothing asks for the base server until its first answer, which must then show what was posted before.
        const std::filesystem::path posted = sandbox.runtimeDirectory() / "status" / "VKR_VXStorageSpecificCollection";
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(posted) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_THAT(textOf(system(), "OperationalStatusClassNames"),
                    testing::HasSubstr("VKR_VXStorageSpecificCollection"));
    }

    // The storage and management-processor workers post their status after their first pass.
    const std::string posted = "VKR_ComputerSystem VKR_MPCollection VKR_VXStorageSpecificCollection";
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    VkrHost::Instance last = system();
    while (textOf(last, "OperationalStatusClassNames") != posted && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        last = system();
    }
    EXPECT_EQ(textOf(last, "OperationalStatusClassNames"), posted);
    EXPECT_EQ(textOf(last, "OperationalStatus"), "3 2 3");
    EXPECT_EQ(textOf(last, "Status"), "Degraded");
}

TEST(PeerLoadingConcurrency, AFailureAtStartShowsInTheComputerSystemWithoutARequestForItsClass) {
    expectEveryStatusOnceTheFirstIsAskedFor("VKR_ComputerSystem");
}

// The storage plug-in asks for no other, and posts without a call: the base server takes its status when a request for
// the computer system brings it up, and brings up the third.
TEST(PeerLoadingConcurrency, AStartWithARequestToTheStoragePlugInEndsWithEveryStatusShown) {
    expectEveryStatusOnceTheFirstIsAskedFor("VKR_VXDiskDrive", true);
}

} // namespace
} // namespace VkrTest
