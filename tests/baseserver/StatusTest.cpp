// PostStatus, and the consolidated status that follows from it.
#include "BaseServerFixture.h"
#include "Occurrences.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VkrTest {
namespace {

using testing::HasSubstr;
using testing::Not;

// The expected arrays list the system first, then this class, then the storage class, whichever of
// them posted first.
const std::string kProcessors = "VKR_MPCollection";
const std::string kStorage = "VKR_VXStorageSpecificCollection";

// The name of the status value is appended to this text, as in "Degraded". A status of 2 gives
// just "OK", without it.
const std::string kTrouble =
    "One or more of the subsystems that make up this computer system have an Operational status value of ";

TEST(ConsolidatedStatus, ListsTheLastStatusOfEachClassUnderItsOwnName) {
    Host host(Machine::bare(), verbose());
    // Storage posts first but is listed last. Its second post, in lower case, has to update the
    // same entry and not add another, and the entry keeps its proper spelling. Processors end at 2
    // because a later post replaces an earlier one, so the worst of 2 and 3 gives the system a 3.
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
    // Counts how often the base server has taken over a status of this class, whatever its value.
    const auto taken = [&host](const std::string& className) {
        return occurrences(host.log(), "Received status update from " + className + " -> ");
    };

    // Three runs with unchanged hardware: the worker may post in the first one only, and the base
    // server takes each status once.
    host.work();
    host.work();
    host.work();
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {2, 2, 2}}}));
    EXPECT_EQ(occurrences(host.log(), "Posted the status 2 of " + kStorage + "\n"), 1);
    EXPECT_EQ(taken(kStorage), 1);
    EXPECT_EQ(taken(kProcessors), 1);

    // One degraded drive changes the storage status from 2 to 3. The processors' status stays the
    // same, so their count must remain at 1.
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
    // Makes sure that a bad status was on show before the restart; without it the check that
    // follows would prove nothing.
    ASSERT_THAT(host.gi(kSystem),
                HasValues({{"OperationalStatus", {3, 2, 3}},
                           {"OperationalStatusClassNames", {"VKR_ComputerSystem", kProcessors, kStorage}}}));

    // The posters of the old run have ended, so their entries no longer count and the system shows
    // only its own 2. The next work() lets the new posters report the drive again.
    host.restart();
    EXPECT_THAT(host.gi(kSystem),
                HasValues({{"OperationalStatus", {2}}, {"OperationalStatusClassNames", {"VKR_ComputerSystem"}}}));
    host.work();
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {3, 2, 3}}}));
}

// Builds a board entry as lines of key=value. Its pid belongs to a running process, so a test that
// expects the entry to be ignored must give another reason for that.
std::string liveEntry(const std::string& className, int status) {
    // This test's own process stands for the poster.
    return "class=" + className + "\nstatus=" + std::to_string(status) + "\npid=" + std::to_string(::getpid()) +
           "\nstarted=\n";
}

// As when the base server is loaded anew while the others run, which is how the storage agent of OpenPegasus finds it.
// Whatever the route of the first request, it shows what the board holds.
TEST(StatusPosting, ABaseServerThatStartsWhileAPosterRunsTakesItsStatusAtOnce) {
    Sandbox sandbox(Machine::bare());
    // The entry has to lie on the board before the host starts, as this is about what a new base
    // server finds there.
    sandbox.writeBoardEntry(kProcessors, liveEntry(kProcessors, 6));
    Host host(std::move(sandbox));
    const auto shown = HasValues(
        {{"OperationalStatus", {6, 6}}, {"OperationalStatusClassNames", {"VKR_ComputerSystem", kProcessors}}});
    // The first request reaches the system through an association and not directly. With the order
    // reversed, the direct request could load the board first and hide a route that does not read
    // it.
    EXPECT_THAT(only(host.ai(firmwarePath(1))), shown);
    EXPECT_THAT(host.gi(kSystem), shown);
}

