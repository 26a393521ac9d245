// The data store and the EV filter, and what is on disk after failures, kills and other writers.
#include "DataStore.h"
#include "Sandbox.h"
#include "StateFile.h"
#include "VKREVFilters.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

/// Runs before each fsync; false fails it.
std::function<bool(int descriptor)> beforeFlush;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" int __real_fsync(int descriptor);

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

int waitStatus(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

class Store : public Test {
protected:
    Store() {
        _sandbox.applyToThisProcess();
        _store = makeDataStore("Test");
    }
    ~Store() override { beforeFlush = nullptr; }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(_directory)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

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
    EXPECT_EQ(readFile(_file), "vkr-store 1\nfalse a\nend\n");
    EXPECT_EQ(fs::status(_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Entries entries{{"", true}, {"x\nend", true}, {"x\\nend", false}, {"\\", true}, {std::string(20000, 'k'), true}};
    _store->setAll(entries);
    entries["a"] = false;
    EXPECT_EQ(makeDataStore("Test")->getAll(), entries);
    EXPECT_THAT(files(), ElementsAre("Test.store"));
}

TEST_F(Store, FlushesNewDirectoriesThenTheFileThenItsDirectory) {
    std::vector<std::string> flushed;
    beforeFlush = [&](int descriptor) {
        const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
        flushed.push_back(fs::relative(path, _sandbox.directory()));
        return true;
    };
    DataStore(Logger(), _directory / "deeper/file").setBool("a", true);
    EXPECT_THAT(flushed, ElementsAre(".", "state", "state/deeper/file.tmp", "state/deeper"));
}

TEST_F(Store, AFailedWriteLeavesTheFileAsItWas) {
    fs::create_directory(_directory);
    const auto expectFailures = [this] {
        // The first flush comes before the rename, the second after it.
        for (const int failing : {1, 2}) {
            const Entries before = _store->getAll();
            beforeFlush = [failing, count = 0](int) mutable { return ++count != failing; };
            EXPECT_THROW(_store->setBool("a", false), std::system_error) << failing;
            beforeFlush = nullptr;
            EXPECT_THAT(files(), SizeIs(before.size())) << failing;
            EXPECT_EQ(_store->getAll(), before) << failing;
        }
    };
    expectFailures();
    _store->setBool("a", true);
    expectFailures();
}

TEST_F(Store, SaysSoWhenAFailedWriteCannotBeTakenBack) {
    _store->setBool("a", true);
    beforeFlush = [count = 0](int) mutable { return ++count == 1; };
    EXPECT_THAT([&] { _store->setBool("a", false); }, ThrowsMessage<std::system_error>(HasSubstr("nor take the new")));
}

TEST_F(Store, AKillLeavesTheOldOrTheNewContentsAndNothingInTheWay) {
    for (const int fatal : {1, 2}) {
        _store->setBool("a", false);
        const int status = waitStatus(inChildProcess([&] {
            beforeFlush = [fatal, count = 0](int) mutable { return ++count != fatal || raise(SIGKILL) != 0; };
            _store->setBool("a", true);
        }));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        EXPECT_EQ(_store->getAll(), Entries({{"a", fatal == 2}}));
        EXPECT_THAT(files(), ElementsAre("Test.store"));
    }
}

TEST_F(Store, ProcessesDoNotLoseEachOthersKeys) {
    constexpr int kKeysEach = 15;
    std::vector<pid_t> children;
    for (const std::string writer : {"a", "b", "c"}) {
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
    const std::vector<std::string> damaged{"",
                                           "true a\nend\n",
                                           "vkr-store 2\ntrue a\nend\n",
                                           "vkr-store 1\ntrue a\n",
                                           "vkr-store 1\ntrue a",
                                           "vkr-store 1\nmaybe a\nend\n",
                                           "vkr-store 1\ntrue a\\x\nend\n",
                                           "vkr-store 1\ntrue a\nfalse a\nend\n",
                                           "vkr-store 1\nend\ntrue a\n"};
    fs::create_directory(_directory);
    for (const std::string& text : damaged) {
        writeFile(_file, text);
        _store->setBool("b", true);
        EXPECT_EQ(_store->getAll(), Entries({{"b", true}})) << text;
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(readFile(_file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST_F(Store, NeverReplacesAFileThatItCannotRead) {
    // Unlike permissions, a link to itself also stops root.
    fs::create_directory(_directory);
    fs::create_symlink(_file, _file);
    EXPECT_THROW(_store->hasKey("a"), std::system_error);
    EXPECT_THAT([&] { _store->setBool("a", true); }, ThrowsMessage<std::system_error>(HasSubstr(_file.string())));
    EXPECT_TRUE(fs::is_symlink(_file));
    EXPECT_THAT(files(), SizeIs(1));
}

// The Included switches decide which management processors a client sees: another local user must not set them.
TEST_F(Store, BelievesAndWritesOnlyWhatNoOtherUserCouldHaveWritten) {
    _store->setBool("a", false);
    const std::string anyone = "other users than its owner may write to it";
    fs::permissions(_directory, fs::perms::others_write, fs::perm_options::add);
    EXPECT_THAT([&] { _store->getAll(); }, ThrowsMessage<std::system_error>(HasSubstr(anyone)));
    EXPECT_THROW(_store->setBool("a", true), std::system_error);
    fs::permissions(_directory, fs::perms::others_write, fs::perm_options::remove);

    fs::permissions(_file, fs::perms::group_write, fs::perm_options::add);
    EXPECT_THAT([&] { _store->getAll(); }, ThrowsMessage<std::system_error>(HasSubstr(anyone)));
    EXPECT_THROW(_store->setBool("a", true), std::system_error);
    fs::permissions(_file, fs::perms::group_write, fs::perm_options::remove);
    EXPECT_EQ(_store->getAll(), (Entries{{"a", false}}));

    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    ASSERT_EQ(chown(_file.c_str(), 65534, 65534), 0);
    EXPECT_THAT([&] { _store->getAll(); },
                ThrowsMessage<std::system_error>(HasSubstr("belongs to user 65534, neither its directory's owner")));
}

TEST(StateTrust, OnlyTheOwnerOrRootCouldHaveWrittenWhatIsBelieved) {
    const uid_t self = geteuid();
    const uid_t stranger = self == 65534 ? 65533 : 65534;
    const auto status = [](uid_t owner, mode_t mode) {
        struct stat made {};
        made.st_uid = owner;
        made.st_mode = mode;
        return made;
    };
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
        const std::optional<std::string> why = file ? untrustedFile(directory, *file) : untrustedDirectory(directory);
        EXPECT_EQ(!why.has_value(), believed) << directory.st_uid << ' ' << std::oct << directory.st_mode << ' '
                                              << (file ? file->st_uid : 0) << ' ' << (file ? file->st_mode : 0);
    }
}

TEST_F(Store, WithoutADirectoryOnlyTheWritesFail) {
    writeFile(_directory, "a plain file");
    EXPECT_FALSE(_store->hasKey("a"));
    EXPECT_THROW(_store->setBool("a", true), std::system_error);
    EXPECT_EQ(VKREVFilters::init(), 0);
    EXPECT_EQ(VKREVFilters::setMPEVFilter(std::vector(8, false)), ENOTDIR);
    EXPECT_EQ(readFile(_directory), "a plain file");
}

TEST_F(Store, TheFilterHasEightEntriesThatAreTrueUntilWritten) {
    std::vector<bool> filter;
    ASSERT_EQ(VKREVFilters::getMPEVFilter(filter), 0);
    ASSERT_EQ(filter, std::vector(8, true));

    filter[1] = filter[7] = false;
    EXPECT_EQ(VKREVFilters::setMPEVFilter(filter), 0);
    EXPECT_NE(VKREVFilters::setMPEVFilter(std::vector(7, false)), 0);
    EXPECT_NE(VKREVFilters::setMPEVFilter(std::vector(9, false)), 0);

    std::vector<bool> again{false};
    EXPECT_EQ(VKREVFilters::getMPEVFilter(again), 0);
    EXPECT_EQ(again, filter);
}

} // namespace
} // namespace VKR
