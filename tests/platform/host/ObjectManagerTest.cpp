/*
 * Runs an ObjectManager inside the test process against fake providers, whose functions add a line
 * to a shared log and run hooks that the tests set. A test calls start() to write registrations
 * and build the manager, sends requests or management calls, and then compares the log, taken and
 * emptied by takeCalls(), with what it expects. The log and the hooks are globals, so start()
 * resets them before it builds the manager. The end of the manager is tested by resetting the
 * optional that holds it. Where the host is expected to end itself, the whole scenario runs inside
 * a death test's child process.
 */
#include "ObjectManager.h"

#include "BrokerObjects.h"
#include "Probe.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace VkrHost {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// One registration to be written by start(). The type and the namespace may each hold several
// words separated by spaces, as in "instance association" or "other lab".
struct Stanza {
    std::string className;
    std::string provider;
    std::string type;
    std::string nameSpace = "lab";
    // Names the library to load: "Nowhere" is looked for as libNowhere.so in PROBE_DIR.
    std::string location = "Probe";
};

// The default method hook. It has to return a value, because the manager treats a method that
// succeeds without one as failed.
void returnZero(const CMPIBroker*, const CMPIContext*, const CMPIResult* result, const CMPIObjectPath*) {
    const CMPIValue zero{.uint32 = 0};
    result->ft->returnData(result, &zero, CMPI_uint32);
}

/// Long enough for any call that is answered at all.
constexpr auto kLongEnough = std::chrono::seconds(10);

/// An up-call of each kind: a request, a delivery, and one that needs the class repository.
using UpCall = CMPIStatus (*)(const CMPIBroker*, const CMPIContext*);
// Has a name of its own because one test needs just the delivery. It succeeds only if the calling
// provider is registered for the indication class Own in lab and its indications are enabled.
constexpr UpCall kDeliver = [](const CMPIBroker* broker, const CMPIContext* context) {
    return broker->bft->deliverIndication(broker, context, "lab", make<CMPIInstance>({{"lab", "Own"}}));
};
// The lambdas capture nothing, so they convert to plain function pointers, and each reports its
// outcome as a status, so that one loop can check all the kinds alike.
constexpr UpCall kUpCalls[] = {
    [](const CMPIBroker* broker, const CMPIContext* context) {
        CMPIStatus status{CMPI_RC_OK, nullptr};
        broker->bft->invokeMethod(broker, context, make<CMPIObjectPath>({"lab", "Box"}), "Later", make<CMPIArgs>({}),
                                  make<CMPIArgs>({}), &status);
        return status;
    },
    kDeliver,
    [](const CMPIBroker* broker, const CMPIContext*) {
        CMPIStatus status{CMPI_RC_OK, nullptr};
        broker->eft->classPathIsA(broker, make<CMPIObjectPath>({"lab", "Own"}), "CIM_Indication", &status);
        return status;
    },
};

/// On a thread of the provider's own, attached from inside a call: makes the up-call once released, if told to wait,
/// and tells its status and message.
std::future<std::string> callLater(const CMPIBroker* broker, const CMPIContext* context, UpCall upCall,
                                   std::shared_future<void> released = {}) {
    // The future is taken before the promise moves into the thread.
    std::promise<std::string> answer;
    std::future<std::string> answered = answer.get_future();
    // The capture list is evaluated on the calling thread, so prepareAttachThread runs inside the
    // provider's call, while its context is still in use. Only attachThread and what follows run
    // on the new thread.
    std::thread([broker, attached = broker->bft->prepareAttachThread(broker, context), upCall,
                 released = std::move(released), answer = std::move(answer)]() mutable {
        broker->bft->attachThread(broker, attached);
        // A default-constructed shared_future has no state and must not be waited on; here it
        // means that the up-call is made at once.
        if (released.valid()) {
            released.wait();
        }
        const CMPIStatus status = upCall(broker, attached);
        // The text is built before the thread detaches, and the answer is set only afterwards, so
        // whoever receives the answer knows that the thread has finished with the broker. A
        // failure reads like "1 the object manager is stopping", where 1 is CMPI_RC_ERR_FAILED.
        std::string text = std::to_string(status.rc) + ' ' + Call::messageOf(status);
        broker->bft->detachThread(broker, attached);
        answer.set_value(std::move(text));
    }).detach();
    // A future that comes from a promise does not block when it is destroyed, so a caller may drop
    // it, as the test of a delivery that never ends does.
    return answered;
}