// The poster stands behind its entry while it runs; a client's word for the same class is not the hardware's.
TEST(StatusPosting, AStatusThatAClientPostsGivesWayToThatOfAPosterThatRuns) {
    Host host(Machine::bare());
    host.work();
    const Instance before = host.gi(kSystem);
    // Without a status from a running poster there would be nothing for the client's 6 to give way
    // to.
    ASSERT_THAT(before["OperationalStatusClassNames"].elements(), testing::Contains(kProcessors));

    postStatus(host, kProcessors, 6);
    // The poster's status has not changed, so it has no reason to post again; its value must come
    // back all the same, and on both routes.
    host.work();
    host.work();
    EXPECT_EQ(host.gi(kSystem)["OperationalStatus"], before["OperationalStatus"]);
    EXPECT_EQ(only(host.ai(firmwarePath(1)))["OperationalStatus"], before["OperationalStatus"]);
}

// Both managers start a provider that has ended again, and it posts anew; until then its last status stands.
TEST(StatusPosting, ARunningBaseServerKeepsTheLastStatusOfAPosterThatHasEnded) {
    Host host(Machine::bare());
    // This entry names a living poster, so its 6 is taken and becomes the status that has to last.
    host.writeBoardEntry(kStorage, liveEntry(kStorage, 6));
    ASSERT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {6, 6}}}));

    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    // The child must be collected as well as ended: until then its pid still exists as a zombie
    // and could pass for a running poster.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    // The entry is well formed and differs from the one before only in its status and its poster.
    // The 2 must not be taken, so 6 stays.
    host.writeBoardEntry(kStorage, "class=" + kStorage + "\nstatus=2\npid=" + std::to_string(ended) + "\nstarted=\n");
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {6, 6}}}));
}

TEST(StatusPosting, ABoardEntryThatIsNoStatusIsLoggedOnceAndShowsNothing) {
    Sandbox sandbox(Machine::bare(), verbose());
    // 70000 does not fit a uint16 status, whose largest value is 65535. The poster is alive, so
    // the number alone makes the entry invalid.
    const std::filesystem::path entry = sandbox.writeBoardEntry(kProcessors, liveEntry(kProcessors, 70000));
    // Opened, it would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo((entry.parent_path() / kStorage).c_str(), 0600), 0);
    Host host(std::move(sandbox));
    // Asks twice, because both entries are met at each request while the log may name each of them
    // only once.
    host.gi(kSystem);
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatusClassNames", {"VKR_ComputerSystem"}}}));
    EXPECT_EQ(occurrences(host.log(), "The status board's entry " + kProcessors + " is not taken: it is no status\n"),
              1);
    EXPECT_EQ(occurrences(host.log(), "The status board's entry " + kStorage + " is not taken: cannot trust " +
                                          (entry.parent_path() / kStorage).string() + ": it is no regular file\n"),
              1);
}

// A state directory that other local users may write to, as a shared one of mode 1777 is.
TEST(StatusPosting, ABoardThatAnotherUserCouldHaveWrittenShowsNothingAndIsLoggedOnce) {
    Sandbox sandbox(Machine::bare());
    const std::filesystem::path entry = sandbox.writeBoardEntry(kStorage, liveEntry(kStorage, 6));
    // The entry itself is valid and its poster runs. Only the directory's mode, now open to
    // everyone, can keep the 6 from showing.
    std::filesystem::permissions(entry.parent_path(), std::filesystem::perms::all);
    Host host(std::move(sandbox));
    host.gi(kSystem);
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {2}}}));
    EXPECT_EQ(occurrences(host.log(), "error: VKRBaseServer: The directory " + entry.parent_path().string() +
                                          " is not used: cannot trust " + entry.parent_path().string() +
                                          ": other users than its owner may write to it\n"),
              1);
}

// The board is read at every request for the computer system: what else lies there must cost nothing.
TEST(StatusPosting, OnlyTheEntriesOfTheClassesThatPostAreRead) {
    Sandbox sandbox(Machine::bare());
    // Each stray entry is valid, names a running process and carries a 6. If even one were taken,
    // the system would no longer show 2.
    for (int number = 0; number < 500; ++number) {
        const std::string stray = "VKR_Stray" + std::to_string(number);
        sandbox.writeBoardEntry(stray, liveEntry(stray, 6));
    }
    Host host(std::move(sandbox));
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {2}}}));
    EXPECT_THAT(host.log(), Not(HasSubstr("VKR_Stray")));
}

