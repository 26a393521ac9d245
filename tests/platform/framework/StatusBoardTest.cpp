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
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace VKR {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StatusBoardTest : public testing::Test {
protected:
    StatusBoardTest() {
        std::string name = (std::filesystem::temp_directory_path() / "vkr-board-XXXXXX").string();
        _directory = ::mkdtemp(name.data());
        setenv("VKR_STATE_DIR", _directory.c_str(), 1);
        setenv("VKR_LOG", "stderr", 1);
        setenv("VKR_LOG_LEVEL", "info", 1);
    }
    ~StatusBoardTest() override {
        for (const char* name : {"VKR_STATE_DIR", "VKR_LOG", "VKR_LOG_LEVEL"}) {
            unsetenv(name);
        }
        std::filesystem::remove_all(_directory);
    }

    static std::vector<StatusBoard::Posted> board() {
        return StatusBoard::read(
            [](const std::string& entry, const std::string& why) { ADD_FAILURE() << entry << ": " << why; });
    }

    std::filesystem::path _directory;
};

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
    VKRUtil::postStatus(logger, CmpiContext(call.context()), collection("Lab_Collection", 6));
    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Collection", 6}));
    VKRUtil::postStatus(logger, CmpiContext(call.context()), collection("Lab_Collection", 2));
    VKRUtil::postStatus(logger, CmpiContext(call.context()), collection("Lab_Other", 3));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Collection", 2}, StatusBoard::Posted{"Lab_Other", 3}));
    EXPECT_THAT(log, Not(HasSubstr("error")));
    EXPECT_EQ(VkrTest::occurrences(log, "Posted the status 6 of Lab_Collection\n"), 1);
    EXPECT_EQ(VkrTest::occurrences(log, "Posted the status 2 of Lab_Collection\n"), 1);
}

TEST_F(StatusBoardTest, AStatusCountsOnlyWhileTheProcessThatPostedItRuns) {
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(toChild[1]);
        const bool posted = StatusBoard::post({"Lab_Child", 3});
        char done = posted ? 'y' : 'n';
        (void)!::write(fromChild[1], &done, 1);
        (void)!::read(toChild[0], &done, 1); // Until the parent lets it end.
        ::_exit(0);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    char posted = 0;
    ASSERT_EQ(::read(fromChild[0], &posted, 1), 1);
    ASSERT_EQ(posted, 'y');
    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Child", 3}));

    // This process posts the same status anew, as its own.
    EXPECT_TRUE(StatusBoard::post({"Lab_Child", 3}));
    EXPECT_FALSE(StatusBoard::post({"Lab_Child", 3}));
    ::close(toChild[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_THAT(board(), ElementsAre(StatusBoard::Posted{"Lab_Child", 3}));

    // Now the other way round: the child's status outlives the child only on disk.
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        ::_exit(StatusBoard::post({"Lab_Child", 6}) ? 0 : 1);
    }
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(board(), IsEmpty());
    ::close(fromChild[0]);
}

/// This process's start, as the kernel tells it.
std::string ownStartTime() {
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int at = 3; at <= 22; ++at) {
        fields >> field;
    }
    return field;
}

TEST_F(StatusBoardTest, AnEntryCountsWhenItsPidAndStartNameAProcessThatRuns) {
    const std::string pid = std::to_string(::getpid());
    const std::string started = ownStartTime();
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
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
    std::filesystem::create_directories(_directory / "status");
    for (const auto& [writer, start, counts] : cases) {
        std::ofstream(_directory / "status" / "Lab_Collection")
            << "class=Lab_Collection\nstatus=6\npid=" << writer << "\nstarted=" << start << "\n";
        EXPECT_EQ(board().size(), counts ? 1U : 0U) << writer << ' ' << start;
    }
}

TEST_F(StatusBoardTest, AnEntryThatIsNoStatusIsRefused) {
    std::filesystem::create_directories(_directory / "status");
    const std::string pid = std::to_string(::getpid());
    const std::pair<std::string, std::string> cases[] = {
        {"class=Lab_Collection\nstatus=6\npid=" + pid + "\n", "it is no status"},
        {"class=Lab_Collection\nstatus=6\npid=" + pid + "\nstarted=soon\n", "it is no status"},
        {"class=Lab_Collection\nstatus=-1\npid=" + pid + "\nstarted=\n", "it is no status"},
        {"class=Lab_Collection\nstatus=6\npid=0\nstarted=\n", "it is no status"},
        {"class=Lab_Collection\nclass=Lab_Collection\nstatus=6\npid=" + pid + "\nstarted=\n", "it is no status"},
        {"class=Lab_Other\nstatus=6\npid=" + pid + "\nstarted=\n", "it holds the status of Lab_Other"},
        {"class=Lab_Collection\nstatus=6\npid=" + pid + "\nstarted=\n" + std::string(2000, '#'),
         "it is no status file"},
    };
    for (const auto& [text, why] : cases) {
        std::ofstream(_directory / "status" / "Lab_Collection") << text;
        std::vector<std::string> refusals;
        EXPECT_THAT(StatusBoard::read([&](const std::string& entry, const std::string& reason) {
                        refusals.push_back(entry + ": " + reason);
                    }),
                    IsEmpty());
        EXPECT_THAT(refusals, ElementsAre("Lab_Collection: " + why)) << text;
    }
}

TEST_F(StatusBoardTest, ANameThatIsNoClassNameIsRefusedAndWritesNothing) {
    const std::string names[] = {"", "a/b", "..", "x y", "Lab.Collection", std::string(201, 'a')};
    for (const std::string& name : names) {
        EXPECT_THROW(StatusBoard::post({name, 2}), std::invalid_argument) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(_directory / "status"));
    EXPECT_TRUE(StatusBoard::post({std::string(200, 'a'), 2}));
}

TEST_F(StatusBoardTest, ABoardThatCannotBeWrittenIsLoggedAsAFailureOfThePost) {
    std::ofstream(_directory / "status") << "a file where the board would be";
    testing::internal::CaptureStderr();
    const VkrHost::Call call;
    VKRUtil::postStatus(Logger("test"), CmpiContext(call.context()), collection("Lab_Collection", 6));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("error: test: postStatus of Lab_Collection failed: cannot "));
    EXPECT_THROW(board(), std::system_error);
}

} // namespace
} // namespace VKR