// Holds the manager and what its callbacks record. Each test calls start() itself, because the
// registrations differ and because death tests must build the manager in the child process.
class ObjectManagerTest : public testing::Test {
protected:
    void start(std::initializer_list<Stanza> stanzas) {
        std::ostringstream text;
        for (const Stanza& stanza : stanzas) {
            // {"A", "P", "method"} becomes the section [A] with provider P, location Probe, type
            // method and namespace lab.
            text << '[' << stanza.className << "]\nprovider: " << stanza.provider << "\nlocation: " << stanza.location
                 << "\ntype: " << stanza.type << "\nnamespace: " << stanza.nameSpace << '\n';
        }
        const VkrTest::Sandbox sandbox;
        VkrTest::writeFile(sandbox.directory() / "Probe.reg", text.str());
        // A hook left by an earlier test may refer to local variables that no longer exist, so all
        // of them are replaced before a provider can run.
        Probe::calls.clear();
        Probe::method = returnZero;
        Probe::modify = [](auto...) {};
        Probe::returnsDone = true;
        Probe::factory = nullptr;
        Probe::cleanup = nullptr;
        onIndication = [this](const Instance& indication) { delivered.push_back(indication.path.className); };
        // The manager gets a lambda that looks up onIndication at each delivery, not the function
        // itself, so a test can replace onIndication after start().
        manager.emplace(
            Registry(sandbox.directory()), PROBE_DIR, [this](const Instance& indication) { onIndication(indication); },
            [this](const std::string& failure) { failures.push_back(failure); });
    }

    // Sends one request and turns a CimError into its status, keeping the text in message. A
    // success leaves the message of the last failure in place. The method name "Try" is what
    // appears in the log as "P Try".
    CMPIrc statusOf(Operation operation, const ObjectPath& path) {
        try {
            manager->request({.operation = operation, .path = path, .method = "Try"},
                             {.onReturn = [](const Value&) {}});
            return CMPI_RC_OK;
        } catch (const CimError& error) {
            message = error.what();
            return error.status();
        }
    }

    // Empties the log, so that the next expectation sees only later calls. It does not take the
    // mutex under which the providers write, so call it only when no provider function can be
    // running.
    static std::vector<std::string> takeCalls() { return std::exchange(Probe::calls, {}); }

    /// Set by start(): notes the class in delivered.
    std::function<void(const Instance&)> onIndication;
    std::vector<std::string> delivered;
    // One text for each provider that the manager reports as impossible to load.
    std::vector<std::string> failures;
    // Declared after onIndication, delivered and failures, and so destroyed before them: its
    // callbacks use all three and may still be called while it ends.
    std::optional<ObjectManager> manager;
    std::string message;
};

// The registrations are in nearly the reverse of the expected order, so the order of work cannot
// come from them. VKRVorplexArray has two classes but works once, and a provider without methods
// is not even created.
TEST_F(ObjectManagerTest, TheBaseServerWorksAfterThoseThatPostToIt) {
    start({{"A", "Another", "method"},
           {"B", "VKRBaseServer", "method"},
           {"C", "VKRMPLite", "method"},
           {"D", "VKRVorplexArray", "method"},
           {"E", "VKRVorplexArray", "method"},
           {"F", "WithoutMethods", "instance"}});
    manager->work();
    EXPECT_THAT(takeCalls(),
                ElementsAre("VKRVorplexArray creates methods", "VKRVorplexArray PerformWork",
                            "VKRMPLite creates methods", "VKRMPLite PerformWork", "VKRBaseServer creates methods",
                            "VKRBaseServer PerformWork", "Another creates methods", "Another PerformWork"));
}