TEST(ConsolidatedStatus, IsTheFoldedWorst) {
    // The system's own value is folded to a few statuses, while the classes keep what they posted:
    // 3 and 7 are shown as {6, 3, 7}. 10 counts as Degraded. 0 and 65535 both outrank 2 and give
    // "Unknown" in the description, with health 0 but the status "Degraded".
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
    // All cases share one host, and a status lasts until the next post of its class. Each case
    // therefore posts both classes before it looks.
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
    // HealthState must follow the posted 6 even when the statuses it derives from are not among
    // the requested properties.
    EXPECT_THAT(host.gi(kSystem, {"--properties", "HealthState"}),
                HasValues({{"HealthState", 20}, {"Status", kAbsent}}));

    // Through this association the posted statuses are not expected: Status is "OK" despite the 6,
    // and the list of class names is absent.
    EXPECT_THAT(only(host.ai(kSystem, {"--assoc-class", "VKR_ComputerSystemPackage"})),
                HasValues({{"Status", "OK"}, {"OperationalStatusClassNames", kAbsent}}));
}

TEST(PostStatus, RejectsBadArgumentsAndChangesNothing) {
    const std::string unreadable = "error: VKRBaseServer: Error fetching ";
    const std::string stranger = "error: VKRBaseServer: PostStatus for a class that posts no status: ";
    // ClassName is checked before Status, so an unknown class without a status is still blamed on
    // ClassName. Names must match in full: one that lacks its last letter is refused, and so is
    // the computer system's own class. Status has to be a uint16; a uint32 with the same value
    // fails.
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
    // A valid call sets the status 3 that the rejected ones must leave alone. It also shows that
    // the method's name may be in lower case, that the order of arguments is free and that an
    // unknown argument is ignored.
    EXPECT_EQ(host.cm("VKR_ComputerSystem", "poststatus",
                      {"Other:uint8=1", "Status:uint16=3", "ClassName:string=" + kProcessors}),
              0);

    for (const auto& [arguments, culprit, logged] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // Only what is logged from here on belongs to this case.
        const std::size_t logStart = host.log().size();
        const Reply reply = callSystem(host, "PostStatus", arguments);
        EXPECT_EQ(reply.status, 4);
        EXPECT_EQ(reply.message, culprit);
        EXPECT_THAT(host.log().substr(logStart), HasSubstr(logged));
    }
    // Still the 3 from the valid call, although several rejected calls carried a 6, and no refused
    // class is listed.
    EXPECT_THAT(host.gi(kSystem), HasValues({{"OperationalStatus", {3, 3}},
                                             {"OperationalStatusClassNames", {"VKR_ComputerSystem", kProcessors}}}));
}

TEST(PostStatus, CreatesNoInstancesAsThatWouldCallTheBroker) {
    Host host(Machine::bare(), verbose());
    const std::string creation = "VKRBaseServer: _cmpiManagedInstanceFactory";
    postStatus(host, kProcessors, 3);
    // Has to be checked before any other request, since the worker's run below does create
    // instances and logs it.
    EXPECT_THAT(host.log(), Not(HasSubstr(creation)));

    performWork(host);
    EXPECT_THAT(host.log(), HasSubstr(creation));
    // The status posted before the instances existed has been kept and shows once they do.
    EXPECT_EQ(host.gi(kSystem)["Status"], "Degraded");
}

TEST(BaseServerMethods, AnswerAnUnknownNameWithMethodNotFound) {
    Host host(Machine::bare());
    const Reply reply = callSystem(host, "Reboot", {});
    // 17 is CIM's code for a method that was not found; bad arguments give 4 instead.
    EXPECT_EQ(reply.status, 17);
    EXPECT_EQ(reply.message, "");
}

} // namespace
} // namespace VkrTest
