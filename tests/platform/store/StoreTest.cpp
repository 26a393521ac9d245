// The data store and the EV filter, and what is on disk after failures, kills and other writers.
#include "DataStore.h"
#include "Sandbox.h"
#include "StateFile.h"
#include "VKREVFilters.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

/// Runs before each fsync; false fails it.
std::function<bool(int descriptor)> beforeFlush;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" int __real_fsync(int descriptor);

// Takes the place of fsync when the program is linked with --wrap=fsync, so that a test can watch,
// fail or die at a chosen flush without a faulty disk. With no hook set, the call goes straight to
// the real function.
extern "C" int __wrap_fsync(int descriptor) {
    if (beforeFlush && !beforeFlush(descriptor)) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(descriptor);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace VKR {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using VkrTest::readFile;
using VkrTest::writeFile;
using Entries = DataStore::Entries;

// Runs the work in a forked copy of this process, so a hook set there does not reach the parent.
// No exception may leave the child, or it would go on running the tests a second time. _exit skips
// destructors and exit handlers, which would otherwise clean up the parent's sandbox.
pid_t inChildProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    return child;
}

// Gives the raw status: 0 means a normal exit with code 0, and a death by signal is read with
// WTERMSIG. If waitpid fails, the -1 remains and cannot pass for success.
int waitStatus(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

class Store : public Test {
protected:
    Store() {
        // The environment has to point into the sandbox before the store is made, because
        // makeDataStore finds its directory through it.
        _sandbox.applyToThisProcess();
        _store = makeDataStore("Test");
    }
    // A hook may refer to local variables of the test that set it, so it must not outlive that
    // test.
    ~Store() override { beforeFlush = nullptr; }

    /// Those that hold contents: the directory's lock is there once anything was read or written.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        // The directory must exist, or the iterator throws. The order of the names is unspecified,
        // so tests compare either their number or a single name.
        for (const fs::directory_entry& entry : fs::directory_iterator(_directory)) {
            if (entry.path().filename() != ".lock") {
                names.push_back(entry.path().filename());
            }
        }
        return names;
    }

    // The order of these members matters: the two paths are computed from the sandbox, and the
    // store is destroyed before the sandbox is.
    VkrTest::Sandbox _sandbox;
    fs::path _directory = _sandbox.stateDirectory();
    fs::path _file = _directory / "Test.store";
    std::unique_ptr<DataStore> _store;
};

TEST_F(Store, KeepsAnyKeyInAPrivateFile) {
    EXPECT_FALSE(_store->hasKey("a"));
    EXPECT_FALSE(fs::exists(_directory)) << "reading makes nothing";

    _store->setBool("a", true);
    _store->setBool("a", false);
    // The second write replaced the first entry instead of adding a line. The file has a header
    // with the format's number, one "value key" line for each entry, and a closing "end" that
    // shows it is complete.
    EXPECT_EQ(readFile(_file), "vkr-store 1\nfalse a\nend\n");
    EXPECT_EQ(fs::status(_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Keys that could upset a format made of lines: an empty one, one whose second line looks like
    // the closing "end", one with a backslash and an n where the former has a newline, a lone
    // backslash, and one of 20000 characters.
    Entries entries{{"", true}, {"x\nend", true}, {"x\\nend", false}, {"\\", true}, {std::string(20000, 'k'), true}};
    _store->setAll(entries);
    // setAll leaves keys that it is not given, so "a" is still there with its last value. A second
    // store reads the entries, which proves that they come from the disk.
    entries["a"] = false;
    EXPECT_EQ(makeDataStore("Test")->getAll(), entries);
    EXPECT_THAT(files(), ElementsAre("Test.store"));
}

TEST_F(Store, FlushesNewDirectoriesThenTheFileThenItsDirectory) {
    std::vector<std::string> flushed;
    beforeFlush = [&](int descriptor) {
        // The link in /proc gives the name that the file has at the moment of the flush, which
        // tells the temporary name from the final one.
        const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
        flushed.push_back(fs::relative(path, _sandbox.directory()));
        return true;
    };
    DataStore(Logger(), _directory / "deeper/file").setBool("a", true);
    // A new directory lasts only once its parent is flushed: "." for lib, lib for state, lib/state
    // for deeper. Then the contents are flushed while still named file.tmp, and after the rename
    // the directory that holds the new name. In another order, a power cut could leave the name
    // without its contents.
    EXPECT_THAT(flushed, ElementsAre(".", "lib", "lib/state", "lib/state/deeper/file.tmp", "lib/state/deeper"));
}

TEST_F(Store, AFailedWriteLeavesTheFileAsItWas) {
    // With the directory already there, no flushes are spent on making it, so the first is that of
    // the file and the second that of its directory.
    fs::create_directories(_directory);
    const auto expectFailures = [this] {
        // The first flush comes before the rename, the second after it.
        for (const int failing : {1, 2}) {
            const Entries before = _store->getAll();
            // Fails the one flush with the given number and lets later ones through, so that the
            // store can undo a rename whose directory flush failed.
            beforeFlush = [failing, count = 0](int) mutable { return ++count != failing; };
            EXPECT_THROW(_store->setBool("a", false), std::system_error) << failing;
            beforeFlush = nullptr;
            // There is one file if there were entries and none if there were not, so a leftover
            // temporary file would show here.
            EXPECT_THAT(files(), SizeIs(before.size())) << failing;
            EXPECT_EQ(_store->getAll(), before) << failing;
        }
    };
    // The first round starts without a file, and a failure must not leave one. The second starts
    // with "a" as true, which must survive both failures.
    expectFailures();
    _store->setBool("a", true);
    expectFailures();
}

TEST_F(Store, SaysSoWhenAFailedWriteCannotBeTakenBack) {
    _store->setBool("a", true);
    // Just the first flush succeeds. The new file is therefore in place when the flush of the
    // directory fails, and the attempt to bring back the old one fails as well; the error has to
    // say that the new contents may remain.
    beforeFlush = [count = 0](int) mutable { return ++count == 1; };
    EXPECT_THAT([&] { _store->setBool("a", false); }, ThrowsMessage<std::system_error>(HasSubstr("nor take the new")));
}

TEST_F(Store, AKillLeavesTheOldOrTheNewContentsAndNothingInTheWay) {
    for (const int fatal : {1, 2}) {
        _store->setBool("a", false);
        const int status = waitStatus(inChildProcess([&] {
            // The child dies at the chosen flush: at 1 the new contents are not yet renamed, at 2
            // they are. Its first flush is that of the file, as the parent's write has already
            // made the directory.
            beforeFlush = [fatal, count = 0](int) mutable { return ++count != fatal || raise(SIGKILL) != 0; };
            _store->setBool("a", true);
        }));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        // A kill at flush 1 leaves the old false, one at flush 2 the new true.
        EXPECT_EQ(_store->getAll(), Entries({{"a", fatal == 2}}));
        // Looked at after getAll, by when a temporary file that the killed child left must be gone
        // too.
        EXPECT_THAT(files(), ElementsAre("Test.store"));
    }
}

TEST_F(Store, ProcessesDoNotLoseEachOthersKeys) {
    constexpr int kKeysEach = 15;
    std::vector<pid_t> children;
    for (const std::string writer : {"a", "b", "c"}) {
        // Each write replaces the whole file with the old entries plus one. Without a lock from
        // the reading to the rename, two writers could start from the same contents, and the later
        // rename would drop the other's key. All 3 * 15 = 45 keys must be there.
        children.push_back(inChildProcess([&] {
            for (int key = 0; key < kKeysEach; ++key) {
                _store->setBool(writer + std::to_string(key), true);
            }
        }));
    }
    for (const pid_t child : children) {
        EXPECT_EQ(waitStatus(child), 0);
    }
    EXPECT_THAT(_store->getAll(), SizeIs(children.size() * kKeysEach));
}

TEST_F(Store, SetsEachDamagedFileAsideUnderANameOfItsOwn) {
    // Each text breaks one rule: an empty file, no header, another format number, no closing line,
    // a last line cut short, a value that is neither true nor false, an unknown escape, a key
    // given twice, and an entry after the end.
    const std::vector<std::string> damaged{"",
                                           "true a\nend\n",
                                           "vkr-store 2\ntrue a\nend\n",
                                           "vkr-store 1\ntrue a\n",
                                           "vkr-store 1\ntrue a",
                                           "vkr-store 1\nmaybe a\nend\n",
                                           "vkr-store 1\ntrue a\\x\nend\n",
                                           "vkr-store 1\ntrue a\nfalse a\nend\n",
                                           "vkr-store 1\nend\ntrue a\n"};
    fs::create_directories(_directory);
    for (const std::string& text : damaged) {
        writeFile(_file, text);
        _store->setBool("b", true);
        // Nothing of a damaged file is used, not even a line that reads well: "a" does not come
        // back.
        EXPECT_EQ(_store->getAll(), Entries({{"b", true}})) << text;
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // The number goes up with each file set aside, from .damaged-1 to .damaged-9, so none
        // overwrites an earlier one, and each keeps its exact contents.
        EXPECT_EQ(readFile(_file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

// Only root or the providers' user can put something at the store's name in a trusted directory: what cannot be
// believed is kept for them under another name, and never followed, waited on or read whole.
TEST_F(Store, SetsAsideWhatItCannotBelieveAndStartsAnew) {
    const fs::path victim = _sandbox.directory() / "victim";
    const fs::path missing = _sandbox.directory() / "missing";
    const struct {
        const char* planted;
        std::function<void()> plant;
        bool needsRoot;
    } cases[] = {
        {"a link to itself", [&] { fs::create_symlink(_file, _file); }, false},
        {"a link to a file", [&] { fs::create_symlink(victim, _file); }, false},
        {"a link to a missing name", [&] { fs::create_symlink(missing, _file); }, false},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(_file.c_str(), 0600), 0); }, false},
        {"a file that its group may write",
         [&] {
             // The contents are well formed, so the mode is the sole reason to disbelieve them.
             writeFile(_file, "vkr-store 1\ntrue a\nend\n");
             fs::permissions(_file, fs::perms::group_write, fs::perm_options::add);
         },
         false},
        {"a file larger than any store", [&] { writeFile(_file, std::string((1 << 20) + 1, '#')); }, false},
        {"a file of another user",
         [&] {
             writeFile(_file, "vkr-store 1\ntrue a\nend\n");
             ASSERT_EQ(chown(_file.c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const auto& [planted, plant, needsRoot] : cases) {
        SCOPED_TRACE(planted);
        if (needsRoot && geteuid() != 0) {
            continue;
        }
        // Each case starts with an empty directory, so what it plants is set aside as .damaged-1.
        fs::remove_all(_directory);
        fs::create_directories(_directory);
        writeFile(victim, "the victim");
        plant();
        EXPECT_EQ(_store->getAll(), Entries());
        _store->setBool("b", true);
        EXPECT_EQ(_store->getAll(), Entries({{"b", true}}));
        // symlink_status looks at the link itself. Following it would fail for the link to itself
        // and find nothing for the one to a missing name.
        EXPECT_TRUE(fs::exists(fs::symlink_status(_file.string() + ".damaged-1")));
        // Neither the reading nor the write went through a link: the victim keeps its text, and
        // the missing name was not created.
        EXPECT_EQ(readFile(victim), "the victim");
        EXPECT_FALSE(fs::exists(missing));
    }
}

// The Included switches decide which management processors a client sees: another local user must not set them.
TEST_F(Store, NothingIsReadOrWrittenInADirectoryThatAnotherUserCouldChange) {
    const fs::path top = _sandbox.directory();
    const fs::perms open = fs::perms::all;
    // In a sticky folder users cannot rename or remove each other's entries, so a private
    // directory below it stays its owner's. That is why these cases are accepted although all may
    // write to the folder.
    const fs::perms sticky = fs::perms::all | fs::perms::sticky_bit;
    const struct {
        const char* where;
        fs::path directory;
        std::vector<std::pair<fs::path, fs::perms>> modes;
        // A part of the expected error that names the folder at fault, which may be one above the
        // state directory. Empty means that the directory must be accepted.
        std::string refused;
    } cases[] = {
        {"a directory that all may write", top / "shared", {{top / "shared", open}}, "shared: other users than"},
        {"a folder above that all may write",
         top / "open" / "state",
         {{top / "open", open}, {top / "open" / "state", fs::perms::owner_all}},
         "open: other users than"},
        {"a folder above that its group may write",
         top / "group" / "state",
         {{top / "group", fs::perms::owner_all | fs::perms::group_all},
          {top / "group" / "state", fs::perms::owner_all}},
         "group: other users than"},
        {"a sticky folder above, as /tmp",
         top / "tmp" / "state",
         {{top / "tmp", sticky}, {top / "tmp" / "state", fs::perms::owner_all}},
         ""},
        {"a link in a sticky folder, made by its owner",
         top / "tmp" / "link",
         {{top / "tmp", sticky}, {top / "tmp" / "state", fs::perms::owner_all}},
         ""},
    };
    // The link has to exist before the loop, which then reaches the state directory through it in
    // the last case.
    fs::create_directories(top / "tmp" / "state");
    fs::create_directory_symlink(top / "tmp" / "state", top / "tmp" / "link");
    for (const auto& [where, directory, modes, refused] : cases) {
        SCOPED_TRACE(where);
        for (const auto& [folder, mode] : modes) {
            fs::create_directories(folder);
            // The modes are set explicitly, as those of a newly made folder depend on the umask.
            fs::permissions(folder, mode);
        }
        const fs::path file = directory / "Test.store";
        writeFile(file, "vkr-store 1\ntrue a\nend\n");
        // The file itself is private, so a refusal can be due to the folders alone.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        setenv("VKR_STATE_DIR", directory.c_str(), 1);
        const std::unique_ptr<DataStore> store = makeDataStore("Test");
        if (refused.empty()) {
            EXPECT_EQ(store->getAll(), Entries({{"a", true}}));
            store->setBool("a", false);
            EXPECT_EQ(readFile(file), "vkr-store 1\nfalse a\nend\n");
            continue;
        }
        // Reading from a refused directory gives no entries and no error, although the file says
        // that "a" is true. A write throws instead, so that the caller learns that nothing was
        // kept.
        EXPECT_EQ(store->getAll(), Entries());
        EXPECT_THAT([&] { store->setBool("a", false); }, ThrowsMessage<RefusedDirectory>(HasSubstr(refused)));
        EXPECT_EQ(readFile(file), "vkr-store 1\ntrue a\nend\n");
    }
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a folder to another user";
    }
    const fs::path foreign = top / "foreign";
    fs::create_directories(foreign / "state");
    // Only the upper folder changes hands, while the state directory in it still belongs to root.
    // The refusal shows that the folders above are judged by their owner too.
    ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    setenv("VKR_STATE_DIR", (foreign / "state").c_str(), 1);
    EXPECT_THAT([] { makeDataStore("Test")->setBool("a", false); },
                ThrowsMessage<RefusedDirectory>(HasSubstr("foreign: it belongs to user 65534")));
}

// A directory of mode 0755 is trusted, and anybody may open it: a lock on it would let anybody stop the providers.
TEST_F(Store, AnotherUserCannotHoldTheLockAndOneThatIsHeldTooLongFails) {
    _store->setBool("a", true);
    if (geteuid() == 0) {
        // Every folder from the sandbox down gets mode 0755, or the stranger could not reach the
        // state directory and the test would prove nothing.
        for (const fs::path& folder : {_sandbox.directory(), _directory.parent_path(), _directory}) {
            fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        }
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t stranger = fork();
        ASSERT_GE(stranger, 0);
        if (stranger == 0) {
            // Root is given up in the child alone. If that fails, the descriptor is -1 and the
            // child reports 'n'.
            const int directory = setuid(65534) == 0 ? open(_directory.c_str(), O_RDONLY | O_DIRECTORY) : -1;
            const int lock = open((_directory / ".lock").c_str(), O_RDONLY);
            // Whatever it could get hold of, it holds until it is killed.
            flock(directory, LOCK_EX);
            flock(lock, LOCK_EX);
            // 'y' needs both: the directory could be opened, and the lock file could not.
            const char held = directory >= 0 && lock < 0 ? 'y' : 'n';
            if (write(ready[1], &held, 1) == 1) {
                // A flock lasts as long as its open file, so the child has to stay alive to keep
                // what it holds.
                pause();
            }
            _exit(1);
        }
        // Ended however the test goes on, or it would hold the lock, and the test's output, for ever.
        const std::unique_ptr<void, std::function<void(void*)>> ending(&ready, [&](void*) {
            // The kill must come before the wait, as the child pauses without end. The address of
            // ready is there because unique_ptr calls its deleter only for a pointer that is not
            // null.
            kill(stranger, SIGKILL);
            waitpid(stranger, nullptr, 0);
            close(ready[0]);
            close(ready[1]);
        });
        char held = 0;
        ASSERT_EQ(read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 'y') << "a stranger could open the lock, or not the directory";
        // The stranger holds a lock on the directory at this point, so the write would time out if
        // the store locked the directory instead of the file in it.
        EXPECT_NO_THROW(_store->setBool("a", false));
        EXPECT_EQ(_store->getAll(), Entries({{"a", false}}));
    }

    // A flock belongs to the open file and not to the process, so this second opening of .lock
    // shuts out the store even within one process.
    const int lock = open((_directory / ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { makeDataStore("Test")->setBool("a", true); },
                ThrowsMessage<std::system_error>(HasSubstr("another process has held it for 5000 ms")));
    // The limit leaves one second beyond the wait of 5000 ms, so a second round of waiting would
    // be noticed.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(6));
    close(lock);
    EXPECT_EQ(_store->getAll(), Entries({{"a", false}}));
}

TEST(StateTrust, OnlyTheOwnerOrRootCouldHaveWrittenWhatIsBelieved) {
    const uid_t self = geteuid();
    // An owner who is neither root nor the user running the test, even if that user is 65534
    // itself.
    const uid_t stranger = self == 65534 ? 65533 : 65534;
    // Makes up a status with just an owner and a mode, so that these rules can be checked without
    // root and without real files.
    const auto status = [](uid_t owner, mode_t mode) {
        struct stat made {};
        made.st_uid = owner;
        made.st_mode = mode;
        return made;
    };
    // Without a file the directory alone is judged. The owner must be this user or root, and
    // neither group nor others may write, though they may read: 0755 and 0644 pass. The sticky bit
    // does not excuse the directory itself, so 01777 fails.
    const struct {
        struct stat directory;
        std::optional<struct stat> file;
        bool believed;
    } cases[] = {
        {status(self, S_IFDIR | 0700), {}, true},
        {status(0, S_IFDIR | 0755), {}, true},
        {status(stranger, S_IFDIR | 0700), {}, false},
        {status(self, S_IFDIR | 0770), {}, false},
        {status(self, S_IFDIR | 01777), {}, false},
        {status(self, S_IFDIR | 0700), status(self, S_IFREG | 0600), true},
        {status(self, S_IFDIR | 0700), status(0, S_IFREG | 0644), true},
        {status(0, S_IFDIR | 0700), status(stranger, S_IFREG | 0600), false},
        {status(self, S_IFDIR | 0700), status(stranger, S_IFREG | 0600), false},
        {status(self, S_IFDIR | 0700), status(self, S_IFREG | 0620), false},
        {status(self, S_IFDIR | 0700), status(self, S_IFREG | 0602), false},
    };
    for (const auto& [directory, file, believed] : cases) {
        // Both functions give the reason for distrust, or nothing when the object is trusted.
        const std::optional<std::string> why = file ? untrustedFile(directory, *file) : untrustedDirectory(directory);
        EXPECT_EQ(!why.has_value(), believed) << directory.st_uid << ' ' << std::oct << directory.st_mode << ' '
                                              << (file ? file->st_uid : 0) << ' ' << (file ? file->st_mode : 0);
    }
}

TEST_F(Store, WithoutADirectoryOnlyTheWritesFail) {
    fs::create_directories(_directory.parent_path());
    // A plain file stands where the directory should be, so that even root cannot create anything
    // below it.
    writeFile(_directory, "a plain file");
    EXPECT_FALSE(_store->hasKey("a"));
    EXPECT_THROW(_store->setBool("a", true), std::system_error);
    EXPECT_EQ(VKREVFilters::init(), 0);
    // The filter reports failure as an errno value where the store throws. The vector has the
    // right size, so ENOTDIR comes from the write and not from the check of its length.
    EXPECT_EQ(VKREVFilters::setMPEVFilter(std::vector(8, false)), ENOTDIR);
    EXPECT_EQ(readFile(_directory), "a plain file");
}

TEST_F(Store, TheFilterHasEightEntriesThatAreTrueUntilWritten) {
    std::vector<bool> filter;
    ASSERT_EQ(VKREVFilters::getMPEVFilter(filter), 0);
    ASSERT_EQ(filter, std::vector(8, true));

    // The last entry is among those changed, so a filter that kept fewer than eight would be
    // noticed.
    filter[1] = filter[7] = false;
    EXPECT_EQ(VKREVFilters::setMPEVFilter(filter), 0);
    // One entry too few or too many is refused, and the filter written before must still be there
    // afterwards.
    EXPECT_NE(VKREVFilters::setMPEVFilter(std::vector(7, false)), 0);
    EXPECT_NE(VKREVFilters::setMPEVFilter(std::vector(9, false)), 0);

    // The vector starts with an entry of its own, to show that the getter replaces the contents
    // and does not add to them.
    std::vector<bool> again{false};
    EXPECT_EQ(VKREVFilters::getMPEVFilter(again), 0);
    EXPECT_EQ(again, filter);
}

} // namespace
} // namespace VKR