TEST_F(ObjectManagerTest, CreatesEachInterfaceWhenFirstNeededAndEndsThoseCreatedOnce) {
    // P is also registered for associations, and Idle for instances, but no request needs either,
    // so neither shows up in the log.
    start({{"A", "P", "instance association method"}, {"B", "P", "instance"}, {"C", "Idle", "instance"}});
    EXPECT_THAT(takeCalls(), IsEmpty());
    // The fake provider returns no instance, so reaching it ends in "not found". The log below is
    // what proves that it was called.
    EXPECT_EQ(statusOf(Operation::GetInstance, {"lab", "B"}), CMPI_RC_ERR_NOT_FOUND);
    EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "A"}), CMPI_RC_OK);
    EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "A"}), CMPI_RC_OK);
    EXPECT_THAT(takeCalls(), ElementsAre("P creates instances", "P get", "P creates methods", "P Try", "P Try"));

    // Calls the factories again, but only for the interfaces that already exist: nothing for P's
    // associations or for Idle.
    manager->callFactories();
    EXPECT_THAT(takeCalls(), ElementsAre("P creates instances", "P creates methods"));
    manager.reset();
    // Two factory calls for each interface still lead to one cleanup. A plain "P end" also shows
    // that the cleanup was a terminating one, with a context without entries.
    EXPECT_THAT(takeCalls(), ElementsAre("P end", "P end methods"));
}

TEST_F(ObjectManagerTest, SubscribingLoadsEveryProviderAndTheEndDisablesNothing) {
    start({{"A", "P", "instance"}, {"B", "Q", "method"}});
    // Without a subscription there is nothing to undo, and no provider is loaded for it.
    manager->unsubscribe();
    EXPECT_THAT(takeCalls(), IsEmpty());

    // P and Q are registered for instances and methods only, yet both are asked for an indication
    // interface.
    manager->subscribe();
    manager->unsubscribe();
    EXPECT_THAT(takeCalls(),
                ElementsAre("P creates indications", "P activate", "P enable", "Q creates indications", "Q activate",
                            "Q enable", "P deactivate", "P disable", "Q deactivate", "Q disable"));
    // This time the subscription is left in place. Its calls are dropped from the log, so that
    // only those made by the end remain: cleanups, without deactivate or disable.
    manager->subscribe();
    takeCalls();
    manager.reset();
    // Each provider ends on a thread of its own.
    EXPECT_THAT(takeCalls(), UnorderedElementsAre("P end indications", "Q end indications"));
}

TEST_F(ObjectManagerTest, AnInterfaceThatIsBeingCreatedAtTheEndIsEndedToo) {
    start({{"A", "Slow", "instance method"}});
    // Creates the instance interface first, so that a manager that ended too early would have
    // something to clean up while the method interface is still being created.
    statusOf(Operation::GetInstance, {"lab", "A"});
    std::promise<void> entered;
    std::promise<void> anEnd;
    std::once_flag firstEnd;
    // The cleanup hook runs once for each interface, and setting a promise twice throws, hence the
    // once_flag.
    Probe::cleanup = [&](const std::string&) { std::call_once(firstEnd, [&] { anEnd.set_value(); }); };
    // Set only after the instance interface exists, so it runs just for the method interface and
    // sets entered once. The future is shared because std::function needs a hook that can be
    // copied.
    Probe::factory = [&, ended = anEnd.get_future().share()](const std::string&) {
        entered.set_value();
        // An end that did not wait for this creation would end the instance interface now, and this one never. One
        // that waits ends nothing before this returns, so the bound only keeps the test short.
        ended.wait_for(std::chrono::seconds(1));
    };
    // As a provider's own thread may, while its manager ends.
    std::thread client([this] { statusOf(Operation::InvokeMethod, {"lab", "A"}); });
    // The end must not start before the factory is being called, or there would be no creation for
    // it to wait for.
    entered.get_future().wait();
    std::thread ending([this] { manager.reset(); });
    client.join();
    ending.join();
    // The log also holds the creations and the first request, and the order does not matter here;
    // what counts is that both interfaces were ended.
    EXPECT_THAT(takeCalls(), testing::IsSupersetOf({"Slow end", "Slow end methods"}));
}

