// The first requests of every kind at once, from many threads, as SFCB sends them: each plug-in's four factories run
// together, and their provider cache must build one provider. scripts/test runs this under ThreadSanitizer as well.
#include "FlatPath.h"
#include "HostDriver.h"
#include "ObjectManager.h"

#include <latch>
#include <thread>
#include <unistd.h>

namespace VkrTest {
namespace {

using VkrHost::Operation;

constexpr int kThreadsOfAKind = 3;
const std::string kCollection = R"(root/qnv:VKR_MPCollection.InstanceID="QNV:VKR_MPCollection:1")";

TEST(EntryConcurrency, FirstRequestsOfEveryKindAtOnceShareOneProviderInEachPlugIn) {
    alarm(120); // A deadlock ends the process.
    const Sandbox sandbox(Machine::example());
    sandbox.applyToThisProcess();
    // Only the requests load the plug-ins.
    setenv("VKR_WORKER_TIMER", "0", 1);
    VkrHost::ObjectManager manager(
        VkrHost::Registry(sandbox.shareDirectory()), PLUGIN_DIR, [](const VkrHost::Instance&) {},
        [](const std::string& failure) { ADD_FAILURE() << failure; });

    const auto count = [&manager](const VkrHost::Request& request) {
        int answers = 0;
        manager.request(request,
                        {.onInstance = [&](const VkrHost::Instance&) { ++answers; },
                         .onPath = [&](const VkrHost::ObjectPath&) { ++answers; },
                         .onReturn = [&](const VkrHost::Value& value) { answers += toText(value) == "0" ? 1 : 0; }});
        return answers;
    };
    const auto method = [](const char* className, const char* name, VkrHost::NamedValues arguments = {}) {
        return VkrHost::Request{.operation = Operation::InvokeMethod,
                                .path = flatPath(className),
                                .method = name,
                                .values = std::move(arguments)};
    };
    VkrHost::NamedValues posted;
    posted.set("ClassName", VkrHost::Value::string("VKR_MPCollection"));
    posted.set("Status", {CMPI_uint16, std::uint64_t{3}});

    // Each plug-in gets a request of each kind; subscribe() reaches them all.
    const std::vector<VkrHost::Request> requests{
        {.operation = Operation::EnumerateInstanceNames, .path = flatPath("VKR_ComputerSystem")},
        {.operation = Operation::EnumerateInstances, .path = flatPath("VKR_VXDiskDrive")},
        {.operation = Operation::GetInstance, .path = flatPath(kCollection)},
        {.operation = Operation::AssociatorNames, .path = flatPath(kSystem)},
        {.operation = Operation::ReferenceNames, .path = flatPath(kCollection)},
        method("VKR_ComputerSystem", "PostStatus", posted),
        method("VKR_AutoStartVorplexArray", "PerformWork"),
        method("VKR_AutoStartMP", "PerformWork"),
    };
    std::latch start(static_cast<std::ptrdiff_t>((requests.size() + 1) * kThreadsOfAKind));
    {
        std::vector<std::jthread> clients;
        for (int copy = 0; copy < kThreadsOfAKind; ++copy) {
            for (const VkrHost::Request& request : requests) {
                clients.emplace_back([&] {
                    start.arrive_and_wait();
                    EXPECT_GT(count(request), 0) << toText(request.path);
                });
            }
            clients.emplace_back([&] {
                start.arrive_and_wait();
                manager.subscribe();
            });
        }
    }

    // What one interface was told, another one knows.
    std::string classNames;
    manager.request({.operation = Operation::EnumerateInstances, .path = flatPath("VKR_ComputerSystem")},
                    {.onInstance = [&](const VkrHost::Instance& system) {
                        const VkrHost::Value& names = *system.properties.find("OperationalStatusClassNames");
                        for (const VkrHost::Value& name : std::get<VkrHost::Value::Array>(names.data)) {
                            classNames += toText(name) + ' ';
                        }
                    }});
    EXPECT_EQ(classNames, "VKR_ComputerSystem VKR_MPCollection VKR_VXStorageSpecificCollection ");
}

} // namespace
} // namespace VkrTest
