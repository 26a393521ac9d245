// How a status goes from the storage and management-processor plug-ins to the base server, in separate processes as
// under a real object manager.
#include "StatusBoard.h"
#include "Occurrences.h"
#include "Properties.h"
#include "TestBroker.h"
#include "VKRUtil.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VKR {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class StatusBoardTest : public testing::Test {
protected:
    StatusBoardTest() {
        // mkdtemp writes the unique name over the six X's, so it needs a string that it may
        // change.
        std::string name = (std::filesystem::temp_directory_path() / "vkr-board-XXXXXX").string();
        _directory = ::mkdtemp(name.data());
        // Forked children inherit the variable and so post to the same board as the test.
        setenv("VKR_RUNTIME_DIR", _directory.c_str(), 1);
    }
    ~StatusBoardTest() override {
        unsetenv("VKR_RUNTIME_DIR");
        std::filesystem::remove_all(_directory);
    }

    // A refused entry fails the test here. So when a status is missing from the result, it was
    // passed over without a complaint, as happens when its poster has ended.
    static std::vector<StatusBoard::Posted> board() {
        return StatusBoard::read(
            {"Lab_Child", "Lab_Collection", "Lab_Other"},
            [](const std::string& entry, const std::string& why) { ADD_FAILURE() << entry << ": " << why; },
            Logger("test"));
    }

    /// As a poster leaves it: for this process's user alone, whatever the umask.
    std::filesystem::path writeEntry(const std::string& name, const std::string& text) const {
        namespace fs = std::filesystem;
        fs::create_directories(_directory / "status");
        fs::permissions(_directory / "status", fs::perms::owner_all);
        fs::path entry = _directory / "status" / name;
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before anyone reads it.
        std::ofstream(entry) << text;
        fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write);
        return entry;
    }

    /// What reading Lab_Collection refuses, or why the whole board is refused.
    static std::vector<std::string> refusals() {
        // Holds "name: why" for a refused entry, "taken" if a status was read, or the text of the
        // exception if the whole board was refused. It stays empty if the entry was passed over
        // silently.
        std::vector<std::string> found;
        try {
            const std::vector<StatusBoard::Posted> statuses = StatusBoard::read(
                {"Lab_Collection"},
                [&](const std::string& entry, const std::string& why) { found.push_back(entry + ": " + why); },
                Logger("test"));
            if (!statuses.empty()) {
                found.emplace_back("taken");
            }
        } catch (const std::system_error& failure) {
            found.emplace_back(failure.what());
        }
        return found;
    }

    std::filesystem::path _directory;
};

// The status sits in an array property with a single element, the form that postStatus is given in
// these tests.
CmpiInstance collection(const char* className, std::uint16_t status) {
    CmpiInstance instance = makeCmpiInstance({kNameSpace, className});
    instance.addProperty("GroupOperationalStatus", makeUint16Array({status}));
    return instance;
}

TEST_F(StatusBoardTest, PostingNeedsNoBaseServerAndWritesOnlyAChange) {
    // Any up-call through this broker would fail.
    const TestBroker broker;
    const VkrHost::Call call;
    VKRUtil::setBroker(CmpiBroker(broker.handle()));
    const Logger logger("test");

    testing::internal::CaptureStderr();
    VKRUtil::postStatus(logger, CmpiContext(call.context()), collection("Lab_Collection", 6));
    // The same status again: the log below must count one post of 6 and not two.
    VKRUtil::postStatus(logger, CmpiContext(call.context()), collection("Lab_Collection", 6));
    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Collection", 6}));
    VKRUtil::postStatus(logger, CmpiContext(call.context()), collection("Lab_Collection", 2));
    VKRUtil::postStatus(logger, CmpiContext(call.context()), collection("Lab_Other", 3));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Collection", 2}, StatusBoard::Posted{"Lab_Other", 3}));
    // The test gets no result from postStatus, so a failure would show only in the log.
    EXPECT_THAT(log, Not(HasSubstr("error")));
    EXPECT_EQ(VkrTest::occurrences(log, "Posted the status 6 of Lab_Collection\n"), 1);
    EXPECT_EQ(VkrTest::occurrences(log, "Posted the status 2 of Lab_Collection\n"), 1);
}

