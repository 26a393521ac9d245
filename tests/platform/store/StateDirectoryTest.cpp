// What the providers keep on disk, against what another user, a full disk or a swap can put in its way. Each case
// drives the built plug-ins through a host, and checks what the computer system shows, that nothing hangs, that what a
// planted object points to is left alone, and that the problem is logged once with what it concerns.
#include "HostDriver.h"
#include "Occurrences.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace VkrTest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr uid_t kStranger = 65534;
constexpr int kNicFailed = 6;
const std::string kNoTrust = "cannot trust ";
const std::string kFirstMember =
    R"(root/qnv:VKR_MPMemberOfCollection.Collection="root/qnv:VKR_MPCollection.InstanceID=\"QNV:VKR_MPCollection:1\"",)"
    R"(Member="root/qnv:VKR_ManagementProcessor.CreationClassName=\"VKR_ManagementProcessor\",)"
    R"(Name=\"QNV:VKR_ManagementProcessor:1\"")";

/// A drive and a management processor whose NIC has failed: the computer system shows [6, 6, 2] once both post.
Machine troubledMachine() {
    Machine machine = Machine::bare();
    machine.addController().addEnclosure(1).addDrives(2);
    machine.addManagementProcessor({{"NicStatus", kNicFailed}});
    return machine;
}

Value systemStatus(Host& host) {
    return host.gi(kSystem)["OperationalStatus"];
}

/// What a stranger, or a careless root, leaves in the way before the providers start.
struct Planted {
    const char* what;
    std::function<void(Sandbox&)> plant;
    /// What is logged once about it.
    std::function<std::string(const Sandbox&)> logged;
    Value shown;
    /// Whether Identify and a change of Included still work.
    bool writes;
    bool needsRoot = false;
    /// Each that uses the place says it once: for the state directory the store, the EV filter and Identify.
    int times = 1;
};

fs::path victimFile(const Sandbox& sandbox) {
    return sandbox.directory() / "victim";
}

/// A folder of root's alone, which must stay empty.
fs::path victimFolder(const Sandbox& sandbox) {
    return sandbox.directory() / "private";
}

fs::path board(const Sandbox& sandbox) {
    return sandbox.runtimeDirectory() / "status";
}

void makePrivate(const fs::path& directory) {
    fs::create_directories(directory);
    fs::permissions(directory, fs::perms::owner_all);
}

TEST(PlantedObjects, LeaveTheirVictimsAloneHangNothingAndAreLoggedOnce) {
    const auto stateFile = [](const char* name) {
        return [name](const Sandbox& sandbox) { return kNoTrust + (sandbox.stateDirectory() / name).string(); };
    };
    const auto entry = [](const char* name) {
        return [name](const Sandbox& sandbox) { return kNoTrust + (board(sandbox) / name).string(); };
    };
    const Planted cases[] = {
        {"a link at identify.log to a file",
         [](Sandbox& s) { fs::create_symlink(victimFile(s), s.stateDirectory() / "identify.log"); },
         stateFile("identify.log"),
         {6, 6, 2},
         true},
        {"a link at identify.log to a missing name in a private folder",
         [](Sandbox& s) { fs::create_symlink(victimFolder(s) / "new", s.stateDirectory() / "identify.log"); },
         stateFile("identify.log"),
         {6, 6, 2},
         true},
        {"a FIFO at identify.log",
         [](Sandbox& s) { ASSERT_EQ(::mkfifo((s.stateDirectory() / "identify.log").c_str(), 0600), 0); },
         stateFile("identify.log"),
         {6, 6, 2},
         true},
        {"a FIFO at the store",
         [](Sandbox& s) { ASSERT_EQ(::mkfifo((s.stateDirectory() / "VKRMPLite.store").c_str(), 0600), 0); },
         stateFile("VKRMPLite.store"),
         {6, 6, 2},
         true},
        {"a FIFO at a status entry",
         [](Sandbox& s) { ASSERT_EQ(::mkfifo((board(s) / "VKR_MPCollection").c_str(), 0600), 0); },
         entry("VKR_MPCollection"),
         {6, 6, 2},
         true},
        {"an entry of 1 GiB",
         [](Sandbox& s) { fs::resize_file(s.writeBoardEntry("VKR_MPCollection", ""), std::uintmax_t{1} << 30); },
         entry("VKR_MPCollection"),
         {6, 6, 2},
         true},
        {"an entry of another user",
         [](Sandbox& s) {
             const fs::path planted = s.writeBoardEntry(
                 "VKR_MPCollection", "class=VKR_MPCollection\nstatus=2\npid=" + std::to_string(::getpid()) +
                                         "\n"
                                         "started=\n");
             ASSERT_EQ(::chown(planted.c_str(), kStranger, kStranger), 0);
         },
         entry("VKR_MPCollection"),
         {6, 6, 2},
         true,
         true},
        {"status as another user's link to a private folder",
         [](Sandbox& s) {
             fs::remove(board(s));
             fs::create_directory_symlink(victimFolder(s), board(s));
             ASSERT_EQ(::lchown(board(s).c_str(), kStranger, kStranger), 0);
         },
         [](const Sandbox& s) { return kNoTrust + "the link " + board(s).string(); },
         {2},
         true,
         true,
         3},
        {"a folder above the state directory that all may write",
         [](Sandbox& s) { fs::permissions(s.stateDirectory().parent_path(), fs::perms::all); },
         [](const Sandbox& s) {
             return "The directory " + s.stateDirectory().string() + " is not used: " + kNoTrust +
                    s.stateDirectory().parent_path().string() + ": other users than its owner may write to it\n";
         },
         {6, 6, 2},
         false,
         false,
         3},
    };
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.what);
        if (planted.needsRoot && ::geteuid() != 0) {
            continue;
        }
        Sandbox sandbox(troubledMachine());
        makePrivate(victimFolder(sandbox));
        makePrivate(sandbox.stateDirectory());
        makePrivate(board(sandbox));
        writeFile(victimFile(sandbox), "the victim\n");
        planted.plant(sandbox);

        Host host(std::move(sandbox));
        const auto started = std::chrono::steady_clock::now();
        host.work();
        host.work();
        EXPECT_EQ(systemStatus(host), planted.shown);
        const Value identified = host.cm(host.ein("VKR_VXDiskDrive").at(0), "Identify", {"Duration:uint32=7"});
        EXPECT_EQ(identified == Value(0U), planted.writes) << identified;
        EXPECT_EQ(host.send({"mi", kFirstMember, "Included:boolean=false"}).status == 0, planted.writes);
        host.work();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

        EXPECT_EQ(readFile(victimFile(host)), "the victim\n");
        EXPECT_TRUE(fs::is_empty(victimFolder(host)));
        EXPECT_EQ(occurrences(host.log(), planted.logged(host)), planted.times) << host.log();
    }
}