// P has two association classes in lab but is asked once. Q counts because lab is one of its two
// namespaces, Plain has no associations, and Elsewhere is registered for another namespace only.
TEST_F(ObjectManagerTest, AnAssociationRequestGoesOnceToEachProviderWithAssociationsInTheNamespace) {
    start({{"Box", "Plain", "instance"},
           {"A", "P", "instance association"},
           {"B", "P", "instance association"},
           {"C", "Q", "instance association", "other lab"},
           {"D", "Elsewhere", "instance association", "other"}});
    // Names in a different case than the registered ones show that namespace and class are matched
    // without regard to case.
    EXPECT_EQ(statusOf(Operation::ReferenceNames, {"LAB", "box"}), CMPI_RC_OK);
    EXPECT_THAT(takeCalls(),
                ElementsAre("P creates associations", "P references", "Q creates associations", "Q references"));

    // Box is registered in lab only. The request fails on the class before any provider is asked,
    // although Q and Elsewhere have associations in this namespace.
    EXPECT_EQ(statusOf(Operation::ReferenceNames, {"other", "Box"}), CMPI_RC_ERR_INVALID_CLASS);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// The provider reports success in all three requests; the manager decides by what was returned. A
// missing instance is "not found", while a missing return value is a general failure.
TEST_F(ObjectManagerTest, SuccessWithoutAResultIsAFailure) {
    start({{"Box", "P", "instance"}});
    EXPECT_EQ(statusOf(Operation::GetInstance, {"lab", "Box"}), CMPI_RC_ERR_NOT_FOUND);
    EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "Box"}), CMPI_RC_OK);
    Probe::method = [](auto...) {};
    EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "Box"}), CMPI_RC_ERR_FAILED);
}

TEST_F(ObjectManagerTest, SuccessWithoutReturnDoneIsAFailure) {
    start({{"Box", "P", "instance association method"}});
    // The provider functions still run and report success, but leave out the final returnDone.
    // This outweighs the missing instance, so GetInstance gives "failed" here and not "not found".
    Probe::returnsDone = false;
    for (const Operation operation :
         {Operation::GetInstance, Operation::ModifyInstance, Operation::ReferenceNames, Operation::InvokeMethod}) {
        EXPECT_EQ(statusOf(operation, {"lab", "Box"}), CMPI_RC_ERR_FAILED);
        EXPECT_THAT(message, HasSubstr("P succeeded without calling returnDone"));
    }
    // Shows that all four operations reached the provider, so the failures were found after its
    // functions had returned.
    EXPECT_THAT(takeCalls(), ElementsAre("P creates instances", "P get", "P modify", "P creates associations",
                                         "P references", "P creates methods", "P Try"));
}

TEST_F(ObjectManagerTest, AModifiedInstanceHasNoPathOfItsOwnAndWithoutAListNamesItsProperties) {
    start({{"Box", "P", "instance"}});
    std::vector<std::vector<std::string>> lists;
    // Runs once for each of the three requests, and checks each time that the instance carries its
    // values, even when the list names no property.
    Probe::modify = [&lists](const CMPIInstance* instance, const char** properties) {
        CMPIStatus status{};
        EXPECT_EQ(instance->ft->getObjectPath(instance, &status), nullptr);
        EXPECT_EQ(status.rc, CMPI_RC_ERR_FAILED);
        EXPECT_EQ(instance->ft->getProperty(instance, "B", nullptr).value.uint8, 2);
        ASSERT_NE(properties, nullptr);
        std::vector<std::string>& list = lists.emplace_back();
        // The array of names ends with a null pointer, so an empty list is an array whose first
        // element is null, not a null array.
        for (; *properties; ++properties) {
            list.emplace_back(*properties);
        }
    };
    NamedValues values;
    values.set("A", {CMPI_uint8, std::uint64_t{1}});
    values.set("B", {CMPI_uint8, std::uint64_t{2}});
    // No list and an empty list are different: the first is passed on as the names of all given
    // values, A and B, the second as no names at all.
    for (const PropertyList& properties :
         {PropertyList(), PropertyList({"B"}), PropertyList(std::vector<std::string>())}) {
        manager->request({.operation = Operation::ModifyInstance,
                          .path = {"lab", "Box"},
                          .properties = properties,
                          .values = values},
                         {});
    }
    EXPECT_THAT(lists, ElementsAre(ElementsAre("A", "B"), ElementsAre("B"), IsEmpty()));
}