// Two pipes keep the processes in step: the child reports that it has posted, and then stays alive
// until the parent closes its end of the other pipe.
TEST_F(StatusBoardTest, AStatusCountsOnlyWhileTheProcessThatPostedItRuns) {
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child drops its own copy of the write end, or its read would never see the end of the
    // pipe. It leaves through _exit, so that it does not run the fixture's destructor, which
    // removes the directory the parent still uses.
    if (child == 0) {
        ::close(toChild[1]);
        const bool posted = StatusBoard::post({"Lab_Child", 3}, Logger("test"));
        char done = posted ? 'y' : 'n';
        // Until the parent lets it end.
        const bool told = ::write(fromChild[1], &done, 1) == 1 && ::read(toChild[0], &done, 1) >= 0;
        ::_exit(told ? 0 : 1);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    char posted = 0;
    // Blocks until the child has posted, so the board is not read too early.
    ASSERT_EQ(::read(fromChild[0], &posted, 1), 1);
    ASSERT_EQ(posted, 'y');
    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Child", 3}));

    // This process posts the same status anew, as its own.
    EXPECT_TRUE(StatusBoard::post({"Lab_Child", 3}, Logger("test")));
    // The first post returned true although the status was the same, because the entry was the
    // child's. Now it is this process's own, and nothing is written.
    EXPECT_FALSE(StatusBoard::post({"Lab_Child", 3}, Logger("test")));
    ::close(toChild[1]);
    int status = 0;
    // Closing the pipe made the child's read return 0, which it accepts, so it ends with 0 and is
    // reaped here.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Still listed because this process took the entry over. Had the first post been skipped as
    // unchanged, the status would have gone with the child.
    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Child", 3}));

    // Now the other way round: the child's status outlives the child only on disk.
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        ::_exit(StatusBoard::post({"Lab_Child", 6}, Logger("test")) ? 0 : 1);
    }
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The second child's 6 replaced this process's 3, and there is no falling back to the older
    // status.
    EXPECT_THAT(board(), IsEmpty());
    ::close(fromChild[0]);
}

TEST_F(StatusBoardTest, APosterThatHasEndedButIsNotYetReapedCountsAsEnded) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(StatusBoard::post({"Lab_Child", 6}, Logger("test")) ? 0 : 1);
    }
    // Until the child has ended, but without reaping it: a zombie still has its pid and its start time.
    siginfo_t ended{};
    // WNOWAIT leaves the child unreaped, so while the board is read its pid still exists and a
    // check for the pid alone would take it for running.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);
    // The child exits with 0 only if its post was written, so the empty board below cannot come
    // from a failed post.
    ASSERT_EQ(ended.si_status, 0);
    EXPECT_THAT(board(), IsEmpty());
    // Reaps the child at last, so that no zombie is left for the tests that follow.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
}

/// This process's start, as the kernel tells it.
std::string ownStartTime() {
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    // The command name stands in parentheses and may itself hold spaces or parentheses, so the
    // split starts after the last ')'. Adding 2 skips that and the space, which makes the state,
    // field 3, the first one read.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // Reads fields 3 to 22, twenty in all, and keeps the last, which is the start time in clock
    // ticks since boot.
    for (int at = 3; at <= 22; ++at) {
        fields >> field;
    }
    return field;
}

TEST_F(StatusBoardTest, AnEntryCountsWhenItsPidAndStartNameAProcessThatRuns) {
    const std::string pid = std::to_string(::getpid());
    const std::string started = ownStartTime();
    // A child that ends at once and is reaped below, which gives a pid that was real but no longer
    // has a process.
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    // A start that is off by one stands for a pid that was given to another process later, so the
    // entry does not count. With an empty start the pid alone decides.
    const struct {
        std::string pid;
        std::string started;
        bool counts;
    } cases[] = {
        {pid, started, true},
        {pid, std::to_string(std::stoull(started) + 1), false},
        {pid, "", true},
        {std::to_string(ended), "", false},
        {std::to_string(ended), started, false},
    };
    for (const auto& [writer, start, counts] : cases) {
        std::string text = "class=Lab_Collection\nstatus=6\npid=";
        text.append(writer).append("\nstarted=").append(start).append("\n");
        writeEntry("Lab_Collection", text);
        // The entries that do not count must also cause no refusal, since board() would report one
        // as a failure.
        EXPECT_EQ(board().size(), counts ? 1U : 0U) << writer << ' ' << start;
    }
}

TEST_F(StatusBoardTest, AnEntryThatIsNoStatusIsRefused) {
    const std::string pid = std::to_string(::getpid());
    // Each text has a single defect. The first shows that the started line must be there even
    // though its value may be empty, and the one with two class lines shows that a repeated key is
    // refused even when both values agree. The class must also match the name of the file.
    const std::pair<std::string, std::string> cases[] = {
        {"class=Lab_Collection\nstatus=6\npid=" + pid + "\n", "it is no status"},
        {"class=Lab_Collection\nstatus=6\npid=" + pid + "\nstarted=soon\n", "it is no status"},
        {"class=Lab_Collection\nstatus=-1\npid=" + pid + "\nstarted=\n", "it is no status"},
        {"class=Lab_Collection\nstatus=6\npid=0\nstarted=\n", "it is no status"},
        {"class=Lab_Collection\nclass=Lab_Collection\nstatus=6\npid=" + pid + "\nstarted=\n", "it is no status"},
        {"class=Lab_Other\nstatus=6\npid=" + pid + "\nstarted=\n", "it holds the status of Lab_Other"},
        {"class=Lab_Collection\nstatus=6\npid=" + pid + "\nstarted=\n" + std::string(2000, '#'),
         "it is larger than 1024 bytes"},
    };
    for (const auto& [text, why] : cases) {
        writeEntry("Lab_Collection", text);
        // The message begins with the entry's name and ends with the reason, so both ends are
        // checked and what lies between is left open.
        EXPECT_THAT(refusals(), ElementsAre(AllOf(StartsWith("Lab_Collection: "), EndsWith(why)))) << text;
    }
}

