// The rounds of the workers' own timer threads, under a broker without a memory table that frees what such a thread
// made only when the thread ends, as SFCB 1.3 does. The threads live as long as the providers.
#include "BrokerObjects.h"
#include "ObjectManager.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unistd.h>

namespace VkrTest {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;

const std::set<std::string> kSenders{"VKR_VorplexArrayIndication", "VKR_MPIndication", "VKR_BaseServerIndication"};

/// Holds each worker in its heartbeat, so that the broker's objects can be counted with all three at the same step of a
/// round, however long a round takes.
class Heartbeats {
public:
    /// Called on the worker's thread, which it may hold.
    void deliver(const VkrHost::Instance& indication) {
        const VkrHost::Value* event = indication.properties.find("EventID");
        if (!event || std::get<std::string>(event->data) != "100") {
            return;
        }
        std::unique_lock lock(_mutex);
        ++_beats[indication.path.className];
        if (_holding && _held.insert(indication.path.className).second) {
            _changed.notify_all();
            _changed.wait(lock, [this] { return !_holding; });
        } else {
            _changed.notify_all();
        }
    }

    /// Waits until each worker has run that many rounds and stands in the next one, then counts.
    std::size_t liveObjectsAfter(int rounds) {
        std::unique_lock lock(_mutex);
        const bool ran = _changed.wait_for(lock, kPatience, [&] {
            return std::ranges::all_of(kSenders, [&](const std::string& sender) { return _beats[sender] >= rounds; });
        });
        _holding = ran;
        const bool held = ran && _changed.wait_for(lock, kPatience, [this] { return _held.size() == kSenders.size(); });
        const std::size_t count = VkrHost::liveBrokerObjects();
        _holding = false;
        _held.clear();
        _changed.notify_all();
        EXPECT_TRUE(held) << "the workers did not run " << rounds << " rounds in time";
        return count;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, int> _beats;
    bool _holding = false;
    std::set<std::string> _held;
};

TEST(TimerConcurrency, RoundsLeaveNoBrokerObjectsBehind) {
    alarm(300); // A deadlock ends the process.
    const Sandbox sandbox(Machine::example());
    sandbox.applyToThisProcess();
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    setenv("VKR_HEARTBEAT", "1", 1);

    Heartbeats heartbeats;
    std::optional<VkrHost::ObjectManager> manager(
        std::in_place, VkrHost::Registry(sandbox.shareDirectory()), PLUGIN_DIR,
        [&heartbeats](const VkrHost::Instance& indication) { heartbeats.deliver(indication); },
        [](const std::string& failure) { ADD_FAILURE() << failure; });
    manager->subscribe();

    // The first rounds find the instances and tell what was there already.
    constexpr int kSettled = 3;
    constexpr int kRounds = 25;
    const std::size_t settled = heartbeats.liveObjectsAfter(kSettled);
    const std::size_t later = heartbeats.liveObjectsAfter(kSettled + kRounds);
    EXPECT_EQ(later, settled) << "each round of the three workers left "
                              << (static_cast<double>(later) - static_cast<double>(settled)) / kRounds << " objects";

    // A worker that the stop finds inside a call never returns from it, so its thread keeps what it made; what an
    // ended thread leaves is freed, as the broker's own test shows.
    manager.reset();
}

} // namespace
} // namespace VkrTest
