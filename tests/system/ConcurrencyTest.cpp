// All three plug-ins in this process with their timers running, under many clients and changing hardware.
// scripts/test runs this under ThreadSanitizer as well.
#include "HostDriver.h"
#include "ObjectManager.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;
using VkrHost::Instance;
using VkrHost::ObjectPath;
using VkrHost::Operation;
using VkrHost::Value;
using VkrTest::Machine;

constexpr auto kDuration = 4s;

ObjectPath classPath(const char* className) {
    return {"root/qnv", className};
}

VkrHost::NamedValues values(std::initializer_list<VkrHost::NamedValue> list) {
    VkrHost::NamedValues result;
    for (const auto& [name, value] : list) {
        result.set(name, value);
    }
    return result;
}

/// Two states of one server, which differ in something that each provider reports.
Machine server(bool troubled) {
    Machine machine = Machine::bare();
    machine.addManagementProcessor().addManagementProcessor({{"NicStatus", troubled ? 6 : 2}});
    machine.setComputerSystem({{"SolutionName", troubled ? "Night" : "Day"}});
    machine.addController().addEnclosure(1).addDrives(4).addLogicalDrive(0, {0, 1, 2}, {3});
    machine.addController({{"FWVersion", troubled ? "1.0" : "2.0"}}).addEnclosure(1).addDrives(2);
    if (troubled) {
        machine.controller(1).setDrive(1, {{"Status", 3}}).removeDrive(3);
    } else {
        machine.controller(2).addEnclosure(2).addDrives(2, {{"EnclosureBoxNumber", 2}}).addLogicalDrive(0, {2}, {3});
    }
    return machine;
}

class Concurrency : public testing::Test {
protected:
    Concurrency() {
        _sandbox.applyToThisProcess();
        setenv("VKR_POLL_UNIT_MS", "1", 1);
        setenv("VKR_HEARTBEAT", "1", 1);
        setenv("VKR_PERFMON", "1", 1);
        setenv("VKR_LOG", "stderr", 1);
        _manager.emplace(
            _registry, PLUGIN_DIR,
            [this](const Instance& indication) {
                const std::scoped_lock lock(_deliveredMutex);
                _delivered.insert(indication.path.className + ' ' +
                                  std::get<std::string>(indication.properties.find("EventID")->data));
            },
            [](const std::string& failure) { ADD_FAILURE() << failure; });
        // Management processors are found at the start only, so none may start while the file is half-written.
        _manager->work();
    }

    std::vector<Instance> ask(Operation operation, const ObjectPath& path) {
        std::vector<Instance> instances;
        _manager->request({operation, path},
                          {.onInstance = [&](const Instance& instance) { instances.push_back(instance); }});
        return instances;
    }

    ObjectPath first(const char* className) {
        return ask(Operation::EnumerateInstances, classPath(className)).at(0).path;
    }

    std::uint64_t call(const ObjectPath& path, const char* method, VkrHost::NamedValues arguments) {
        std::uint64_t result = 0;
        _manager->request(
            {.operation = Operation::InvokeMethod, .path = path, .method = method, .values = std::move(arguments)},
            {.onReturn = [&](const Value& value) { result = std::get<std::uint64_t>(value.data); }});
        return result;
    }

    /// Repeats the action on a thread of its own, with the number of the round; any failed request fails the test.
    void keepDoing(const char* what, std::function<void(unsigned)> action) {
        _clients.emplace_back([what, action = std::move(action)](const std::stop_token& stop) {
            try {
                for (unsigned round = 0; !stop.stop_requested(); ++round) {
                    action(round);
                    std::this_thread::sleep_for(1ms);
                }
            } catch (const std::exception& error) {
                ADD_FAILURE() << what << ": " << error.what();
            }
        });
    }

