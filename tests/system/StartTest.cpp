// The start of an object manager with a saved subscription, which activates the filters first and enables
// indications later. vkr-host's subscribe does both at once, so these drive the manager in this process.
#include "MachineBuilder.h"
#include "ObjectManager.h"
#include "PathText.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace VkrTest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VkrHost::Instance;

/// "VKR_BaseServerIndication 1" and the like, for the events that these tests follow.
std::string eventOf(const Instance& indication) {
    const std::string& className = indication.path.className;
    const VkrHost::Value* event = indication.properties.find("EventID");
    const bool followed = className == "VKR_BaseServerIndication" || className == "VKR_VorplexArrayDiskDriveIndication";
    return followed && event != nullptr ? className + ' ' + toText(*event) : "";
}

/// One controller whose second drive has failed, which its first run reports.
Machine withAFailedDrive() {
    Machine machine = Machine::bare();
    machine.addController().addEnclosure(1).addDrives(2).setDrive(1, {{"Status", 3}});
    return machine;
}

class SavedSubscriptionConcurrency : public testing::Test {
protected:
    SavedSubscriptionConcurrency() {
        _sandbox.save(withAFailedDrive());
        _sandbox.applyToThisProcess();
        setenv("VKR_WORKER_TIMER", "0", 1);
        startManager();
    }

    /// Once the last one, if any, has stopped.
    void startManager() {
        // The manager has said something within the last two hours, as far as the providers' gates can tell.
        setenv("VKR_POLL_UNIT_MS", "3600000", 1);
        _manager.emplace(VkrHost::Registry(_sandbox.shareDirectory()), PLUGIN_DIR, [this](const Instance& indication) {
            if (const std::string event = eventOf(indication); !event.empty()) {
                ++_attempts;
                if (_refused > 0) {
                    --_refused;
                    throw VkrHost::CimError(CMPI_RC_ERR_FAILED, "refused by the test");
                }
                _delivered.push_back(event);
            }
        });
    }

    std::vector<std::string> takeDelivered() { return std::exchange(_delivered, {}); }

    /// Lets the manager have been quiet long enough, two milliseconds, and runs the workers once.
    std::vector<std::string> workOnceQuiet() {
        setenv("VKR_POLL_UNIT_MS", "1", 1);
        // Only the clock must pass the mark: no other thread runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        _manager->work();
        return takeDelivered();
    }

    const Sandbox _sandbox;
    std::optional<VkrHost::ObjectManager> _manager;
    std::vector<std::string> _delivered;
    int _attempts = 0;
    /// How many deliveries of those events fail yet.
    int _refused = 0;
};

TEST_F(SavedSubscriptionConcurrency, AlertsOfTheStartGoOutOnceWithTheFirstRunAfterTheManagerHasBeenQuiet) {
    _manager->activateFilters();
    _manager->work();
    EXPECT_THAT(takeDelivered(), IsEmpty());
    // Not from inside the call, nor from the next run: SFCB deadlocks on a delivery while it restores its
    // subscriptions, and enables indications after each one.
    _manager->enableIndications();
    EXPECT_THAT(takeDelivered(), IsEmpty());
    _manager->work();
    _manager->activateFilters();
    _manager->enableIndications();
    _manager->work();
    EXPECT_THAT(takeDelivered(), IsEmpty());

    EXPECT_THAT(workOnceQuiet(), ElementsAre("VKR_VorplexArrayDiskDriveIndication 2", "VKR_BaseServerIndication 1"));
    // Once open, a further activation, which OpenPegasus makes for each new subscription, holds nothing.
    _manager->activateFilters();
    setenv("VKR_POLL_UNIT_MS", "3600000", 1);
    _manager->work();
    EXPECT_THAT(takeDelivered(), IsEmpty());
    EXPECT_EQ(_attempts, 2);
}

TEST_F(SavedSubscriptionConcurrency, HeldAlertsAreDroppedWhenIndicationsAreDisabledAndTheStartEventComesLater) {
    _manager->activateFilters();
    _manager->work();
    _manager->unsubscribe();
    _manager->work();
    EXPECT_THAT(takeDelivered(), IsEmpty());

    _manager->activateFilters();
    _manager->enableIndications();
    EXPECT_THAT(workOnceQuiet(), ElementsAre("VKR_BaseServerIndication 1"));
}

TEST_F(SavedSubscriptionConcurrency, TheStartEventIsSentAgainAfterAFailedDelivery) {
    _manager->activateFilters();
    _manager->enableIndications();
    _refused = 2;
    EXPECT_THAT(workOnceQuiet(), IsEmpty());
    EXPECT_EQ(_attempts, 2);
    _manager->work();
    EXPECT_THAT(takeDelivered(), ElementsAre("VKR_BaseServerIndication 1"));
    _manager->work();
    EXPECT_THAT(takeDelivered(), IsEmpty());
    EXPECT_EQ(_attempts, 3);
}

// The plug-ins are never unmapped, and the next manager in this process starts with the state that the last one left
// in them, unless the providers that it stopped are built anew.
TEST_F(SavedSubscriptionConcurrency, AManagerThatLoadsThePlugInsAgainAfterAStopGetsTheAlertsOfTheStartAgain) {
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        if (start > 1) {
            _manager.reset();
            startManager();
        }
        _manager->activateFilters();
        _manager->enableIndications();
        EXPECT_THAT(workOnceQuiet(),
                    ElementsAre("VKR_VorplexArrayDiskDriveIndication 2", "VKR_BaseServerIndication 1"));
    }
}

// SFCB enables indications right after it activates each saved filter, while it is still restoring them, and deadlocks
// on a delivery then. The base server's first run starts as the plug-in loads, before or after the enabling.
TEST(EnablingConcurrency, NothingGoesOutRightAfterIndicationsAreEnabledWhetherARunIsUnderWayOrBeginsThen) {
    const Sandbox sandbox(withAFailedDrive());
    sandbox.applyToThisProcess();
    setenv("VKR_WORKER_TIMER", "1", 1);
    // Runs come every 30 minutes, and the gate needs the manager quiet for an hour: only the first runs and the
    // test's own come.
    setenv("VKR_POLL_UNIT_MS", "60000", 1);
    std::mutex mutex;
    std::vector<std::string> delivered;
    VkrHost::ObjectManager manager(
        VkrHost::Registry(sandbox.shareDirectory()), PLUGIN_DIR,
        [&](const Instance& indication) {
            const std::scoped_lock lock(mutex);
            delivered.push_back(indication.path.className);
        },
        [](const std::string& failure) { ADD_FAILURE() << failure; });
    manager.activateFilters();
    manager.enableIndications();
    manager.work();
    manager.work();
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(delivered, IsEmpty());
}

} // namespace
} // namespace VkrTest
