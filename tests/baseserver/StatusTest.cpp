// PostStatus, and the consolidated status that follows from it.
#include "BaseServerFixture.h"
#include "Occurrences.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace VkrTest {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kProcessors = "VKR_MPCollection";
const std::string kStorage = "VKR_VXStorageSpecificCollection";

const std::string kTrouble =
    "One or more of the subsystems that make up this computer system have an Operational status value of ";

TEST(ConsolidatedStatus, ListsTheLastStatusOfEachClassUnderItsOwnName) {
    Host host(Machine::bare(), verbose());
    postStatus(host, kStorage, 2);
    postStatus(host, kProcessors, 6);
    postStatus(host, "vkr_vxstoragespecificcollection", 3);
    postStatus(host, kProcessors, 2);

    EXPECT_THAT(host.gi(kSystem),
                HasValues({{"OperationalStatus", {3, 2, 3}},
                           {"OperationalStatusClassNames", {"VKR_ComputerSystem", kProcessors, kStorage}},
                           {"StatusDescriptions", {kTrouble + "Degraded", "OK", "Degraded"}}}));
    EXPECT_THAT(host.log(), HasSubstr("info: VKRBaseServer: Received status update from " + kStorage + " -> 3\n"));
    EXPECT_THAT(host.log(), HasSubstr("Group status now (" + kProcessors + ", 2) (" + kStorage + ", 3) \n"));
}

// A stop can fall into any up-call, and a stopping manager may never answer it, or crash on it: so the statuses go to
// the base server through the state directory, and each only when it has changed.
TEST(StatusPosting, AWorkerLeavesOnlyAChangedStatusAndNeedsNoUpCallForIt) {
    Machine machine = Machine::bare();
    machine.addController().addEnclosure(1).addDrives(2);
    Host host(machine, verbose());
    const auto taken = [&host](const std::string& className) {
        return occurrences(host.log(), "Received status update from " + className + " -> ");
    };

    host.work();
    host.work();
    host.work();
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {2, 2, 2}}}));
    EXPECT_EQ(occurrences(host.log(), "Posted the status 2 of " + kStorage + "\n"), 1);
    EXPECT_EQ(taken(kStorage), 1);
    EXPECT_EQ(taken(kProcessors), 1);

    machine.controller().setDrive(1, {{"Status", 3}});
    host.save(machine);
    host.work();
    host.work();
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {3, 2, 3}}}));
    EXPECT_EQ(taken(kStorage), 2);
    EXPECT_EQ(taken(kProcessors), 1);
    EXPECT_THAT(host.log(), Not(HasSubstr("invokeMethod(PostStatus)")));
}

// The process that left a status may have ended with the object manager's last run, and the hardware changed since.
TEST(StatusPosting, ABaseServerThatStartsAnewTakesOnlyTheStatusesOfPostersThatStillRun) {
    Machine machine = Machine::bare();
    machine.addController().addEnclosure(1).addDrives(2);
    machine.controller().setDrive(1, {{"Status", 3}});
    Host host(machine);
    host.work();
    ASSERT_THAT(host.gi(kSystem),
                HasValues({{"OperationalStatus", {3, 2, 3}},
                           {"OperationalStatusClassNames", {"VKR_ComputerSystem", kProcessors, kStorage}}}));

    host.restart();
    EXPECT_THAT(host.gi(kSystem),
                HasValues({{"OperationalStatus", {2}}, {"OperationalStatusClassNames", {"VKR_ComputerSystem"}}}));
    host.work();
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {3, 2, 3}}}));
}

// As when the base server is loaded anew while the others run, which is how the storage agent of OpenPegasus finds it.
TEST(StatusPosting, ABaseServerThatStartsWhileAPosterRunsTakesItsStatusAtOnce) {
    Sandbox sandbox(Machine::bare());
    std::filesystem::create_directories(sandbox.stateDirectory() / "status");
    // This test's own process stands for the poster.
    std::ofstream(sandbox.stateDirectory() / "status" / kProcessors)
        << "class=" << kProcessors << "\nstatus=6\npid=" << ::getpid() << "\nstarted=\n";
    Host host(std::move(sandbox));
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {6, 6}},
                                             {"OperationalStatusClassNames", {"VKR_ComputerSystem", kProcessors}}}));
}

TEST(StatusPosting, ABoardEntryThatIsNoStatusIsLoggedOnceAndShowsNothing) {
    Sandbox sandbox(Machine::bare(), verbose());
    std::filesystem::create_directories(sandbox.stateDirectory() / "status");
    const struct {
        const char* entry;
        const char* text;
        const char* why;
    } cases[] = {
        {"VKR_MPCollection", "class=VKR_MPCollection\nstatus=70000\npid=1\nstarted=\n", "it is no status"},
        {"VKR_Scrap", "status=6\n", "it is no status"},
        {kStorage.c_str(), "class=VKR_MPCollection\nstatus=6\npid=1\nstarted=\n",
         "it holds the status of VKR_MPCollection"},
    };
    for (const auto& [entry, text, why] : cases) {
        std::ofstream(sandbox.stateDirectory() / "status" / entry) << text;
    }
    // Opened, it would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo((sandbox.stateDirectory() / "status" / "VKR_Pipe").c_str(), 0600), 0);
    // Not a name that a status can have, so not even looked at.
    std::ofstream(sandbox.stateDirectory() / "status" / "notes.txt") << "status=6\n";
    Host host(std::move(sandbox));
    host.gi(kSystem);
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatusClassNames", {"VKR_ComputerSystem"}}}));
    for (const auto& [entry, text, why] : cases) {
        EXPECT_EQ(
            occurrences(host.log(), std::string("The status board's entry ") + entry + " is not taken: " + why + "\n"),
            1)
            << entry;
    }
}

