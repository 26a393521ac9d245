// The testbed plug-in in this process, called in the ways of real object managers that vkr-host does not have.
#include "Occurrences.h"
#include "Sandbox.h"
#include "TestBroker.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using testing::HasSubstr;
using testing::Not;
using VkrHost::Call;
using VkrHost::make;

const TestBroker& lastingBroker() {
    // Providers live as long as the process, and so must their broker.
    static auto& broker = *new TestBroker;
    return broker;
}

/// A broker of a test's own, whose counts no other test's providers touch. It lives as long as the process, as a thread
/// that a cleanup leaves may go on using it.
TestBroker& ownBroker() {
    static auto& brokers = *new std::list<TestBroker>;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return brokers.emplace_back();
}

template <class MI>
MI* create(const char* factoryName, const char* providerName, const TestBroker& broker = lastingBroker()) {
    using Factory = MI* (*)(const CMPIBroker*, const CMPIContext*, const char*, CMPIStatus*);
    const auto factory = reinterpret_cast<Factory>(dlsym(dlopen(LAB_LIBRARY, RTLD_NOW), factoryName));
    const Call call;
    return factory(broker.handle(), call.context(), providerName, nullptr);
}

// Each spelling of the name is cached as a provider of its own, which gives every test a fresh one.
CMPIInstanceMI* instanceMI(const char* name) {
    return create<CMPIInstanceMI>("_Generic_Create_InstanceMI", name);
}

CMPIMethodMI* methodMI(const char* name) {
    return create<CMPIMethodMI>("_Generic_Create_MethodMI", name);
}

template <class MI>
CMPIrc cleanup(MI* mi, bool terminating, Call::Entries entries = Call::Entries::OfARequest) {
    const Call call(entries);
    return mi->ft->cleanup(mi, call.context(), terminating ? 1 : 0).rc;
}