// Another local user must not be able to make the base server show a status, nor hide one.
TEST_F(StatusBoardTest, OnlyWhatNoOtherUserCouldHaveWrittenIsBelieved) {
    namespace fs = std::filesystem;
    // The number comes back in the expected messages below, so the two must change together.
    constexpr uid_t kNobody = 65534;
    const bool asRoot = ::geteuid() == 0;
    const fs::path board = _directory / "status";
    const fs::path entry = board / "Lab_Collection";
    // The first case changes nothing and must be taken, which shows that the refusals come from
    // the change and not from the entry. A board is measured against this process's user, an entry
    // against the owner of its directory; root is accepted for both.
    const struct {
        const char* change;
        std::function<void()> make;
        std::string refused;
        bool needsRoot;
    } cases[] = {
        {"none", [] {}, "taken", false},
        {"a board that all may write", [&] { fs::permissions(board, fs::perms::all); },
         "other users than its owner may write to it", false},
        {"a board that its group may write",
         [&] { fs::permissions(board, fs::perms::group_write, fs::perm_options::add); },
         "other users than its owner may write to it", false},
        {"an entry that all may write", [&] { fs::permissions(entry, fs::perms::others_write, fs::perm_options::add); },
         "Lab_Collection: cannot trust " + entry.string() + ": other users than its owner may write to it", false},
        {"a board of another user", [&] { ASSERT_EQ(::chown(board.c_str(), kNobody, kNobody), 0); },
         "it belongs to user 65534, neither this process's user nor root", true},
        {"an entry of another user", [&] { ASSERT_EQ(::chown(entry.c_str(), kNobody, kNobody), 0); },
         "Lab_Collection: cannot trust " + entry.string() +
             ": it belongs to user 65534, neither its directory's "
             "owner nor root",
         true},
    };
    for (const auto& [change, make, refused, needsRoot] : cases) {
        SCOPED_TRACE(change);
        if (needsRoot && !asRoot) {
            continue;
        }
        // Built anew for each case, since the one before has left its own modes or owners behind.
        fs::remove_all(board);
        writeEntry("Lab_Collection",
                   "class=Lab_Collection\nstatus=6\npid=" + std::to_string(::getpid()) + "\nstarted=\n");
        make();
        const std::vector<std::string> found = refusals();
        // A refused board gives one message for the whole and none for its entry, so there is a
        // single finding in each case.
        ASSERT_EQ(found.size(), 1U) << testing::PrintToString(found);
        EXPECT_THAT(found.front(), HasSubstr(refused));
    }
    // Comes after the loop, so the cases that need no root have already run. A failure among them
    // still counts as a failure, because GoogleTest reports a test as skipped only if nothing in
    // it failed.
    if (!asRoot) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
}

TEST_F(StatusBoardTest, OnlyTheClassesAskedForAreLookedAt) {
    const std::string live = "\nstatus=6\npid=" + std::to_string(::getpid()) + "\nstarted=\n";
    writeEntry("Lab_Collection", "class=Lab_Collection" + live);
    // Well formed and from a running process, but not asked for. Neither this entry nor the broken
    // one may show up, not even as a refusal.
    writeEntry("Lab_Stray", "class=Lab_Stray" + live);
    writeEntry("Lab_Broken", "broken");
    EXPECT_THAT(refusals(), ElementsAre("taken"));
    // A name with a path in it throws instead of being reported as a refused entry, so it cannot
    // lead out of the board's directory.
    EXPECT_THROW(StatusBoard::read({"../Lab_Collection"}, {}, Logger("test")), std::invalid_argument);
}

