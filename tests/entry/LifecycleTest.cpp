// The testbed plug-in in this process, called in the ways of real object managers that vkr-host does not have.
#include "Sandbox.h"
#include "TestBroker.h"

#include <gmock/gmock.h>

#include <array>
#include <dlfcn.h>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace {

using VkrHost::Call;
using VkrHost::make;

const TestBroker& lastingBroker() {
    // Providers live as long as the process, and so must their broker.
    static auto& broker = *new TestBroker;
    return broker;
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
CMPIrc cleanup(MI* mi, bool terminating) {
    const Call call;
    return mi->ft->cleanup(mi, call.context(), terminating ? 1 : 0).rc;
}

class Lifecycle : public testing::Test {
protected:
    Lifecycle() { _sandbox.applyToThisProcess(); }

    const VkrTest::Sandbox _sandbox;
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
        for (int waited = 0; broker.indications == 0 && waited < 30'000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_GT(broker.indications, 0) << "the timer does not run";
        EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
    }
}

TEST_F(Lifecycle, ACleanupWaitsForDeliveriesThatAreNotTakenASecondEachAndTheProviderWorksWhenLoadedAgain) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    // Never destroyed: the threads that the cleanup leaves go on using the first.
    static auto& stopping = *new TestBroker;
    static auto& next = *new TestBroker;
    const auto waitFor = [](const std::atomic<int>& count, int least = 1) {
        for (int waited = 0; count < least && waited < 30'000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return count >= least;
    };

    stopping.holdsDeliveries = true;
    auto* mi = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LaB", stopping);
    Call::check(mi->ft->enableIndications(mi, Call().context()));
    ASSERT_TRUE(waitFor(stopping.heldDeliveries)) << "the timer does not run";
    // The cleanup's context has entries, unlike those of real object managers, so the testbed sends its stop event.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(stopping.heldDeliveries, 2);

    mi = create<CMPIIndicationMI>("_Generic_Create_IndicationMI", "LaB", next);
    Call::check(mi->ft->enableIndications(mi, Call().context()));
    stopping.holdsDeliveries = false;
    EXPECT_TRUE(waitFor(next.indications)) << "the timer does not run again";
    // The left run and the stop event end once their deliveries are taken.
    EXPECT_TRUE(waitFor(stopping.indications, 2));
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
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

TEST_F(Lifecycle, TheTimerAsksForTheOtherPlugInsUntilEachHasAnsweredOnce) {
    setenv("VKR_POLL_UNIT_MS", "1", 1);
    static auto& broker = *new TestBroker;
    std::mutex askedMutex;
    std::map<std::string, int> asked;
    broker.serve = [&](const VkrHost::Request& request, const VkrHost::Results&) {
        EXPECT_EQ(request.operation, VkrHost::Operation::EnumerateInstanceNames);
        const std::string className = request.path.nameSpace + ':' + request.path.className;
        const std::scoped_lock lock(askedMutex);
        if (++asked[className] < 3 && className == "root/qnv:VKR_AutoStartMP") {
            throw VkrHost::CimError(CMPI_RC_ERR_FAILED, "not yet");
        }
    };
    const auto askedFor = [&](const char* className) {
        const std::scoped_lock lock(askedMutex);
        return asked[className];
    };

    auto* mi = create<CMPIMethodMI>("_Generic_Create_MethodMI", "lAB", broker);
    for (int waited = 0; askedFor("root/qnv:VKR_AutoStartMP") < 3 && waited < 30'000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Some more rounds, of 30 ms each.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(cleanup(mi, true), CMPI_RC_OK);
    EXPECT_EQ(asked, (std::map<std::string, int>{{"root/qnv:VKR_AutoStartBaseServer", 1},
                                                 {"root/qnv:VKR_AutoStartMP", 3},
                                                 {"root/qnv:VKR_AutoStartVorplexArray", 1}}));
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
