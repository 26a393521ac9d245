// The management processors under requests on several threads and from within a delivery, which vkr-host's commands
// cannot express.
#include "ObjectManager.h"
#include "PathText.h"
#include "Processors.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace VkrTest {
namespace {

using VkrHost::ObjectManager;
using VkrHost::Operation;

VkrHost::ObjectPath parse(const std::string& path) {
    // Of the classes asked for here, only the membership has keys that are paths themselves, so
    // only its name is answered with true.
    return VkrHost::parsePath(path, [](std::string_view name) { return name == "VKR_MPMemberOfCollection"; });
}

VkrHost::NamedValues get(ObjectManager& manager, const std::string& path) {
    VkrHost::NamedValues properties;
    manager.request({.operation = Operation::GetInstance, .path = parse(path)},
                    {.onInstance = [&](const VkrHost::Instance& instance) { properties = instance.properties; }});
    return properties;
}

TEST(MPConcurrency, NoRequestSeesHalfAChangeAndADeliveryMayComeBack) {
    alarm(120); // A deadlock ends the process.
    const Sandbox sandbox(withNics({kNicOK, kNicFailed}).setManagementProcessor(1, {{"MPSelfTestError", 1}}));
    // The environment is set before the manager and the threads exist, because setenv must not run
    // beside a getenv on another thread.
    sandbox.applyToThisProcess();
    setenv("VKR_WORKER_TIMER", "0", 1);
    setenv("VKR_HEARTBEAT", "1", 1);

    std::atomic<int> deliveries = 0;
    ObjectManager manager(VkrHost::Registry(sandbox.shareDirectory()), PLUGIN_DIR, [&](const VkrHost::Instance& alert) {
        // The request is made from inside the delivery, so a lock held across the delivery and
        // needed by the request would hang here until the alarm.
        if (alert.path.className == "VKR_MPIndication") {
            get(manager, kCollection);
            ++deliveries;
        }
    });
    manager.subscribe();

    // Both threads are declared after the manager, so they are stopped and joined before it is
    // destroyed.
    const std::jthread worker([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            manager.work();
        }
    });
    const std::jthread reader([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const VkrHost::NamedValues view = get(manager, kView);
            const auto& switches = std::get<VkrHost::Value::Array>(view.find("MemberStatusIncluded")->data);
            // Processor 2 has failed, so the group must be 6 while its switch is on and 2 while it
            // is off. Both values come from one request, so a mismatch means that it saw the
            // switch changed and the status not yet, or the reverse.
            ASSERT_EQ(toText(*view.find("GroupOperationalStatus")), std::get<bool>(switches.at(1).data) ? "6" : "2");
        }
    });
    // Round 0 switches processor 2 off, round 1 on, and so forth. After 100 rounds it goes on
    // until 100 deliveries have completed their own request; if none came, only the alarm would
    // end it.
    for (int round = 0; round < 100 || deliveries < 100; ++round) {
        VkrHost::Request change{.operation = Operation::ModifyInstance, .path = parse(memberPath(2))};
        change.values.set("Included", {CMPI_boolean, round % 2 != 0});
        manager.request(change, {});
        // Lets the others at the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace
} // namespace VkrTest