TEST_F(StatusBoardTest, ANameThatIsNoClassNameIsRefusedAndWritesNothing) {
    // The last name has 201 characters, one more than the longest that is accepted, which the end
    // of the test posts with 200.
    const std::string names[] = {"", "a/b", "..", "x y", "Lab.Collection", std::string(201, 'a')};
    for (const std::string& name : names) {
        EXPECT_THROW(StatusBoard::post({name, 2}, Logger("test")), std::invalid_argument) << name;
    }
    // Must come before the post that succeeds, because that one creates the directory. A bad name
    // is thus found before anything is made on disk.
    EXPECT_FALSE(std::filesystem::exists(_directory / "status"));
    EXPECT_TRUE(StatusBoard::post({std::string(200, 'a'), 2}, Logger("test")));
}

TEST_F(StatusBoardTest, APostThatFailsIsLoggedOnceUntilAPostWentWell) {
    const std::filesystem::path board = _directory / "status";
    const VkrHost::Call call;
    // Each post has a new Logger, so remembering that a failure was logged must not depend on one
    // logger object.
    const auto post = [&](std::uint16_t status) {
        VKRUtil::postStatus(Logger("test"), CmpiContext(call.context()), collection("Lab_Collection", status));
    };
    testing::internal::CaptureStderr();
    // A plain file stands where the directory should be, so the three posts below fail. Only the
    // first is logged, even though the last has another status.
    std::ofstream(board) << "a file where the board would be";
    post(6);
    post(6);
    post(3);
    std::filesystem::remove(board);
    // This one succeeds, and the next failure is then logged again.
    post(6);
    std::filesystem::remove_all(board);
    std::ofstream(board) << "in the way again";
    post(2);
    const std::string log = testing::internal::GetCapturedStderr();

    // One line for the first three failures and one for the failure after the success.
    EXPECT_EQ(VkrTest::occurrences(log, "error: test: The status of Lab_Collection cannot be posted: cannot "), 2)
        << log;
    EXPECT_EQ(VkrTest::occurrences(log, "Posted the status 6 of Lab_Collection"), 1) << log;
    // Named in full because the local path hides the fixture's method. A plain file in the board's
    // place reads as an empty board and not as an error.
    EXPECT_THAT(StatusBoardTest::board(), IsEmpty());
}

// Only root or the providers' user can write in a trusted board, so whatever stands at a poster's name is replaced.
TEST_F(StatusBoardTest, APosterReplacesWhatIsNotItsOwnAndSaysSoOnce) {
    namespace fs = std::filesystem;
    const fs::path board = _directory / "status";
    // The target of the planted link. A post that wrote through the link would change its text.
    const fs::path victim = _directory / "victim";
    const struct {
        const char* planted;
        std::function<void(const fs::path&)> plant;
    } cases[] = {
        {"a link to a file", [&](const fs::path& entry) { fs::create_symlink(victim, entry); }},
        {"a link to a missing name", [&](const fs::path& entry) { fs::create_symlink(_directory / "missing", entry); }},
        {"a FIFO", [](const fs::path& entry) { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }},
        {"a directory, which cannot be renamed over",
         [](const fs::path& entry) { fs::create_directories(entry / "inside"); }},
        {"an entry that all may write",
         [](const fs::path& entry) {
             std::ofstream(entry) << "class=Lab_Collection\nstatus=2\npid=1\nstarted=\n";
             fs::permissions(entry, fs::perms::all);
         }},
    };
    for (const auto& [planted, plant] : cases) {
        SCOPED_TRACE(planted);
        // Removes a planted link itself and not the file it points to.
        fs::remove_all(board);
        std::ofstream(victim) << "the victim";
        // Only there to create the board with the right mode before something is planted in it;
        // the empty entry is never read.
        writeEntry("Lab_Other", "");
        plant(board / "Lab_Collection");
        testing::internal::CaptureStderr();
        // The first post replaces what was planted. The second finds its own entry with the same
        // status and so writes nothing and gives no further warning.
        EXPECT_TRUE(StatusBoard::post({"Lab_Collection", 6}, Logger("test")));
        EXPECT_FALSE(StatusBoard::post({"Lab_Collection", 6}, Logger("test")));
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(VkrTest::occurrences(log, "warn: test: The status of Lab_Collection replaces what stood at its name: "
                                            "cannot trust " +
                                                (board / "Lab_Collection").string()),
                  1)
            << log;
        // symlink_status does not follow links, so a link that was left in place would fail here
        // even if its target were a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(board / "Lab_Collection")));
        std::string kept;
        std::getline(std::ifstream(victim), kept);
        EXPECT_EQ(kept, "the victim");
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(fs::exists(_directory / "missing"));
        // Reads the entry back, which shows that the replacement has an owner and a mode that a
        // reader accepts. Lab_Other is not asked for, as its empty text is no status.
        EXPECT_THAT(StatusBoard::read({"Lab_Collection"}, {}, Logger("test")),
                    ElementsAre(StatusBoard::Posted{"Lab_Collection", 6}));
    }
}

} // namespace
} // namespace VKR
