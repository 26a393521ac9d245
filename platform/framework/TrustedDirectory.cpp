#include "TrustedDirectory.h"

#include "Problems.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace VKR {
namespace {

namespace fs = std::filesystem;

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
/// Opening a FIFO, a device or a link must neither wait nor lead elsewhere, nor make a terminal the process's own.
constexpr int kFileFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;
/// As the kernel's own limit on the links that one path may pass.
constexpr int kMostLinks = 40;

/// Read errno before the message is built, as building it may change errno.
std::system_error failure(int error, const std::string& message) {
    return {error, std::generic_category(), message};
}

bool isOwnersOrRoots(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

std::string owner(uid_t user) {
    return "it belongs to user " + std::to_string(user) + ", neither this process's user nor root";
}

/// A folder on the way may be one that everybody writes to only when it is sticky: then none of them can rename or
/// remove what is not theirs in it.
std::optional<std::string> untrustedFolderAbove(const struct stat& folder) {
    if ((folder.st_mode & S_ISVTX) != 0 && isOwnersOrRoots(folder.st_uid)) {
        return std::nullopt;
    }
    return untrustedDirectory(folder);
}

struct Folder {
    FileDescriptor descriptor;
    struct stat status {};
    fs::path path;
};

Folder openRoot() {
    Folder root{FileDescriptor(::open("/", kDirectoryFlags)), {}, "/"};
    if (!root.descriptor.isOpen() || ::fstat(root.descriptor.get(), &root.status) != 0) {
        const int cause = errno;
        throw failure(cause, "cannot open /");
    }
    if (const std::optional<std::string> why = untrustedFolderAbove(root.status)) {
        throw RefusedDirectory(EPERM, "cannot trust /: " + *why);
    }
    return root;
}

void pushComponents(std::vector<std::string>& pending, const fs::path& path) {
    std::vector<std::string> names;
    for (const fs::path& name : path.relative_path()) {
        names.push_back(name.string());
    }
    pending.insert(pending.end(), names.rbegin(), names.rend());
}

/// What stands at the name when it could not be opened as a directory without following a link.
struct stat statusAt(const Folder& parent, const std::string& name) {
    struct stat status {};
    if (::fstatat(parent.descriptor.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        const int cause = errno;
        throw failure(cause, "cannot look at " + (parent.path / name).string());
    }
    return status;
}

std::string linkTarget(const Folder& parent, const std::string& name) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(parent.descriptor.get(), name.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) == target.size()) {
        const int cause = length < 0 ? errno : ENAMETOOLONG;
        throw failure(cause, "cannot read the link " + (parent.path / name).string());
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

/// Opens the folder at the name, making it first if it is missing and may be made. Nothing when it is missing.
std::optional<FileDescriptor> openFolder(const Folder& parent, const std::string& name,
                                         TrustedDirectory::Missing missing) {
    FileDescriptor folder(::openat(parent.descriptor.get(), name.c_str(), kDirectoryFlags));
    if (!folder.isOpen() && errno == ENOENT && missing == TrustedDirectory::Missing::Make) {
        if (::mkdirat(parent.descriptor.get(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            const int cause = errno;
            throw failure(cause, "cannot make the directory " + (parent.path / name).string());
        }
        // Or a power cut could take the new folder away with what is written in it.
        ::fsync(parent.descriptor.get());
        folder = FileDescriptor(::openat(parent.descriptor.get(), name.c_str(), kDirectoryFlags));
    }
    if (!folder.isOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    return folder;
}

/// Walks from the root to the directory one folder at a time, each opened without following a link, through the
/// one before. A link is resolved where it stands, and judged by who made it, since it leads wherever they chose.
class Walk {
public:
    Walk(const fs::path& path, TrustedDirectory::Missing missing) : _path(path), _missing(missing) {
        _folders.push_back(openRoot());
        pushComponents(_pending, fs::absolute(path));
    }

    /// Nothing when the directory, or a folder on the way, is missing.
    std::optional<Folder> run() {
        while (!_pending.empty()) {
            const std::string name = std::move(_pending.back());
            _pending.pop_back();
            if (name == "..") {
                if (_folders.size() > 1) {
                    _folders.pop_back();
                }
            } else if (!name.empty() && name != "." && !step(name)) {
                return std::nullopt;
            }
        }
        return std::move(_folders.back());
    }

private:
    /// Goes into the folder at the name, or follows the link there. False when nothing is there.
    bool step(const std::string& name) {
        const Folder& parent = _folders.back();
        const fs::path here = parent.path / name;
        std::optional<FileDescriptor> folder = openFolder(parent, name, _missing);
        if (!folder) {
            return false;
        }
        if (!folder->isOpen()) {
            const int error = errno;
            const struct stat status = statusAt(parent, name);
            if (S_ISLNK(status.st_mode)) {
                follow(parent, name, status);
                return true;
            }
            if (_missing == TrustedDirectory::Missing::Leave && !S_ISDIR(status.st_mode)) {
                return false; // As good as missing, for a reader.
            }
            throw failure(error == ELOOP ? ENOTDIR : error, "cannot open the directory " + here.string());
        }
        Folder next{std::move(*folder), {}, here};
        if (::fstat(next.descriptor.get(), &next.status) != 0) {
            const int cause = errno;
            throw failure(cause, "cannot look at " + here.string());
        }
        if (const std::optional<std::string> why = untrustedFolderAbove(next.status)) {
            throw RefusedDirectory(EPERM, "cannot trust " + here.string() + ": " + *why);
        }
        _folders.push_back(std::move(next));
        return true;
    }

    void follow(const Folder& parent, const std::string& name, const struct stat& link) {
        if (!isOwnersOrRoots(link.st_uid)) {
            throw RefusedDirectory(EPERM, "cannot trust the link " + (parent.path / name).string() + ": " +
                                              owner(link.st_uid));
        }
        if (++_links > kMostLinks) {
            throw failure(ELOOP, "cannot follow the links of " + _path.string());
        }
        const fs::path target = linkTarget(parent, name);
        if (target.is_absolute()) {
            _folders.resize(1);
        }
        pushComponents(_pending, target);
    }

    fs::path _path;
    TrustedDirectory::Missing _missing;
    std::vector<Folder> _folders;
    std::vector<std::string> _pending;
    int _links = 0;
};

struct Cache {
    std::mutex mutex;
    std::map<fs::path, std::shared_ptr<const TrustedDirectory>> directories;
    /// For each refused directory, what each logger that met it said last.
    std::map<fs::path, Problems> refusals;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

/// A directory that was removed is judged anew, where its replacement may have been made.
bool isRemoved(const FileDescriptor& descriptor) {
    struct stat now {};
    return ::fstat(descriptor.get(), &now) != 0 || now.st_nlink == 0;
}

void writeAll(int file, std::string_view contents, const fs::path& path) {
    while (!contents.empty()) {
        const ssize_t written = retryInterrupted([&] { return ::write(file, contents.data(), contents.size()); });
        if (written < 0) {
            const int cause = errno;
            throw failure(cause, "cannot write " + path.string());
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Judges what an open file is before anything is read from it or written to it.
void requireBelievable(const TrustedDirectory& directory, int file, const std::string& name) {
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        const int cause = errno;
        throw failure(cause, "cannot look at " + directory.pathOf(name).string());
    }
    std::optional<std::string> why;
    if (!S_ISREG(status.st_mode)) {
        why = "it is no regular file";
    } else {
        why = untrustedFile(directory.status(), status);
    }
    if (why) {
        throw RefusedFile(EPERM, "cannot trust " + directory.pathOf(name).string() + ": " + *why);
    }
}

} // namespace

std::optional<std::string> untrustedDirectory(const struct stat& directory) {
    if (!isOwnersOrRoots(directory.st_uid)) {
        return owner(directory.st_uid);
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

std::shared_ptr<const TrustedDirectory> TrustedDirectory::open(const fs::path& path, Missing missing,
                                                               const Logger& logger) {
    Cache& known = cache();
    const std::scoped_lock lock(known.mutex);
    std::erase_if(known.directories, [](const auto& entry) { return isRemoved(entry.second->_directory); });
    if (const auto found = known.directories.find(path); found != known.directories.end()) {
        return found->second;
    }
    try {
        std::optional<Folder> folder = Walk(path, missing).run();
        if (!folder && missing == Missing::Make) {
            throw failure(ENOENT, "cannot make the directory " + path.string() + ": it went away at once");
        }
        if (!folder) {
            return nullptr;
        }
        if (const std::optional<std::string> why = untrustedDirectory(folder->status)) {
            throw RefusedDirectory(EPERM, "cannot trust " + folder->path.string() + ": " + *why);
        }
        auto directory = std::make_shared<const TrustedDirectory>(path, std::move(folder->descriptor), folder->status);
        known.refusals.erase(path);
        known.directories.emplace(path, directory);
        return directory;
    } catch (const RefusedDirectory& refusal) {
        if (known.refusals[path].isNew(logger.source(), refusal.what())) {
            logger.error("The directory %s is not used: %s", path.c_str(), refusal.what());
        }
        throw;
    }
}

TrustedDirectory::TrustedDirectory(fs::path path, FileDescriptor directory, const struct stat& status)
    : _path(std::move(path)), _directory(std::move(directory)), _status(status) {}

std::optional<FileDescriptor> TrustedDirectory::lock(std::chrono::milliseconds patience) const {
    std::optional<FileDescriptor> file;
    try {
        try {
            file = openBelieved(kLockName, O_RDWR | O_CREAT);
        } catch (const RefusedFile&) {
            setAside(kLockName);
            file = openBelieved(kLockName, O_RDWR | O_CREAT);
        }
    } catch (const std::system_error& failure) {
        // Where nothing can be written, nobody can change what is read either.
        if (const int error = failure.code().value(); error == EROFS || error == ENOSPC || error == EDQUOT) {
            return std::nullopt;
        }
        throw;
    }
    if (!file) {
        errno = ENOENT;
        fail("lock", kLockName);
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(file->get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fail("lock", kLockName);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw failure(EWOULDBLOCK, "cannot lock " + _path.string() + ": another process has held it for " +
                                           std::to_string(patience.count()) + " ms");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return file;
}

std::optional<FileDescriptor> TrustedDirectory::openBelieved(const std::string& name, int flags) const {
    FileDescriptor file(::openat(_directory.get(), name.c_str(), flags | kFileFlags, S_IRUSR | S_IWUSR));
    if (!file.isOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        refuseWhatCannotBeOpened(name);
        fail("open", name);
    }
    requireBelievable(*this, file.get(), name);
    return file;
}

std::optional<std::string> TrustedDirectory::read(const std::string& name, std::size_t limit) const {
    const std::optional<FileDescriptor> file = openBelieved(name, O_RDONLY);
    if (!file) {
        return std::nullopt;
    }
    // One byte more than may be there tells a file that is too long, whatever its size said when it was looked at.
    std::string contents(limit + 1, '\0');
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t count =
            retryInterrupted([&] { return ::read(file->get(), contents.data() + done, contents.size() - done); });
        if (count < 0) {
            fail("read", name);
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    if (done > limit) {
        throw RefusedFile(EFBIG, "cannot trust " + pathOf(name).string() + ": it is larger than " +
                                     std::to_string(limit) + " bytes");
    }
    contents.resize(done);
    return contents;
}

void TrustedDirectory::replace(const std::string& name, std::string_view contents) const {
    const std::string temporary = temporaryOf(name);
    // Whatever is there, a link or a FIFO too, was left by a writer that was killed or planted: it is never opened.
    remove(temporary);
    const FileDescriptor file(
        ::openat(_directory.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | kFileFlags, S_IRUSR | S_IWUSR));
    if (!file.isOpen()) {
        fail("create", temporary);
    }
    try {
        writeAll(file.get(), contents, pathOf(temporary));
        if (retryInterrupted([&] { return ::fsync(file.get()); }) != 0) {
            fail("flush", temporary);
        }
        if (::renameat(_directory.get(), temporary.c_str(), _directory.get(), name.c_str()) != 0) {
            if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) {
                fail("replace", name);
            }
            // A directory cannot be renamed over: it is moved out of the way, and kept.
            setAside(name);
            if (::renameat(_directory.get(), temporary.c_str(), _directory.get(), name.c_str()) != 0) {
                fail("replace", name);
            }
        }
    } catch (const std::system_error&) {
        ::unlinkat(_directory.get(), temporary.c_str(), 0);
        throw;
    }
}

void TrustedDirectory::append(const std::string& name, std::string_view text) const {
    const std::optional<FileDescriptor> file = openBelieved(name, O_WRONLY | O_APPEND | O_CREAT);
    if (!file) {
        errno = ENOENT;
        fail("open", name);
    }
    writeAll(file->get(), text, pathOf(name));
}

void TrustedDirectory::removeTemporary(const std::string& name) const noexcept {
    ::unlinkat(_directory.get(), temporaryOf(name).c_str(), 0);
}

void TrustedDirectory::remove(const std::string& name) const {
    if (::unlinkat(_directory.get(), name.c_str(), 0) != 0 && errno != ENOENT) {
        fail("remove", name);
    }
}

std::string TrustedDirectory::setAside(const std::string& name) const {
    for (int number = 1;; ++number) {
        std::string target = name + ".damaged-" + std::to_string(number);
        // What appears at the name meanwhile is never replaced.
        if (::renameat2(_directory.get(), name.c_str(), _directory.get(), target.c_str(), RENAME_NOREPLACE) == 0) {
            return target;
        }
        if (errno == EINVAL && !nameIsTaken(target)) {
            // A file system that cannot rename without replacing: looked at first, then renamed.
            if (::renameat(_directory.get(), name.c_str(), _directory.get(), target.c_str()) == 0) {
                return target;
            }
        }
        if (errno != EEXIST && errno != EINVAL) {
            fail("set aside the damaged", name);
        }
    }
}

bool TrustedDirectory::nameIsTaken(const std::string& name) const {
    struct stat taken {};
    if (::fstatat(_directory.get(), name.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        fail("look for a name to set aside", name);
    }
    return false;
}

void TrustedDirectory::flush() const {
    if (retryInterrupted([this] { return ::fsync(_directory.get()); }) != 0) {
        fail("flush", ".");
    }
}

void TrustedDirectory::refuseWhatCannotBeOpened(const std::string& name) const {
    const int error = errno;
    // A link is not followed; a FIFO without a reader, a socket or a directory cannot be written as a file.
    if (error == ELOOP) {
        throw RefusedFile(error, "cannot trust " + pathOf(name).string() + ": it is a symbolic link");
    }
    if (error == ENXIO || error == EISDIR) {
        throw RefusedFile(error, "cannot trust " + pathOf(name).string() + ": it is no regular file");
    }
    errno = error;
}

void TrustedDirectory::fail(const char* action, const std::string& name) const {
    const int error = errno;
    throw failure(error, "cannot " + std::string(action) + ' ' + (name == "." ? _path : pathOf(name)).string());
}

} // namespace VKR