// The directories are judged once and then used through their descriptors: what is renamed in their place later is
// never reached, and the statuses go on through the directory that both sides hold.
TEST(JudgedDirectories, AreNotLeftForWhatIsPutInTheirPlace) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a link to another user";
    }
    Machine machine = troubledMachine();
    machine.setManagementProcessor(1, {{"NicStatus", 2}});
    Sandbox sandbox(machine);
    makePrivate(victimFolder(sandbox));
    Host host(std::move(sandbox));
    host.work();
    EXPECT_EQ(systemStatus(host), Value({2, 2, 2}));
    EXPECT_EQ(host.cm(host.ein("VKR_VXDiskDrive").at(0), "Identify", {"Duration:uint32=7"}), Value(0U));

    // Read again by its path, each would now be refused, as the link is a stranger's.
    for (const fs::path& directory : {host.runtimeDirectory(), host.stateDirectory()}) {
        fs::rename(directory, directory.string() + ".moved");
        fs::create_directory_symlink(victimFolder(host), directory);
        ASSERT_EQ(::lchown(directory.c_str(), kStranger, kStranger), 0);
    }
    machine.setManagementProcessor(1, {{"NicStatus", kNicFailed}});
    host.save(machine);
    host.work();
    EXPECT_EQ(systemStatus(host), Value({6, 6, 2}));
    EXPECT_EQ(host.cm(host.ein("VKR_VXDiskDrive").at(0), "Identify", {"Duration:uint32=7"}), Value(0U));
    host.mi(kFirstMember, {"Included:boolean=false"});

    EXPECT_TRUE(fs::is_empty(victimFolder(host)));
    EXPECT_TRUE(fs::exists(host.runtimeDirectory().string() + ".moved/status/VKR_MPCollection"));
    EXPECT_TRUE(fs::exists(host.stateDirectory().string() + ".moved/identify.log"));
    EXPECT_TRUE(fs::exists(host.stateDirectory().string() + ".moved/VKRMPLite.store"));
}

/// A small file system of its own at the state directory, in a mount namespace of this process's own.
class OwnFileSystem {
public:
    /// Nothing when this process may not mount.
    static std::optional<OwnFileSystem> mount(const fs::path& at, unsigned long flags) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::nullopt;
        }
        fs::create_directories(at);
        if (::mount("vkr-test", at.c_str(), "tmpfs", flags, "size=64k,mode=0700") != 0) {
            return std::nullopt;
        }
        return OwnFileSystem(at);
    }

    OwnFileSystem(OwnFileSystem&& other) noexcept : _at(std::exchange(other._at, {})) {}
    OwnFileSystem& operator=(OwnFileSystem&&) = delete;
    ~OwnFileSystem() {
        if (!_at.empty()) {
            ::umount2(_at.c_str(), MNT_DETACH);
            // What the sandbox could not remove while the file system was in the way.
            std::error_code ignored;
            fs::remove_all(_at.parent_path().parent_path(), ignored);
        }
    }

    /// Until no byte more fits.
    void fill() const {
        const int file = ::open((_at / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0);
        const std::string block(4096, '#');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        ::close(file);
    }

private:
    explicit OwnFileSystem(fs::path at) : _at(std::move(at)) {}

    fs::path _at;
};

TEST(StateDirectory, FullOrReadOnlyHidesNoStatusFromTheComputerSystem) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        Sandbox sandbox(troubledMachine(), verbose());
        std::optional<OwnFileSystem> fileSystem = OwnFileSystem::mount(sandbox.stateDirectory(), full ? 0 : MS_RDONLY);
        if (!fileSystem) {
            GTEST_SKIP() << "only root can mount a file system of its own";
        }
        if (full) {
            fileSystem->fill();
        }
        Host host(std::move(sandbox));
        host.work();
        host.work();
        EXPECT_EQ(systemStatus(host), Value({6, 6, 2}));
        EXPECT_NE(host.cm(host.ein("VKR_VXDiskDrive").at(0), "Identify", {"Duration:uint32=7"}), Value(0U));
        EXPECT_EQ(host.send({"mi", kFirstMember, "Included:boolean=false"}).status, 1);
        EXPECT_THAT(host.log(), HasSubstr(full ? "No space left on device" : "Read-only file system"));
    }
}

} // namespace
} // namespace VkrTest
