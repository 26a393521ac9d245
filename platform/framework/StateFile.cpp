#include "StateFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace VKR {
namespace {

namespace fs = std::filesystem;

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

[[noreturn]] void fail(const char* action, const fs::path& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot " + std::string(action) + ' ' + path.string());
}

void requireTrusted(const std::optional<std::string>& why, const fs::path& path) {
    if (why) {
        throw std::system_error(EPERM, std::generic_category(), "cannot trust " + path.string() + ": " + *why);
    }
}

struct stat statusOf(const FileDescriptor& file, const fs::path& path) {
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        fail("look at", path);
    }
    return status;
}

void flush(const FileDescriptor& file, const fs::path& path) {
    if (!file.isOpen() || retryInterrupted([&] { return ::fsync(file.get()); }) != 0) {
        fail("flush", path);
    }
}

/// Flushes the parent of each directory it makes, or a power cut could take the file away with its directory.
void makeDirectories(const fs::path& directory) {
    fs::path parent = ".";
    for (const fs::path& name : directory) {
        const fs::path next = parent / name;
        if (::mkdir(next.c_str(), S_IRWXU) == 0) {
            flush(FileDescriptor(::open(parent.c_str(), kDirectoryFlags)), parent);
        } else if (errno != EEXIST) {
            fail("make the directory", next);
        }
        parent = next;
    }
}

int openDirectory(const fs::path& directory, StateFile::Access access) {
    int descriptor = ::open(directory.c_str(), kDirectoryFlags);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (access == StateFile::Access::Read) {
            return descriptor;
        }
        makeDirectories(directory);
        descriptor = ::open(directory.c_str(), kDirectoryFlags);
    }
    if (descriptor < 0) {
        fail("open the directory", directory);
    }
    return descriptor;
}

void writeAll(const FileDescriptor& file, std::string_view contents, const fs::path& path) {
    while (!contents.empty()) {
        const ssize_t written = retryInterrupted([&] { return ::write(file.get(), contents.data(), contents.size()); });
        if (written < 0) {
            fail("write", path);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

} // namespace

std::optional<std::string> untrustedDirectory(const struct stat& directory) {
    if (directory.st_uid != ::geteuid() && directory.st_uid != 0) {
        return "it belongs to user " + std::to_string(directory.st_uid) + ", neither this process's user nor root";
    }
    if ((directory.st_mode & kWritableByOthers) != 0) {
        return "other users than its owner may write to it";
    }
    return std::nullopt;
}

std::optional<std::string> untrustedFile(const struct stat& directory, const struct stat& file) {
    if (file.st_uid != directory.st_uid && file.st_uid != 0) {
        return "it belongs to user " + std::to_string(file.st_uid) + ", neither its directory's owner nor root";
    }
    if ((file.st_mode & kWritableByOthers) != 0) {
        return "other users than its owner may write to it";
    }
    return std::nullopt;
}

FileDescriptor::~FileDescriptor() {
    if (isOpen()) {
        ::close(_descriptor);
    }
}

StateFile::StateFile(fs::path path, Access access)
    : _path(std::move(path)), _directory(openDirectory(_path.parent_path(), access)) {
    if (!_directory.isOpen()) {
        return;
    }
    _directoryStatus = statusOf(_directory, _path.parent_path());
    requireTrusted(untrustedDirectory(_directoryStatus), _path.parent_path());
    // The directory is what is locked, as the file is a new one after each write.
    if (retryInterrupted([this] { return ::flock(_directory.get(), LOCK_EX); }) != 0) {
        fail("lock", _path.parent_path());
    }
    // Nobody else is writing now, so a temporary file is what a killed writer left.
    ::unlinkat(_directory.get(), temporaryName().c_str(), 0);
}

std::optional<std::string> StateFile::read() const {
    if (!_directory.isOpen()) {
        return std::nullopt;
    }
    const FileDescriptor file(::openat(_directory.get(), name().c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("read", _path);
    }
    requireTrusted(untrustedFile(_directoryStatus, statusOf(file, _path)), _path);
    std::string contents;
    std::array<char, BUFSIZ> buffer{};
    while (const ssize_t count = retryInterrupted([&] { return ::read(file.get(), buffer.data(), buffer.size()); })) {
        if (count < 0) {
            fail("read", _path);
        }
        contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return contents;
}

void StateFile::replace(std::string_view contents) const {
    const std::optional<std::string> previous = read();
    swapIn(contents);
    try {
        flush(_directory, _path.parent_path());
    } catch (const std::system_error&) {
        // The caller will say that nothing has changed, so the next start must not find the new contents.
        restore(previous);
        throw;
    }
}

fs::path StateFile::setAside() const {
    for (int number = 1;; ++number) {
        const std::string target = name() + ".damaged-" + std::to_string(number);
        struct stat taken {};
        if (::fstatat(_directory.get(), target.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
            continue;
        }
        if (errno != ENOENT) {
            fail("look for a name to set aside", _path);
        }
        if (::renameat(_directory.get(), name().c_str(), _directory.get(), target.c_str()) != 0) {
            fail("set aside the damaged", _path);
        }
        return _path.parent_path() / target;
    }
}

std::string StateFile::name() const {
    return _path.filename().string();
}

std::string StateFile::temporaryName() const {
    return name() + ".tmp";
}

void StateFile::swapIn(std::string_view contents) const {
    const std::string temporary = temporaryName();
    const fs::path temporaryPath = _path.parent_path() / temporary;
    const FileDescriptor file(
        ::openat(_directory.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen()) {
        fail("create", temporaryPath);
    }
    try {
        writeAll(file, contents, temporaryPath);
        flush(file, temporaryPath);
        if (::renameat(_directory.get(), temporary.c_str(), _directory.get(), name().c_str()) != 0) {
            fail("replace", _path);
        }
    } catch (const std::system_error&) {
        ::unlinkat(_directory.get(), temporary.c_str(), 0);
        throw;
    }
}

void StateFile::restore(const std::optional<std::string>& contents) const {
    try {
        if (contents) {
            swapIn(*contents);
        } else if (::unlinkat(_directory.get(), name().c_str(), 0) != 0 && errno != ENOENT) {
            fail("remove", _path);
        }
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "cannot flush " + _path.string() + ", nor take the new contents back");
    }
    // Worth a try, though it has just failed.
    ::fsync(_directory.get());
}

} // namespace VKR
