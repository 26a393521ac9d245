/*
 * Drives the process-wide state of IndicationGate through activation, enabling, disabling and
 * reset, and checks whether alerts are sent, held or dropped. The gate opens for a run that begins
 * after indications were enabled and the manager then stayed quiet for a while; alerts held until
 * then go out through releaseHeld. Each delivery reports its outcome through a callback into a
 * list guarded by a mutex, since runs use threads of their own, while the broker counts what
 * reached it. The environment sets the length of a poll unit, which makes the quiet time either
 * very short or too long to pass.
 */
#include "IndicationGate.h"
#include "Settings.h"

#include "TestBroker.h"
#include "VKRUtil.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace VKR {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class IndicationGateTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("VKR_POLL_UNIT_MS", "1", 1);
        VKRUtil::setBroker(CmpiBroker(broker.handle()));
        IndicationGate::reset();
    }
    // The callbacks handed to deliver point at this fixture, so the gate must not keep one beyond
    // the test.
    void TearDown() override { IndicationGate::reset(); }

    /// Delivers an alert, and notes its outcome when it is told.
    void deliver(const std::string& name, const VkrHost::Call& on) {
        // The callback may run at once or much later, on the thread that releases or drops the
        // alert. So it holds its own copy of the name and takes the lock.
        IndicationGate::deliver(logger, CmpiContext(on.context()), kNameSpace,
                                makeCmpiInstance({kNameSpace, "Lab_Alert"}), [this, name](bool delivered) {
                                    const std::scoped_lock lock(mutex);
                                    outcomes.push_back(name + (delivered ? " sent" : " dropped"));
                                });
    }
    void deliver(const std::string& name) { deliver(name, call); }

    /// A worker run on a thread of its own, which has ended on return.
    static void inRun(const std::function<void(const IndicationGate::Run&, const VkrHost::Call&)>& body) {
        // The run is created after the call and so ends before it. The join lets body use the
        // caller's locals by reference and makes its outcomes visible to the checks that follow.
        std::thread([&body] {
            const VkrHost::Call own;
            const IndicationGate::Run run;
            body(run, own);
        }).join();
    }

    /// Lets the quiet time after the last signal pass, at one millisecond a poll unit, with room to spare.
    static void waitForQuiet() { std::this_thread::sleep_for(Settings::kQuietUnits * std::chrono::milliseconds(5)); }

    // The order counts: the quiet time starts with the last signal, and only a run that begins
    // after it opens the gate.
    static void openGate() {
        IndicationGate::filterActivated();
        IndicationGate::indicationsEnabled();
        waitForQuiet();
        inRun([](const IndicationGate::Run& run, const VkrHost::Call&) { ASSERT_TRUE(run.mayDeliver()); });
    }

    // Empties the list as well, so that each check sees only what happened since the one before.
    std::vector<std::string> takeOutcomes() {
        const std::scoped_lock lock(mutex);
        return std::exchange(outcomes, {});
    }

    TestBroker broker;
    const VkrHost::Call call;
    const Logger logger{"test"};
    std::mutex mutex;
    std::vector<std::string> outcomes;
};

TEST_F(IndicationGateTest, ARunThatBeganBeforeTheGateOpenedKeepsHoldingAndALaterRunSendsThatFirst) {
    IndicationGate::filterActivated();
    {
        // On the test's thread: a run under way while the manager enables indications.
        const IndicationGate::Run early;
        // Held, because indications are not enabled yet.
        deliver("early 1");
        IndicationGate::indicationsEnabled();
        waitForQuiet();
        // This run begins after the quiet time, so it may deliver. It first releases "early 1",
        // and "opening" then goes straight out.
        inRun([this](const IndicationGate::Run& run, const VkrHost::Call& on) {
            EXPECT_TRUE(run.mayDeliver());
            run.releaseHeld(CmpiContext(on.context()));
            deliver("opening", on);
        });
        // The answer belongs to the run and not to the gate: this one began too early and goes on
        // holding although the gate is now open. Its releaseHeld therefore sends nothing, and
        // "early 2" waits.
        EXPECT_FALSE(early.mayDeliver());
        deliver("early 2");
        early.releaseHeld(CmpiContext(call.context()));
        EXPECT_THAT(takeOutcomes(), ElementsAre("early 1 sent", "opening sent"));
    }
    // "later" is delivered while "early 2" still waits and must not overtake it.
    inRun([this](const IndicationGate::Run& run, const VkrHost::Call& on) {
        deliver("later", on);
        run.releaseHeld(CmpiContext(on.context()));
    });
    EXPECT_THAT(takeOutcomes(), ElementsAre("early 2 sent", "later sent"));
    // Two from the first check and two from the second, so none was sent twice.
    EXPECT_EQ(broker.indications, 4);
}

