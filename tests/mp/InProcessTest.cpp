// What vkr-host's commands cannot express: requests on several threads or from within a delivery, and a null value.
#include "ObjectManager.h"
#include "PathText.h"
#include "Processors.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace VkrTest {
namespace {

using VkrHost::Operation;

// The sandbox and the manager are static and shared by the tests of the suite, so a switch that
// one test changes stays changed for the next. The null test leaves none behind, because its
// request is refused.
class MPInProcess : public testing::Test {
protected:
    // A process can have one object manager only.
    static void SetUpTestSuite() {
        // The sandbox comes first: the variables name its files, and they must be set before the
        // manager is created.
        sandbox.emplace(withNics({kNicOK, kNicFailed}).setManagementProcessor(1, {{"MPSelfTestError", 1}}));
        setenv("VKR_MACHINE", sandbox->machineFile().c_str(), 1);
        setenv("VKR_STATE_DIR", sandbox->stateDirectory().c_str(), 1);
        setenv("VKR_WORKER_TIMER", "0", 1);
        setenv("VKR_HEARTBEAT", "1", 1);
        manager.emplace(VkrHost::Registry(sandbox->shareDirectory()), PLUGIN_DIR, [](const VkrHost::Instance& alert) {
            // The nested request runs while the delivery is still in progress, and the count rises
            // only once it has returned. A delivery that blocks is therefore never counted.
            if (alert.path.className == "VKR_MPIndication") {
                get(kCollection);
                ++deliveries;
            }
        });
    }

    static void TearDownTestSuite() {
        // The manager goes before the sandbox whose directories it was given.
        manager.reset();
        sandbox.reset();
    }

    // A deadlock ends the process.
    MPInProcess() { alarm(120); }
    // Cancels the pending alarm, so that each test has its own 120 seconds and none is ended by
    // the alarm of an earlier one.
    ~MPInProcess() override { alarm(0); }

    static VkrHost::ObjectPath parse(const std::string& path) {
        return VkrHost::parsePath(path, [](std::string_view name) { return name == "VKR_MPMemberOfCollection"; });
    }

    static VkrHost::NamedValues get(const std::string& path) {
        VkrHost::NamedValues properties;
        manager->request({.operation = Operation::GetInstance, .path = parse(path)},
                         {.onInstance = [&](const VkrHost::Instance& instance) { properties = instance.properties; }});
        return properties;
    }

    // The target is always processor 2, the failed one, because its switch is what decides the
    // group status. A refusal reaches the caller as an exception.
    static void setIncluded(const VkrHost::Value& value) {
        VkrHost::Request request{.operation = Operation::ModifyInstance, .path = parse(memberPath(2))};
        request.values.set("Included", value);
        manager->request(request, {});
    }

    static inline std::optional<Sandbox> sandbox;
    static inline std::optional<VkrHost::ObjectManager> manager;
    static inline std::atomic<int> deliveries = 0;
};

TEST_F(MPInProcess, ANullIncludedIsRefused) {
    // A value with a type and no data is a null boolean. It must be refused rather than read as
    // false, which would exclude the processor.
    EXPECT_THAT([] { setIncluded({CMPI_boolean}); }, testing::Throws<VkrHost::CimError>(testing::Property(
                                                         &VkrHost::CimError::status, CMPI_RC_ERR_INVALID_PARAMETER)));
}

TEST_F(MPInProcess, NoRequestSeesHalfAChangeAndADeliveryMayComeBack) {
    manager->subscribe();
    // The threads are local to the test, so they are joined at its end, before the suite's
    // teardown resets the manager they use.
    const std::jthread worker([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            manager->work();
        }
    });
    const std::jthread reader([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const VkrHost::NamedValues view = get(kView);
            const auto& switches = std::get<VkrHost::Value::Array>(view.find("MemberStatusIncluded")->data);
            // The switch at index 1 belongs to the failed processor: on gives 6, off gives 2. Any
            // other pair would be a view taken in the middle of a change.
            ASSERT_EQ(toText(*view.find("GroupOperationalStatus")), std::get<bool>(switches.at(1).data) ? "6" : "2");
        }
    });
    // The deliveries are counted on another thread, hence the atomic counter; the loop needs both
    // 100 changes and 100 completed deliveries.
    for (int round = 0; round < 100 || deliveries < 100; ++round) {
        setIncluded({CMPI_boolean, round % 2 != 0});
        // Lets the others at the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace
} // namespace VkrTest
