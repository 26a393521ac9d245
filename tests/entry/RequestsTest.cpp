// Every command of the host, through the C interface, against the testbed plug-in.
#include "HostDriver.h"

#include <chrono>

namespace VkrTest {
namespace {

using namespace testing;

const std::string kOuter = makePath("Lab_Box", {{"Tag", "outer"}});
const std::string kInner = makePath("Lab_Box", {{"Tag", R"(in "ner\)"}});
const std::string kLost = makePath("Lab_Box", {{"Tag", "lost"}});
const std::string kStarter = makePath("Lab_AutoStart", {{"ProviderName", "Lab"}});
const std::string kNobody = makePath("Lab_AutoStart", {{"ProviderName", "Nobody"}});
const std::string kHolds = makePath("Lab_Holds", {{"Inner", kInner}, {"Outer", kOuter}});
const std::string kNear = makePath("Lab_Near", {{"Box", kOuter}, {"Neighbour", kInner}});

Host testbed(std::map<std::string, std::string> variables = {}) {
    return Host(Machine::bare(), {.variables = std::move(variables), .prefix = "testbed"});
}

TEST(Requests, InstancesAreEnumeratedByClassAndNamespaceAndGotByPath) {
    Host host = testbed();
    EXPECT_THAT(host.ein("lab_box"), ElementsAre(kOuter, kInner));
    EXPECT_THAT(host.ein("root/other:Lab_Box"), ElementsAre(R"(root/other:Lab_Box.Tag="apart")"));
    EXPECT_THAT(host.ei("Lab_Box"), ElementsAre(host.gi(kOuter), host.gi(kInner)));
    EXPECT_THAT(host.gi(R"(LAB_BOX.tag="outer")"), PropertiesAre({
                                                       {"Tag", "string", "outer"},
                                                       {"Open", "boolean", false},
                                                       {"Size", "uint64", UINT64_MAX},
                                                       {"Tilt", "sint32", -3},
                                                       {"Made", "datetime", "20231114221320.000000+000"},
                                                       {"States", "uint16[]", {2, 3}},
                                                       {"Notes", "string[]", {"bad \uFFFD byte", nullptr}},
                                                   }));
    EXPECT_THAT(host.gi(makePath("Lab_Holds", {{"Outer", kOuter}, {"Inner", kInner}})),
                PropertiesAre({{"Inner", "ref", kInner}, {"Outer", "ref", kOuter}}));
    EXPECT_THAT(only(host.ei("Lab_AutoStart")), PropertiesAre({
                                                    {"ProviderName", "string", "Lab"},
                                                    {"WorkerMethodNameSpace", "string", "root/qnv"},
                                                    {"WorkerPollInterval", "uint16", 30},
                                                    {"WorkerPollIntervalStagger", "uint16", 2},
                                                    {"ProviderStartedHostname", "string", kHostName},
                                                }));
    for (const std::string& missing : {kLost, kNobody, std::string("Lab_Box"), std::string(R"(Lab_Box.Tag="apart")")}) {
        EXPECT_EQ(host.send({"gi", missing}).status, 6) << missing;
    }
}

TEST(Requests, ThePropertyListCoversEveryKindOfAnswerAndKeepsTheKeys) {
    Host host = testbed();
    EXPECT_THAT(host.gi(kOuter, {"--properties", "tilt,Open,Unknown"}).names(), ElementsAre("Tag", "Open", "Tilt"));
    const Instances boxes = host.ei("Lab_Box", {"--properties", ""});
    EXPECT_THAT(pathsOf(boxes), ElementsAre(kOuter, kInner));
    EXPECT_THAT(boxes, ElementsAre(PropertiesAre({{"Tag", "string", "outer"}}),
                                   PropertiesAre({{"Tag", "string", R"(in "ner\)"}})));
    EXPECT_THAT(only(host.ri(kOuter, {"--role", "Outer", "--properties", "Inner"})).names(),
                ElementsAre("Inner", "Outer"));
    const Instances associated = host.ai(kInner, {"--properties", "Tag,WorkerPollInterval"});
    EXPECT_THAT(associated,
                ElementsAre(PropertiesAre({{"Tag", "string", "outer"}}),
                            PropertiesAre({{"ProviderName", "string", "Lab"}, {"WorkerPollInterval", "uint16", 30}})));
}

TEST(Requests, AssociatorsComeOnceAndHonourAllFourFilters) {
    Host host = testbed();
    const struct {
        std::string source;
        Words filter;
        Paths expected;
    } cases[] = {
        {kOuter, {}, {kInner}},
        {kInner, {"--assoc-class", "lab_holds"}, {kOuter}},
        {kOuter, {"--assoc-class", "Lab_StartedBy"}, {}},
        {kOuter, {"--result-class", "Lab_AutoStart"}, {}},
        {kInner, {"--role", "Neighbour"}, {kOuter}},
        {kInner, {"--role", "Outer"}, {}},
        {kInner, {"--result-role", "outer"}, {kOuter}},
        {kInner, {"--role", "Inner", "--result-role", "Box"}, {}},
        {kStarter, {}, {kInner}},
        {makePath("Lab_Box", {{"Tag", "unknown"}}), {}, {}},
    };
    for (const auto& [source, filter, expected] : cases) {
        SCOPED_TRACE(source + ' ' + PrintToString(filter));
        EXPECT_EQ(host.ain(source, filter), expected);
        EXPECT_EQ(pathsOf(host.ai(source, filter)), expected);
    }
}

TEST(Requests, AnAssociatorOutsideTheCollectionIsFetchedThroughTheBrokerOrLeftOut) {
    Host host = testbed();
    EXPECT_THAT(host.ain(kInner), ElementsAre(kOuter, kStarter, kNobody, kLost));
    EXPECT_THAT(host.ai(kInner), ElementsAre(host.gi(kOuter), host.gi(kStarter)));
}

TEST(Requests, ReferencesHonourTheirFilters) {
    Host host = testbed();
    EXPECT_THAT(host.rin(kOuter), ElementsAre(kHolds, kNear));
    EXPECT_THAT(host.rin(kOuter, {"--result-class", "Lab_Near"}), ElementsAre(kNear));
    EXPECT_THAT(host.rin(kInner, {"--role", "Inner"}), ElementsAre(kHolds));
    EXPECT_THAT(host.ri(kInner, {"--role", "Neighbour"}), ElementsAre(host.gi(kNear)));
}

TEST(Requests, MethodsAndModificationsGetTheirValuesAndEveryExceptionBecomesAStatus) {
    Host host = testbed();
    EXPECT_EQ(host.cm("Lab_Box", "double", {"number:uint32=21"}), 42);
    host.mi(kInner, {"Open:boolean=true"});
    EXPECT_EQ(valuesOf(host.ei("Lab_Box"), "Open"), Value({false, true}));

    const struct {
        Words command;
        int status;
        const char* message;
    } cases[] = {
        {{"cm", kOuter, "Double"}, 6, "Number"},
        {{"cm", kOuter, "Double", "Number:uint16=21"}, 13, "type"},
        {{"mi", kOuter, "Tilt:sint32=1"}, 12, "Open"},
        {{"cm", kOuter, "Fail", "Kind:string=status"}, 100, "as asked"},
        {{"cm", kOuter, "Fail", "Kind:string=exception"}, 1, "as asked"},
        {{"cm", kOuter, "Fail", "Kind:string=other"}, 1, "unknown exception"},
    };
    for (const auto& [command, status, message] : cases) {
        const Reply reply = host.send(command);
        EXPECT_EQ(reply.status, status) << PrintToString(command);
        EXPECT_THAT(reply.message, HasSubstr(message));
    }
}

TEST(Requests, WorkDeliversWhileSubscribedAndTheEndReachesTheProviderOnce) {
    Host host = testbed({{"VKR_LOG_LEVEL", "info"}});
    EXPECT_THAT(host.work(), IsEmpty());
    host.subscribe();
    const Instance first = only(host.work());
    EXPECT_THAT(first, HasValues({{"EventID", "100"}, {"PerceivedSeverity", 2}, {"SystemName", kHostName}}));
    EXPECT_NE(only(host.work())["IndicationIdentifier"], first["IndicationIdentifier"]);
    host.unsubscribe();
    EXPECT_THAT(host.work(), IsEmpty());
    EXPECT_THAT(host.finish().indications, IsEmpty());
    // The testbed sends an event from its cleanup, which a stopping object manager would not take.
    const std::string log = host.log();
    const std::string stop = "event 2 not sent: the object manager is stopping";
    EXPECT_THAT(log, HasSubstr(stop));
    EXPECT_EQ(log.find(stop), log.rfind(stop));
}

TEST(Requests, TheTimerGoesOnAfterAFailedRunAndEndsWithTheHost) {
    Host host = testbed({{"VKR_POLL_UNIT_MS", "1"}, {"LAB_FAIL_FIRST_RUN", "exception"}});
    host.watch();
    EXPECT_EQ(host.nextIndication()["EventID"], "100");
    EXPECT_EQ(host.nextIndication()["EventID"], "100");
    const auto stop = std::chrono::steady_clock::now();
    EXPECT_EQ(host.finish().exitStatus, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - stop, std::chrono::seconds(10));
    EXPECT_THAT(host.log(), HasSubstr("error: Lab: PerformWork failed: CMPI status 1: as asked"));
}

TEST(Requests, TheHostEndsCleanlyWhileARunGoesOnDeliveringAndLeavesItsThreadBehind) {
    Host host = testbed({{"VKR_POLL_UNIT_MS", "1"}, {"LAB_ENDLESS_RUN", "1"}, {"VKR_LOG_LEVEL", "warn"}});
    host.watch();
    EXPECT_EQ(host.nextIndication()["EventID"], "100");
    const auto stop = std::chrono::steady_clock::now();
    EXPECT_EQ(host.finish().exitStatus, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - stop, std::chrono::seconds(10));
    EXPECT_THAT(host.log(), HasSubstr("the worker is still waiting for the object manager"));
}

TEST(Requests, AProviderThatCannotBeBuiltIsLoggedAndFailsItsRequests) {
    const std::pair<const char*, const char*> cases[] = {
        {"status", "CmpiStatus exception: CMPI status 100: as asked"},
        {"exception", "std::exception: as asked"},
        {"other", "unknown exception"},
    };
    for (const auto& [kind, logged] : cases) {
        Host host = testbed({{"LAB_FAIL_CONSTRUCTION", kind}});
        EXPECT_EQ(host.send({"ei", "Lab_Box"}).status, 1);
        EXPECT_THAT(host.log(), HasSubstr(std::string("_Generic_Create_InstanceMI: Lab constructor threw ") + logged));
    }
}

TEST(Requests, TheLogShowsOperationsAndDurationsOnlyWhenAskedTo) {
    const auto logOf = [](std::map<std::string, std::string> variables) {
        Host host = testbed(std::move(variables));
        host.send({"cm", kOuter, "Fail\rerror: forged", "Kind:string=status"});
        return host.log();
    };
    EXPECT_EQ(logOf({{"VKR_PERFMON", "1"}}), "");
    EXPECT_THAT(logOf({{"VKR_LOG_LEVEL", "info"}}),
                AllOf(HasSubstr("info: Lab:Lab_Holds: cxtor()\n"), HasSubstr("invokeMethod(Fail error: forged)\n"),
                      Not(HasSubstr("took"))));
    EXPECT_THAT(logOf({{"VKR_LOG_LEVEL", "info"}, {"VKR_PERFMON", "1"}}), ContainsRegex(R"(forged\) took [0-9.]+ ms)"));
}

} // namespace
} // namespace VkrTest