TEST_F(ObjectManagerTest, AnUpCallReachesAnotherProviderWithoutTheHost) {
    start({{"Caller", "P", "method"}, {"Callee", "Q", "method"}});
    // Serves both providers and tells them apart by the class in the path. The call for Callee
    // returns directly, which ends the nesting. In both calls the path must have no host, although
    // the inner one is sent with "somehost".
    Probe::method = [](const CMPIBroker* broker, auto* context, auto* result, const CMPIObjectPath* path) {
        EXPECT_EQ(contentsOf(path).host, "");
        if (contentsOf(path).className == "Callee") {
            return returnZero(broker, context, result, path);
        }
        const CMPIObjectPath* callee = make<CMPIObjectPath>({"lab", "Callee", {}, "somehost"});
        const CMPIData data = broker->bft->invokeMethod(broker, context, callee, "Inner", make<CMPIArgs>({}),
                                                        make<CMPIArgs>({}), nullptr);
        // P passes on the zero that it got from Q, so the outer request succeeds only if the inner
        // one delivered a value.
        result->ft->returnData(result, &data.value, data.type);
    };
    EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "Caller"}), CMPI_RC_OK);
    EXPECT_THAT(takeCalls(), ElementsAre("P creates methods", "P Try", "Q creates methods", "Q Inner"));
}

// The same method call is made in four states: before activation, with active filters only, with
// indications enabled, and after unsubscribing. Only the third lets P deliver.
TEST_F(ObjectManagerTest, AProviderDeliversWhileItsIndicationsAreEnabledAndOnlyThoseThatItIsRegisteredFor) {
    start({{"Box", "P", "instance"}, {"Own", "P", "indication"}, {"Foreign", "Q", "indication"}});
    std::vector<CMPIrc> own;
    Probe::method = [&own](const CMPIBroker* broker, auto* context, auto* result, auto* path) {
        const auto deliver = [&](const char* nameSpace, const char* className) {
            const CMPIInstance* indication = make<CMPIInstance>({{nameSpace, className}});
            return broker->bft->deliverIndication(broker, context, nameSpace, indication).rc;
        };
        own.push_back(deliver("lab", "Own"));
        // These three fail in every state, also while indications are enabled: a namespace in
        // which Own is not registered, a class of another provider, and a class registered for
        // instances only.
        EXPECT_EQ(deliver("other", "Own"), CMPI_RC_ERR_FAILED);
        EXPECT_EQ(deliver("lab", "Foreign"), CMPI_RC_ERR_FAILED);
        EXPECT_EQ(deliver("lab", "Box"), CMPI_RC_ERR_FAILED);

        // A class registered as an indication counts as a CIM_Indication, and every class as
        // itself, in any case of letters.
        EXPECT_TRUE(broker->eft->classPathIsA(broker, make<CMPIObjectPath>({"lab", "Own"}), "cim_indication", nullptr));
        EXPECT_TRUE(broker->eft->classPathIsA(broker, path, "BOX", nullptr));
        EXPECT_FALSE(broker->eft->classPathIsA(broker, path, "CIM_Indication", nullptr));
        returnZero(broker, context, result, path);
    };
    const auto tryDelivering = [this] { EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "Box"}), CMPI_RC_OK); };
    tryDelivering();
    // As an object manager that starts with a saved subscription.
    manager->activateFilters();
    // Filters are active but indications are not enabled yet, so this delivery still has to fail.
    tryDelivering();
    manager->enableIndications();
    tryDelivering();
    manager->unsubscribe();
    tryDelivering();
    EXPECT_THAT(own, ElementsAre(CMPI_RC_ERR_FAILED, CMPI_RC_ERR_FAILED, CMPI_RC_OK, CMPI_RC_ERR_FAILED));
    EXPECT_THAT(delivered, ElementsAre("Own"));
    // Activation loads the indication interfaces of both providers, in keeping with a separate,
    // later call to enable them.
    EXPECT_THAT(takeCalls(), ElementsAre("P creates methods", "P Try", "P creates indications", "P activate",
                                         "Q creates indications", "Q activate", "P Try", "P enable", "Q enable",
                                         "P Try", "P deactivate", "P disable", "Q deactivate", "Q disable", "P Try"));
}

