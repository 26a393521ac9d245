// The Included switches: changing them, and what is left of them at the next start.
#include "Occurrences.h"
#include "Processors.h"

namespace VkrTest {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr const char* kExclude = "Included:boolean=false";
constexpr const char* kInclude = "Included:boolean=true";

// One boolean for each processor in order, so {true, false} means that the second of two is
// excluded.
Value switches(Host& host) {
    return valuesOf(host.ei("VKR_MPMemberOfCollection"), "Included");
}

/// The second of two processors has failed, and the worker has seen it.
class MPIncluded : public Test {
protected:
    MPIncluded() { settle(); }

    // Subscribes before the worker runs, so that the events of the initial failure are used up
    // here and a test later sees only those it causes.
    void settle() {
        _host.subscribe();
        _host.work();
    }

    // Holds only after settle(), which has drained the first events. Status 6 shows that the
    // failed processor still counts.
    void expectNothingChanged() {
        EXPECT_EQ(switches(_host), Value({true, true}));
        EXPECT_EQ(groupStatus(_host), 6);
        EXPECT_EQ(eventsOfWork(_host), Value());
    }

    // Reads the switches straight after the start, before any worker has run, so they show what
    // was loaded from the files.
    Value switchesAfterRestart() {
        _host.restart();
        return switches(_host);
    }

    /// A directory in the place of its temporary file, which stops root too.
    static fs::path blockWritesOf(const fs::path& file) {
        // For VKRMPLite.store this makes a directory VKRMPLite.store.tmp, which cannot be opened
        // for writing as a file. Removing the returned path lifts the block.
        fs::path obstacle = file.string() + ".tmp";
        fs::create_directories(obstacle);
        return obstacle;
    }