// A manager that has activated a filter but not yet enabled indications refuses deliveries: at its first start, after
// a disable, and when it loads the plug-in again after a cleanup.
TEST_F(IndicationGateTest, AnActivationAloneNeverOpensTheGate) {
    // The fresh start must stay first, as it relies on the reset in SetUp. The other cases open
    // the gate and then close it.
    const struct {
        const char* before;
        std::function<void()> close;
    } cases[] = {
        {"a fresh start", [] {}},
        {"a disable", [] { IndicationGate::indicationsDisabled(); }},
        {"a cleanup", [] { IndicationGate::reset(); }},
    };
    for (const auto& [before, close] : cases) {
        SCOPED_TRACE(before);
        if (std::string_view(before) != "a fresh start") {
            openGate();
        }
        close();
        IndicationGate::filterActivated();
        waitForQuiet();
        inRun([this](const IndicationGate::Run& run, const VkrHost::Call& on) {
            EXPECT_FALSE(run.mayDeliver());
            deliver("alert", on);
        });
        EXPECT_FALSE(IndicationGate::isOpen());
        // A held alert has no outcome yet; "dropped" would show up here just as "sent" would.
        EXPECT_THAT(takeOutcomes(), IsEmpty());

        // The alert from the earlier run is still there and goes out once the missing signal has
        // come.
        IndicationGate::indicationsEnabled();
        waitForQuiet();
        inRun([](const IndicationGate::Run& run, const VkrHost::Call& on) {
            EXPECT_TRUE(run.mayDeliver());
            run.releaseHeld(CmpiContext(on.context()));
        });
        EXPECT_THAT(takeOutcomes(), ElementsAre("alert sent"));
    }
}

TEST_F(IndicationGateTest, ARunHoldsWhileTheManagerHasNotBeenQuietLongEnough) {
    // A poll unit of one hour, so the quiet time cannot pass during the test.
    setenv("VKR_POLL_UNIT_MS", "3600000", 1);
    IndicationGate::filterActivated();
    IndicationGate::indicationsEnabled();
    // The second round shows that a further run does not open the gate when no quiet time has
    // passed.
    for (int round = 0; round < 2; ++round) {
        inRun([this](const IndicationGate::Run& run, const VkrHost::Call& on) {
            EXPECT_FALSE(run.mayDeliver());
            deliver("alert", on);
            run.releaseHeld(CmpiContext(on.context()));
        });
    }
    EXPECT_FALSE(IndicationGate::isOpen());
    EXPECT_THAT(takeOutcomes(), IsEmpty());
    EXPECT_EQ(broker.indications, 0);
}

// Each case resets the gate, takes its steps and then delivers one alert within a run and one
// outside. Both must wait if holds is true, and both must be sent if it is false.
TEST_F(IndicationGateTest, OnlyAnActivationOrEnablingWhileTheGateIsNotOpenHolds) {
    enum class Step { Activate, Enable, Quiet, Open, Disable, Reset };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool holds;
    };
    // With no signal at all nothing is held, and once the gate is open a further activation or
    // enabling does not close it. After a disable, an activation makes it hold again.
    const Case cases[] = {
        {"nothing", {}, false},
        {"activated", {Step::Activate}, true},
        {"enabled", {Step::Enable}, true},
        {"quiet but no run", {Step::Activate, Step::Enable, Step::Quiet}, true},
        {"disabled", {Step::Activate, Step::Disable}, false},
        {"open", {Step::Open}, false},
        {"activated again", {Step::Open, Step::Activate}, false},
        {"enabled again", {Step::Open, Step::Enable}, false},
        {"reset", {Step::Open, Step::Reset}, false},
        {"activated after a disable", {Step::Open, Step::Disable, Step::Activate}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The case before left the unit at one hour, with which the steps Quiet and Open could not
        // succeed.
        setenv("VKR_POLL_UNIT_MS", "1", 1);
        IndicationGate::reset();
        for (const Step step : each.steps) {
            switch (step) {
            case Step::Activate:
                IndicationGate::filterActivated();
                break;
            case Step::Enable:
                IndicationGate::indicationsEnabled();
                break;
            case Step::Quiet:
                waitForQuiet();
                break;
            case Step::Open:
                openGate();
                break;
            case Step::Disable:
                IndicationGate::indicationsDisabled();
                break;
            case Step::Reset:
                IndicationGate::reset();
                break;
            }
        }
        // Leaves only the two deliveries below to be compared, whatever the reset and the steps
        // have told.
        takeOutcomes();
        // So that a run that begins now cannot open the gate by itself.
        setenv("VKR_POLL_UNIT_MS", "3600000", 1);
        inRun([this](const IndicationGate::Run&, const VkrHost::Call& on) { deliver("in a run", on); });
        deliver("outside runs");
        const std::vector<std::string> sent{"in a run sent", "outside runs sent"};
        EXPECT_EQ(takeOutcomes(), each.holds ? std::vector<std::string>() : sent);
    }
}

TEST_F(IndicationGateTest, HoldsAtMostTheBoundAndADisableDropsWhatIsHeld) {
    IndicationGate::filterActivated();
    testing::internal::CaptureStderr();
    // Fills the gate exactly to its bound without an outcome; the next alert is refused at once
    // and the held ones stay.
    for (std::size_t held = 0; held < IndicationGate::kMostHeld; ++held) {
        deliver("held");
    }
    deliver("one more");
    EXPECT_THAT(takeOutcomes(), ElementsAre("one more dropped"));
    IndicationGate::indicationsDisabled();
    const std::string logged = testing::internal::GetCapturedStderr();

    // The number is kMostHeld written out, so a new bound needs a new text here.
    EXPECT_THAT(logged, HasSubstr("Lab_Alert dropped: 4096 indications already wait"));
    EXPECT_THAT(logged, HasSubstr("Lab_Alert dropped: indications were disabled before it could be delivered"));
    const std::vector<std::string> dropped = takeOutcomes();
    // "one more dropped" was taken above, so the count is exactly that of the held alerts.
    EXPECT_EQ(dropped.size(), IndicationGate::kMostHeld);
    EXPECT_THAT(dropped, testing::Each("held dropped"));
    EXPECT_EQ(broker.indications, 0);
}

} // namespace
} // namespace VKR