TEST_F(ObjectManagerTest, ADeliveryWithAContextWithoutEntriesEndsTheProcess) {
    // With this style the child process runs the test binary anew up to the death test and does
    // not just continue from a fork, which matters in tests that use threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            start({{"Box", "P", "instance"}, {"Own", "P", "indication"}});
            manager->subscribe();
            Probe::method = [](const CMPIBroker* broker, auto...) {
                // Indications are enabled and Own is registered for P, so the missing context
                // entries are the only reason left for the process to end.
                broker->bft->deliverIndication(broker, make<CMPIContext>({}), "lab",
                                               make<CMPIInstance>({{"lab", "Own"}}));
            };
            statusOf(Operation::InvokeMethod, {"lab", "Box"});
        },
        "deliverIndication with a context without entries");
}

// P's threads are attached during a normal call but held back until the manager is already
// stopping. The up-calls they make then must be answered with an error and must not hang or be
// carried out.
TEST_F(ObjectManagerTest, FromTheStopOnUpCallsAndDeliveriesFailAtOnce) {
    start({{"Box", "P", "instance"}, {"Own", "P", "indication"}});
    manager->activateFilters();
    manager->enableIndications();
    std::promise<void> stopped;
    const std::shared_future<void> released = stopped.get_future().share();
    std::vector<std::future<std::string>> answers;
    Probe::method = [&](const CMPIBroker* broker, const CMPIContext* context, auto* result, auto* path) {
        for (const UpCall upCall : kUpCalls) {
            answers.push_back(callLater(broker, context, upCall, released));
        }
        returnZero(broker, context, result, path);
    };
    EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "Box"}), CMPI_RC_OK);
    // A cleanup comes after the stop: the calls are made then, and answered before it returns.
    std::vector<std::string> got;
    // Runs inside manager.reset(). It waits for all the answers before it returns, because an
    // up-call begun after the last cleanup would end the host.
    Probe::cleanup = [&](const std::string&) {
        // Once, in the first of P's cleanups.
        if (!got.empty()) {
            // P has a method and an indication interface and so two cleanups; setting the promise
            // a second time would throw.
            return;
        }
        stopped.set_value();
        for (std::future<std::string>& answer : answers) {
            // The wait is bounded, so a call that hangs shows up as "no answer" and does not block
            // the test.
            got.push_back(answer.wait_for(kLongEnough) == std::future_status::ready ? answer.get() : "no answer");
        }
    };
    takeCalls();

    manager.reset();
    EXPECT_THAT(got, ElementsAre("1 the object manager is stopping", "1 the object manager is stopping",
                                 "1 the object manager is stopping"));
    // The method interface is ended first although the indication interface was created first, so
    // the order is not that of creation.
    EXPECT_THAT(takeCalls(), ElementsAre("P end methods", "P end indications"));
    EXPECT_THAT(delivered, IsEmpty());
}

// Differs from the test before in when the threads are released: after reset() has returned, not
// during a cleanup. By then there is no manager to answer, and the host must end with a message
// that names the provider.
TEST_F(ObjectManagerTest, AnUpCallThatAProviderThreadBeginsAfterTheEndEndsTheHost) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const UpCall upCall : kUpCalls) {
        // One child process for each kind of up-call, as the first one ends its process. If the
        // host survived, the wait at the end of the block would run out and the death test would
        // fail.
        EXPECT_DEATH(
            {
                start({{"Box", "P", "instance"}, {"Own", "P", "indication"}});
                manager->activateFilters();
                manager->enableIndications();
                std::promise<void> ended;
                const std::shared_future<void> released = ended.get_future().share();
                std::future<std::string> answer;
                Probe::method = [&](const CMPIBroker* broker, const CMPIContext* context, auto* result, auto* path) {
                    answer = callLater(broker, context, upCall, released);
                    returnZero(broker, context, result, path);
                };
                statusOf(Operation::InvokeMethod, {"lab", "Box"});
                manager.reset();
                // The thread was attached while the manager served, and calls only now.
                ended.set_value();
                answer.wait_for(kLongEnough);
            },
            "vkr-host: an up-call of P began after its terminating cleanup had returned");
    }
}