/// Waits for the condition half a minute at most.
bool waitFor(const std::function<bool()>& condition) {
    for (int waited = 0; !condition() && waited < 30'000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

/// Standard error goes to a file while it lasts, so that the providers' log can be read.
class StderrFile {
public:
    StderrFile() : _saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int file = open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    StderrFile(const StderrFile&) = delete;
    StderrFile& operator=(const StderrFile&) = delete;
    ~StderrFile() {
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

    std::string contents() const {
        std::fflush(stderr);
        std::ifstream file(_path);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    const std::filesystem::path _path =
        std::filesystem::temp_directory_path() / ("lifecycle-stderr-" + std::to_string(getpid()));
    int _saved;
};

class Lifecycle : public testing::Test {
protected:
    Lifecycle() { _sandbox.applyToThisProcess(); }

    /// The plug-in stays loaded, and its logger reads where to write at its first line, in whichever test that is.
    const VkrTest::Sandbox _sandbox{VkrTest::Machine::example(), {.variables = {{"VKR_LOG", "stderr"}}}};
};

TEST_F(Lifecycle, FactoriesOnManyThreadsShareOneProviderAndRefuseOtherNames) {
    std::vector<std::future<CMPIInstanceMI*>> calls(8);
    for (auto& call : calls) {
        call = std::async(std::launch::async, instanceMI, "Lab");
    }
    CMPIInstanceMI* mi = instanceMI("Lab");
    ASSERT_NE(mi, nullptr);
    for (auto& call : calls) {
        EXPECT_EQ(call.get(), mi);
    }
    EXPECT_EQ(instanceMI("Laboratory"), nullptr);
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
}

TEST_F(Lifecycle, AFailedConstructionIsTriedAgain) {
    setenv("LAB_FAIL_CONSTRUCTION", "status", 1);
    EXPECT_EQ(instanceMI("LAB"), nullptr);
    unsetenv("LAB_FAIL_CONSTRUCTION");
    ASSERT_NE(instanceMI("LAB"), nullptr);
    EXPECT_EQ(cleanup(instanceMI("LAB"), true), CMPI_RC_OK);
}

// Under an object manager nothing else would tell that the setting was not taken.
TEST_F(Lifecycle, APollUnitThatIsNotAWholeNumberIsLoggedAndASecondIsKept) {
    setenv("VKR_POLL_UNIT_MS", "5x", 1);
    const StderrFile log;
    CMPIInstanceMI* mi = instanceMI("lab");
    ASSERT_NE(mi, nullptr);
    EXPECT_EQ(VkrTest::occurrences(log.contents(), "VKR_POLL_UNIT_MS is '5x', but must be a number from 1 to "
                                                   "4294967295; the poll unit stays one second\n"),
              1);
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
}

TEST_F(Lifecycle, AnIdleUnloadIsRefusedAndATerminatingOneWakesTheTimer) {
    setenv("VKR_POLL_UNIT_MS", "3600000", 1);
    CMPIInstanceMI* instances = instanceMI("lab");
    CMPIMethodMI* methods = methodMI("lab");
    EXPECT_EQ(cleanup(instances, false), CMPI_RC_DO_NOT_UNLOAD);
    EXPECT_EQ(cleanup(methods, false), CMPI_RC_DO_NOT_UNLOAD);
    EXPECT_EQ(cleanup(instances, true), CMPI_RC_OK);
    EXPECT_EQ(cleanup(methods, true), CMPI_RC_OK);
}

TEST_F(Lifecycle, AProviderLoadedAgainWhileItsLibraryStayedWorksAgainWithItsNewBroker) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    for (TestBroker& broker : std::array<TestBroker, 2>()) {
        auto* mi = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LAb", broker);
        Call::check(mi->ft->enableIndications(mi, Call().context()));
        EXPECT_TRUE(waitFor([&] { return broker.indications > 0; })) << "the timer does not run";
        EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
    }
}

// A manager that loads the plug-in again is starting anew, and may deadlock on a delivery until it has finished.
TEST_F(Lifecycle, ATerminatingCleanupShutsTheIndicationGateForTheProviderThatIsLoadedAgain) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    TestBroker& first = ownBroker();
    TestBroker& again = ownBroker();
    auto* indications = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LAB", first);
    Call::check(indications->ft->enableIndications(indications, Call().context()));
    ASSERT_TRUE(waitFor([&] { return first.indications > 0; })) << "the gate never opens";
    EXPECT_EQ(cleanup(indications, true), CMPI_RC_OK);

    // Now the quiet time cannot pass, and no timer runs: only the client's run below can deliver, if the gate is open.
    setenv("VKR_POLL_UNIT_MS", "3600000", 1);
    indications = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LAB", again);
    auto* methods = create<CMPIMethodMI>("_Generic_Create_MethodMI", "LAB", again);
    Call::check(indications->ft->enableIndications(indications, Call().context()));
    const Call call;
    Call::check(
        methods->ft->invokeMethod(methods, call.context(), make<CMPIResult>({.onReturn = [](const VkrHost::Value&) {}}),
                                  make<CMPIObjectPath>({"root/qnv", "Lab_Box"}), "PerformWork", nullptr, nullptr));
    EXPECT_EQ(again.indications, 0);
    EXPECT_EQ(cleanup(indications, true), CMPI_RC_OK);
    EXPECT_EQ(cleanup(methods, true), CMPI_RC_OK);
}

TEST_F(Lifecycle, ACleanupLeavesARunThatWaitsInADeliveryAfterASecondAndTheRunReachesTheBrokerNoMore) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    setenv("LAB_ENDLESS_RUN", "delivered", 1);
    const StderrFile log;
    TestBroker& stopping = ownBroker();
    stopping.holdsDeliveries = true;
    auto* mi = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LaB", stopping);
    Call::check(mi->ft->enableIndications(mi, Call().context()));
    ASSERT_TRUE(waitFor([&] { return stopping.heldDeliveries > 0; })) << "the timer does not run";

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(cleanup(mi, true, Call::Entries::None), CMPI_RC_OK);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // The delivery that the run was in returns; the run goes on, and its next delivery fails in the plug-in.
    stopping.holdsDeliveries = false;
    EXPECT_TRUE(waitFor([&] {
        return stopping.indications > 1 || log.contents().find("the object manager is stopping") != std::string::npos;
    }));
    EXPECT_EQ(stopping.indications, 1);
    EXPECT_EQ(stopping.heldDeliveries, 0);
    EXPECT_THAT(log.contents(), HasSubstr("the worker is still waiting for the object manager"));
}

TEST_F(Lifecycle, ARunLeftByACleanupStaysRefusedWhenTheProviderIsLoadedAgain) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    setenv("LAB_ENDLESS_RUN", "delivered", 1);
    const StderrFile log;
    TestBroker& stopping = ownBroker();
    TestBroker& next = ownBroker();
    stopping.holdsDeliveries = true;
    auto* mi = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LAB", stopping);
    Call::check(mi->ft->enableIndications(mi, Call().context()));
    ASSERT_TRUE(waitFor([&] { return stopping.heldDeliveries > 0; })) << "the timer does not run";
    EXPECT_EQ(cleanup(mi, true, Call::Entries::None), CMPI_RC_OK);

    // Loaded again while the left run still waits: its next up-calls would reach the new broker.
    mi = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LAB", next);
    stopping.holdsDeliveries = false;
    EXPECT_TRUE(waitFor([&] { return log.contents().find("the object manager is stopping") != std::string::npos; }));
    EXPECT_EQ(stopping.indications, 1);
    EXPECT_EQ(cleanup(mi, true, Call::Entries::None), CMPI_RC_OK);
}