TEST(ConsolidatedStatus, IsTheFoldedWorst) {
    const struct {
        int first;
        int second;
        int worst;
        int health;
        const char* status;
        std::string description;
    } cases[] = {
        {2, 2, 2, 5, "OK", "OK"},
        {2, 3, 3, 10, "Degraded", kTrouble + "Degraded"},
        {6, 3, 6, 20, "Error", kTrouble + "Error"},
        {3, 7, 6, 20, "Error", kTrouble + "Error"},
        {10, 2, 3, 10, "Degraded", kTrouble + "Degraded"},
        {10, 6, 6, 20, "Error", kTrouble + "Error"},
        {2, 0, 0, 0, "Degraded", kTrouble + "Unknown"},
        {65535, 2, 65535, 0, "Degraded", kTrouble + "Unknown"},
    };
    Host host(Machine::bare());
    for (const auto& [first, second, worst, health, status, description] : cases) {
        postStatus(host, kProcessors, first);
        postStatus(host, kStorage, second);
        const Instance system = host.gi(kSystem);
        EXPECT_THAT(
            system,
            HasValues({{"OperationalStatus", {worst, first, second}}, {"Status", status}, {"HealthState", health}}));
        EXPECT_EQ(system["StatusDescriptions"].elements().at(0), description);
    }
}

TEST(ConsolidatedStatus, IsTheSameOnEveryRouteToTheComputerSystem) {
    Host host(Machine::bare());
    postStatus(host, kStorage, 6);
    const Instance system = host.gi(kSystem);
    ASSERT_EQ(system["Status"], "Error");

    EXPECT_EQ(only(host.ei("vkr_computersystem")), system);
    const Instance chassis = only(host.ei("VKR_ComputerSystemChassis"));
    EXPECT_EQ(only(host.ai(chassis.path)), system);
    EXPECT_EQ(only(host.ai(firmwarePath(1))), system);
    EXPECT_THAT(host.gi(kSystem, {"--properties", "HealthState"}),
                HasValues({{"HealthState", 20}, {"Status", kAbsent}}));

    EXPECT_THAT(only(host.ai(kSystem, {"--assoc-class", "VKR_ComputerSystemPackage"})),
                HasValues({{"Status", "OK"}, {"OperationalStatusClassNames", kAbsent}}));
}

TEST(PostStatus, RejectsBadArgumentsAndChangesNothing) {
    const std::string unreadable = "error: VKRBaseServer: Error fetching ";
    const std::string stranger = "error: VKRBaseServer: PostStatus for a class that posts no status: ";
    const struct {
        Words arguments;
        std::string culprit;
        std::string logged;
    } cases[] = {
        {{}, "ClassName", unreadable + "ClassName arg: "},
        {{"Status:uint16=6"}, "ClassName", unreadable + "ClassName arg: "},
        {{"ClassName:uint16=1", "Status:uint16=6"}, "ClassName", unreadable + "ClassName arg: "},
        {{"ClassName:string=Intruder", "Status:uint16=6"}, "ClassName", stranger + "Intruder\n"},
        {{"ClassName:string=Intruder"}, "ClassName", stranger + "Intruder\n"},
        {{"ClassName:string=", "Status:uint16=6"}, "ClassName", stranger + "\n"},
        {{"ClassName:string=VKR_MPCollectio", "Status:uint16=6"}, "ClassName", stranger + "VKR_MPCollectio\n"},
        {{"ClassName:string=VKR_ComputerSystem", "Status:uint16=6"}, "ClassName", stranger + "VKR_ComputerSystem\n"},
        {{"ClassName:string=" + kProcessors}, "Status", unreadable + "Status arg: "},
        {{"ClassName:string=" + kProcessors, "Status:uint32=6"}, "Status", unreadable + "Status arg: "},
        {{"ClassName:string=" + kStorage, "Status:string=6"}, "Status", unreadable + "Status arg: "},
    };
    Host host(Machine::bare());
    EXPECT_EQ(host.cm("VKR_ComputerSystem", "poststatus",
                      {"Other:uint8=1", "Status:uint16=3", "ClassName:string=" + kProcessors}),
              0);

    for (const auto& [arguments, culprit, logged] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const std::size_t logStart = host.log().size();
        const Reply reply = callSystem(host, "PostStatus", arguments);
        EXPECT_EQ(reply.status, 4);
        EXPECT_EQ(reply.message, culprit);
        EXPECT_THAT(host.log().substr(logStart), HasSubstr(logged));
    }
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {3, 3}},
                                             {"OperationalStatusClassNames", {"VKR_ComputerSystem", kProcessors}}}));
}

TEST(PostStatus, CreatesNoInstancesAsThatWouldCallTheBroker) {
    Host host(Machine::bare(), verbose());
    const std::string creation = "VKRBaseServer: _cmpiManagedInstanceFactory";
    postStatus(host, kProcessors, 3);
    EXPECT_THAT(host.log(), Not(HasSubstr(creation)));

    performWork(host);
    EXPECT_THAT(host.log(), HasSubstr(creation));
    EXPECT_EQ(host.gi(kSystem)["Status"], "Degraded");
}

TEST(BaseServerMethods, AnswerAnUnknownNameWithMethodNotFound) {
    Host host(Machine::bare());
    const Reply reply = callSystem(host, "Reboot", {});
    EXPECT_EQ(reply.status, 17);
    EXPECT_EQ(reply.message, "");
}

} // namespace
} // namespace VkrTest