TEST_F(ObjectManagerTest, ACallThatIsStillBeingAnsweredAfterTheCleanupsEndsTheHost) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            start({{"Box", "P", "instance"}, {"Own", "P", "indication"}});
            manager->activateFilters();
            manager->enableIndications();
            // A delivery that began before the stop, and that the manager is still answering at the end.
            std::promise<void> entered;
            std::promise<void> neverSet;
            const std::future<void> never = neverSet.get_future();
            onIndication = [&](const Instance&) {
                // Tells the test that the delivery is under way. Without this the manager might
                // stop first, and the delivery would be refused instead of being caught in the
                // middle.
                entered.set_value();
                // Nothing sets this promise, so the delivery stays open until the process ends.
                never.wait();
            };
            Probe::method = [](const CMPIBroker* broker, const CMPIContext* context, auto* result, auto* path) {
                // Without a future to wait for, the thread delivers at once, while the manager
                // still serves.
                callLater(broker, context, kDeliver);
                returnZero(broker, context, result, path);
            };
            statusOf(Operation::InvokeMethod, {"lab", "Box"});
            entered.get_future().wait_for(kLongEnough);
            manager.reset();
        },
        "vkr-host: an up-call of P was still under way after its terminating cleanup had returned");
}

TEST_F(ObjectManagerTest, TheEndRunsTheProvidersCleanupsAtOnce) {
    start({{"A", "P", "method"}, {"B", "Q", "method"}, {"C", "R", "method"}});
    // Creates the method interface of all three providers, so that each has exactly one cleanup.
    manager->work();
    takeCalls();
    constexpr auto kCleanupTime = std::chrono::seconds(1);
    std::mutex mutex;
    std::condition_variable begun;
    int cleanups = 0;
    std::vector<bool> overlapped;
    // Each waits, within its time, until all three have begun: only cleanups that overlap all see that.
    Probe::cleanup = [&](const std::string&) {
        // Taken before the lock, so that waiting for the mutex counts towards this cleanup's
        // second.
        const auto end = std::chrono::steady_clock::now() + kCleanupTime;
        std::unique_lock lock(mutex);
        ++cleanups;
        begun.notify_all();
        // The wait gives up the mutex and holds it again when it returns, so the results are added
        // one at a time. Cleanups run one after another would leave the first two with false.
        overlapped.push_back(begun.wait_until(lock, end, [&] { return cleanups == 3; }));
        lock.unlock();
        // Each cleanup lasts its full second even if the others are seen early, which gives the
        // time check below its meaning.
        std::this_thread::sleep_until(end);
    };

    const auto before = std::chrono::steady_clock::now();
    manager.reset();
    // Three cleanups in a row would take at least 3 s and overlapping ones take about 1 s, so 2.5
    // s tells them apart with room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(2500));
    EXPECT_THAT(overlapped, ElementsAre(true, true, true));
    EXPECT_THAT(takeCalls(), testing::UnorderedElementsAre("P end methods", "Q end methods", "R end methods"));
}

// Missing has no library, and Refused has one whose factory returns null. Neither may keep Sound
// from working.
TEST_F(ObjectManagerTest, AProviderThatCannotBeLoadedFailsItsOwnClassesOnlyAndIsReportedOnce) {
    start({{"A", "Missing", "method", "lab", "Nowhere"}, {"B", "Refused", "method"}, {"C", "Sound", "method"}});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "A"}), CMPI_RC_ERR_FAILED);
        EXPECT_EQ(statusOf(Operation::InvokeMethod, {"lab", "B"}), CMPI_RC_ERR_FAILED);
    }
    // work() still throws because of the two, but only after Sound has had its turn, as the log
    // shows.
    EXPECT_THROW(manager->work(), CimError);
    // Refused is asked for its interface once, although two requests and work() needed it: the
    // failure is remembered and not tried again.
    EXPECT_THAT(takeCalls(), ElementsAre("Refused creates methods", "Sound creates methods", "Sound PerformWork"));
    EXPECT_THAT(failures, ElementsAre(HasSubstr("provider Missing cannot be loaded: " + std::string(PROBE_DIR) +
                                                "/libNowhere.so"),
                                      "provider Refused cannot be loaded: _Generic_Create_MethodMI returned nothing"));
}

} // namespace
} // namespace VkrHost