    void startReaders() {
        for (const std::size_t stride : {1U, 7U}) {
            keepDoing("enumerating", [this, stride](unsigned round) {
                const VkrHost::Registration& next = _registry.all()[round * stride % _registry.all().size()];
                if (next.instance) {
                    ask(Operation::EnumerateInstances, {next.nameSpaces.front(), next.className});
                }
            });
        }
        for (const char* className : {"VKR_ComputerSystem", "VKR_VXArraySystem", "VKR_MPCollection"}) {
            keepDoing(className, [this, className](unsigned) {
                const ObjectPath path = first(className);
                ask(Operation::GetInstance, path);
                EXPECT_FALSE(ask(Operation::Associators, path).empty());
                EXPECT_FALSE(ask(Operation::References, path).empty());
            });
        }
    }

    void startWriters() {
        keepDoing("Identify", [this](unsigned) {
            for (const char* className : {"VKR_VXArraySystem", "VKR_VXStorageVolume", "VKR_VXDiskDrive"}) {
                EXPECT_EQ(call(first(className), "Identify", values({{"Duration", {CMPI_uint32, 1UL}}})), 0);
            }
        });
        keepDoing("PostStatus and SendTestIndication", [this](unsigned round) {
            const ObjectPath system = classPath("VKR_ComputerSystem");
            const Value posting = Value::string("vkr_mpcollection");
            call(system, "PostStatus", values({{"ClassName", posting}, {"Status", {CMPI_uint16, 2UL + round % 2}}}));
            call(system, "SendTestIndication", values({{"EventID", {CMPI_uint32, 102UL}}}));
        });
        keepDoing("Included", [this](unsigned round) {
            _manager->request({.operation = Operation::ModifyInstance,
                               .path = first("VKR_MPMemberOfCollection"),
                               .values = values({{"Included", {CMPI_boolean, round % 2 == 1}}})},
                              {});
        });
        keepDoing("subscribing", [this](unsigned) {
            _manager->unsubscribe();
            _manager->subscribe();
            _manager->work();
            std::this_thread::sleep_for(20ms);
        });
        keepDoing("changing the hardware", [this](unsigned round) {
            const Machine next = server(round % 2 == 0);
            if (round % 5 == 0) {
                next.saveHalfWritten(_sandbox.machineFile());
                std::this_thread::sleep_for(10ms);
                next.saveInPlace(_sandbox.machineFile());
            } else {
                _sandbox.save(next);
            }
            std::this_thread::sleep_for(40ms);
        });
    }

    bool wereDelivered(const std::set<std::string>& events) {
        const std::scoped_lock lock(_deliveredMutex);
        return std::ranges::includes(_delivered, events);
    }

    VkrTest::Sandbox _sandbox{server(false)};
    const VkrHost::Registry _registry{_sandbox.shareDirectory()};
    std::mutex _deliveredMutex;
    std::set<std::string> _delivered;
    std::optional<VkrHost::ObjectManager> _manager;
    std::vector<std::jthread> _clients;
};

TEST_F(Concurrency, ClientsWorkersAndHardwareChangesGetAlongAndTheEndIsClean) {
    startReaders();
    startWriters();

    // A slow machine gets the time that it needs to have seen every kind of change.
    const std::set<std::string> expected{"VKR_BaseServerIndication 102",
                                         "VKR_MPIndication 1",
                                         "VKR_MPIndication 4",
                                         "VKR_VorplexArrayDiskDriveIndication 1",
                                         "VKR_VorplexArrayDiskDriveIndication 2",
                                         "VKR_VorplexArrayIndication 100"};
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kDuration);
    while (!wereDelivered(expected) && std::chrono::steady_clock::now() < start + 30 * kDuration) {
        std::this_thread::sleep_for(100ms);
    }
    _clients.clear();

    // The timers are still running, and get something to do just before the end.
    _manager->subscribe();
    _sandbox.save(server(true));
    _manager.reset();
    EXPECT_THAT(_delivered, testing::IsSupersetOf(expected));
}

} // namespace