TEST_F(Lifecycle, AProviderLoadedAgainAfterACleanupBringsUpThePeersAgain) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    TestBroker& broker = ownBroker();
    std::atomic<int> asked = 0;
    broker.serve = [&](const VkrHost::Request& request, const VkrHost::Results&) {
        if (request.path.className == "VKR_AutoStartMP") {
            ++asked;
        }
    };
    auto* mi = create<CMPIMethodMI>("_Generic_Create_MethodMI", "lab", broker);
    ASSERT_TRUE(waitFor([&] { return asked == 1; }));
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
    // As a manager that stopped it and loads it again, while its library stayed.
    mi = create<CMPIMethodMI>("_Generic_Create_MethodMI", "lab", broker);
    EXPECT_TRUE(waitFor([&] { return asked == 2; }));
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
}

TEST_F(Lifecycle, ARunDecidesWhetherItMayDeliverBeforeItLoadsThePeers) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    TestBroker& broker = ownBroker();
    std::atomic<CMPIIndicationMI*> mi = nullptr;
    std::atomic<int> peerLoads = 0;
    std::atomic<int> deliveredBeforeTheSecondRun = -1;
    broker.serve = [&](const VkrHost::Request& request, const VkrHost::Results&) {
        if (request.path.className != "VKR_AutoStartMP") {
            return;
        }
        if (++peerLoads == 1) {
            // The manager enables indications while the first run loads its peers, and is quiet long enough before
            // the run goes on: a run that decided only now would deliver.
            // The factory that made it may not have returned yet.
            waitFor([&] { return mi != nullptr; });
            std::thread([indications = mi.load()] {
                Call::check(indications->ft->enableIndications(indications, Call().context()));
            }).join();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (peerLoads == 2) {
            deliveredBeforeTheSecondRun = broker.indications.load();
        }
        throw VkrHost::CimError(CMPI_RC_ERR_FAILED, "not yet");
    };
    mi = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "lAb", broker);
    ASSERT_TRUE(waitFor([&] { return broker.indications > 0; })) << "what the first run held never goes out";
    EXPECT_EQ(deliveredBeforeTheSecondRun, 0);
    EXPECT_EQ(cleanup(mi.load(), true), CMPI_RC_OK);
}