    // The order of these members matters: the host is made from the machine, and both paths from
    // the host's state directory.
    Machine _machine = withNics({kNicOK, kNicFailed});
    Host _host{_machine};
    fs::path _store = _host.stateDirectory() / "VKRMPLite.store";
    fs::path _filter = _host.stateDirectory() / "MPEVFilter.store";
};

TEST_F(MPIncluded, AnExcludedProcessorLeavesTheStatusAlsoAfterAKill) {
    _host.mi(memberPath(2), {kExclude});
    // The enumeration does not recompute the status, so a 2 at this point shows that the change
    // itself did.
    EXPECT_EQ(groupStatus(_host), 2);
    EXPECT_THAT(_host.gi(kView),
                HasValues({{"MemberStatusIncluded", {true, false}}, {"MemberOperationalStatus", {2, 6}}}));

    const Instances alerts = alertsOfWork(_host);
    // The change is reported once, by two events; the second run of the workers below finds
    // nothing more to send.
    ASSERT_EQ(valuesOf(alerts, "EventID"), Value({"1", "2"}));
    EXPECT_EQ(alerts[0]["AlertingManagedElement"], kCollection);
    EXPECT_TRUE(alerts[0].has("OtherEventCategory"));
    EXPECT_THAT(alerts[0]["Description"].text(), Not(HasSubstr("(")));
    EXPECT_EQ(eventsOfWork(_host), Value());

    // A kill gives no chance to save on the way out, so the switch must have been on disk when the
    // request was answered.
    _host.kill();
    EXPECT_EQ(switchesAfterRestart(), Value({true, false}));
    EXPECT_EQ(groupStatus(_host), 6) << "all processors count until the first recomputation";
    settle();
    EXPECT_EQ(groupStatus(_host), 2);

    _host.mi(memberPath(2), {kInclude, "--properties", "Included,Ignored"});
    EXPECT_EQ(eventsOfWork(_host), Value({"1", "4"}));
    EXPECT_EQ(switchesAfterRestart(), Value({true, true}));
}

// The switch changes if there is no property list or the list names Included, in any position and
// any case. An empty list is still a list and names nothing, so the request succeeds without
// effect. A value of the wrong type is refused with 4.
TEST_F(MPIncluded, AListThatNamesIncludedAnywhereOrNoListChangesIt) {
    const struct {
        Words arguments;
        int status;
        bool changes;
    } cases[] = {
        {{kExclude}, 0, true},
        {{kExclude, "--properties", "Included"}, 0, true},
        {{kExclude, "--properties", "Collection,Included"}, 0, true},
        {{kExclude, "--properties", "Member,INCLUDED,Other"}, 0, true},
        {{kExclude, "--properties", "Collection"}, 0, false},
        {{kExclude, "--properties", ""}, 0, false},
        {{"Included:string=false"}, 4, false},
        {{"Included:string=false", "--properties", "Collection,Included"}, 4, false},
    };
    for (const auto& [arguments, status, changes] : cases) {
        SCOPED_TRACE(PrintToString(arguments));
        Words command{"mi", memberPath(2)};
        command.insert(command.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(_host.send(command).status, status);
        EXPECT_EQ(switches(_host), Value({true, !changes}));
        EXPECT_EQ(groupStatus(_host), changes ? 2 : 6);
        // Switches the processor on again, since each row expects to start with both included.
        _host.mi(memberPath(2), {kInclude});
    }
}

// The statuses are CMPI codes: 6 is not found, 7 not supported, 4 an invalid parameter. A 0 means
// that the request was accepted although it had nothing to change.
TEST_F(MPIncluded, RequestsThatChangeNothingSayWhy) {
    const std::string member = memberPath(2);
    const std::vector<std::pair<Words, int>> cases{
        {{"mi", memberPath(3), kExclude}, 6},
        {{"mi", processorPath(2), kExclude}, 7},
        {{"mi", member, "Other:boolean=false"}, 0},
        {{"mi", member, "Other:boolean=false", "--properties", "Other,Included"}, 4},
        {{"mi", member, "Included:boolean=null"}, 4},
        {{"mi", member, "Included:uint8=0"}, 4},
        {{"mi", member, kExclude, "--properties", "Member"}, 0},
        {{"mi", member, kInclude}, 0},
    };
    // With the store blocked, an attempt to write it would fail with 1, as the next test shows.
    // The rows that expect 0 therefore also prove that nothing was written, even for a switch set
    // to the value it already has.
    blockWritesOf(_store);
    for (const auto& [command, status] : cases) {
        EXPECT_EQ(_host.send(command).status, status) << PrintToString(command);
    }
    expectNothingChanged();
    EXPECT_FALSE(fs::exists(_filter));
    EXPECT_THAT(_host.log(), AllOf(HasSubstr("instance not found"), HasSubstr("::modifyInstance() exception: ")));
}

TEST_F(MPIncluded, AChangeThatCannotBeStoredIsRefusedWhole) {
    const fs::path obstacle = blockWritesOf(_store);
    const Reply reply = _host.send({"mi", memberPath(2), kExclude});
    EXPECT_EQ(reply.status, 1);
    EXPECT_THAT(reply.message, HasSubstr(_store.string()));
    expectNothingChanged();

    // The filter is written whole, so this would show a refused value that had stayed in memory.
    fs::remove(obstacle);
    // Excluding processor 1 writes the switches of both into the filter. With the store gone, the
    // restart reads them from there: {false, true} shows that the refused exclusion of processor 2
    // was dropped, where a leftover would give {false, false}.
    _host.mi(memberPath(1), {kExclude});
    fs::remove(_store);
    EXPECT_EQ(switchesAfterRestart(), Value({false, true}));
}

TEST_F(MPIncluded, StartsWithoutAStateDirectoryAndStoresAKeyThatIsAbsent) {
    fs::remove_all(_host.stateDirectory());
    // A plain file in the directory's place keeps the directory from being created, so the start
    // has to do without stored switches and the change is refused.
    writeFile(_host.stateDirectory(), "a plain file");
    _host.restart();
    settle();
    EXPECT_THAT(_host.log(), HasSubstr("cannot be saved"));
    EXPECT_EQ(_host.send({"mi", memberPath(2), kExclude}).status, 1);
    expectNothingChanged();

    fs::remove(_host.stateDirectory());
    _host.mi(memberPath(2), {kExclude});
    // Without the filter only the store can supply the switch, so it must have taken in a key that
    // it did not hold before.
    fs::remove(_filter);
    EXPECT_EQ(switchesAfterRestart(), Value({true, false}));
}

TEST_F(MPIncluded, TheStoreWinsOverAFilterThatMissedAChangeAndMendsIt) {
    // Only the filter is blocked, so the change succeeds and the store alone knows of it.
    const fs::path obstacle = blockWritesOf(_filter);
    _host.mi(memberPath(2), {kExclude});
    EXPECT_FALSE(fs::exists(_filter));
    EXPECT_EQ(switchesAfterRestart(), Value({true, false}));

    fs::remove(obstacle);
    EXPECT_EQ(switchesAfterRestart(), Value({true, false}));
    // The restart before this could write the filter again. With the store removed, {true, false}
    // can come only from the mended filter.
    fs::remove(_store);
    EXPECT_EQ(switchesAfterRestart(), Value({true, false}));
}

TEST_F(MPIncluded, ADamagedStoreIsSetAsideAndRebuiltFromTheFilter) {
    _host.mi(memberPath(1), {kExclude});
    writeFile(_store, "garbage");
    EXPECT_EQ(switchesAfterRestart(), Value({false, true}));
    EXPECT_EQ(readFile(_store.string() + ".damaged-1"), "garbage");
    EXPECT_THAT(_host.log(), HasSubstr(_store.string() + " cannot be parsed"));
}

TEST_F(MPIncluded, FilesThatCannotBeBelievedAreSetAsideOnceAndTheSwitchesStartAnew) {
    _host.mi(memberPath(2), {kExclude});
    for (const fs::path& file : {_store, _filter}) {
        fs::remove(file);
        // A link to itself can never be opened, so neither file can stand in for the other and
        // both switches return to true.
        fs::create_symlink(file, file);
    }
    _host.restart();
    settle();
    for (const fs::path& file : {_store, _filter}) {
        EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged-1")) << file;
        EXPECT_EQ(occurrences(_host.log(), "cannot trust " + file.string() + ": it is a symbolic link"), 1) << file;
    }
    expectNothingChanged();
    _host.mi(memberPath(2), {kExclude});
    EXPECT_EQ(switchesAfterRestart(), Value({true, false}));
}

TEST_F(MPIncluded, TwoProcessesKeepEachOthersSwitchesAndTheLastRequestCounts) {
    // The second host starts while both switches are on and shares the state directory. When it
    // excludes processor 2 it must keep the stored exclusion of processor 1, or the restart would
    // show {true, false}.
    Host other(_machine, {.variables = {{"VKR_STATE_DIR", _host.stateDirectory()}}});
    _host.mi(memberPath(1), {kExclude});
    other.mi(memberPath(2), {kExclude});
    EXPECT_EQ(switchesAfterRestart(), Value({false, false}));

    other.mi(memberPath(1), {kInclude});
    EXPECT_EQ(switchesAfterRestart(), Value({true, false}));
}

// The filter covers the first eight processors. With both files, 8 and 9 come back excluded; once
// the store is removed, 8 is still excluded but 9 falls back to true.
TEST(MPNinthProcessor, HasItsSwitchInTheStoreAlone) {
    Host host(withNics(std::vector(9, kNicOK)));
    host.mi(memberPath(8), {kExclude});
    host.mi(memberPath(9), {kExclude});
    host.restart();
    EXPECT_EQ(switches(host), Value({true, true, true, true, true, true, true, false, false}));

    fs::remove(host.stateDirectory() / "VKRMPLite.store");
    host.restart();
    EXPECT_EQ(switches(host), Value({true, true, true, true, true, true, true, false, true}));
}

} // namespace
} // namespace VkrTest