TEST_F(Lifecycle, RunsOfTheTimerAndOfClientsNeverOverlap) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    CMPIMethodMI* mi = methodMI("lAb");
    const auto work = [mi] {
        for (int run = 0; run < 10; ++run) {
            const Call call;
            const auto expectAlone = [](const VkrHost::Value& others) {
                EXPECT_EQ(std::get<std::uint64_t>(others.data), 0);
            };
            Call::check(mi->ft->invokeMethod(mi, call.context(), make<CMPIResult>({.onReturn = expectAlone}),
                                             make<CMPIObjectPath>({"root/qnv", "Lab_Box"}), "performwork", nullptr,
                                             nullptr));
        }
    };
    {
        const std::jthread first(work);
        const std::jthread second(work);
        work();
    }
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
}

TEST_F(Lifecycle, TheTimerAsksForTheOtherPlugInsUntilEachHasAnsweredOnceAndWarnsOnlyOfOneThatStaysAway) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    const StderrFile log;
    TestBroker& broker = ownBroker();
    std::mutex askedMutex;
    std::map<std::string, int> asked;
    broker.serve = [&](const VkrHost::Request& request, const VkrHost::Results&) {
        EXPECT_EQ(request.operation, VkrHost::Operation::EnumerateInstanceNames);
        const std::string className = request.path.nameSpace + ':' + request.path.className;
        const std::scoped_lock lock(askedMutex);
        const int times = ++asked[className];
        // As at the start of a manager that does not take connections yet; the storage plug-in is not installed.
        if ((times < 3 && className == "root/qnv:VKR_AutoStartMP") ||
            className == "root/qnv:VKR_AutoStartVorplexArray") {
            throw VkrHost::CimError(CMPI_RC_ERR_FAILED, "not yet");
        }
    };
    const auto askedFor = [&](const char* className) {
        const std::scoped_lock lock(askedMutex);
        return asked[className];
    };

    auto* mi = create<CMPIMethodMI>("_Generic_Create_MethodMI", "lAB", broker);
    ASSERT_TRUE(waitFor([&] { return askedFor("root/qnv:VKR_AutoStartVorplexArray") >= 6; }));
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
    EXPECT_EQ(askedFor("root/qnv:VKR_AutoStartBaseServer"), 1);
    EXPECT_EQ(askedFor("root/qnv:VKR_AutoStartMP"), 3);

    const std::string text = log.contents();
    const std::string warning = "warn: lAB: loading the provider of VKR_AutoStartVorplexArray failed";
    EXPECT_THAT(text, HasSubstr(warning));
    EXPECT_EQ(text.find(warning), text.rfind(warning));
    EXPECT_THAT(text, Not(HasSubstr("warn: lAB: loading the provider of VKR_AutoStartMP")));
}

TEST_F(Lifecycle, OperationsThatAProviderDoesNotOverrideAreNotSupported) {
    CMPIInstanceMI* mi = instanceMI("laB");
    const Call call;
    const CMPIResult* result = make<CMPIResult>({});
    const CMPIObjectPath* path = make<CMPIObjectPath>({"root/qnv", "Lab_Box"});
    const CMPIInstance* instance = make<CMPIInstance>({{"root/qnv", "Lab_Box"}});
    EXPECT_EQ(mi->ft->createInstance(mi, call.context(), result, path, instance).rc, CMPI_RC_ERR_NOT_SUPPORTED);
    EXPECT_EQ(mi->ft->deleteInstance(mi, call.context(), result, path).rc, CMPI_RC_ERR_NOT_SUPPORTED);
    EXPECT_EQ(mi->ft->execQuery(mi, call.context(), result, path, "SELECT * FROM Lab_Box", "WQL").rc,
              CMPI_RC_ERR_NOT_SUPPORTED);
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
}

} // namespace
