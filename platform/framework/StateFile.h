// A file in the state directory that is only ever replaced whole: a kill or a power cut leaves the old or the new
// contents.
#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace VKR {

// A state file steers what a provider shows, and the state directory may lie where other users can write, so only what
// nobody but the directory's owner could have written is believed.

/// Why another user could write in the directory, if one could: it must belong to this process's user or to root,
/// and nobody but its owner may write to it.
std::optional<std::string> untrustedDirectory(const struct stat& directory);
/// Why another user than its directory's owner, or root, could have written the file, if one could.
std::optional<std::string> untrustedFile(const struct stat& directory, const struct stat& file);

/// Owns an open file, or none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    bool isOpen() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Calls the system call again for as long as a signal interrupts it.
template <class Call>
auto retryInterrupted(const Call& call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// Holds a lock on the file's directory while it lives, against other threads and other processes, so keep it for one
/// read or one read-and-replace, and never two at once. Every failure is a std::system_error that names the file: a
/// directory or a file that another user could have written is one too.
class StateFile {
public:
    /// Only writing makes the directory.
    enum class Access { Read, Write };

    StateFile(std::filesystem::path path, Access access);

    /// Nothing when there is no file. One that is there and cannot be read is a failure.
    std::optional<std::string> read() const;
    /// Returns once the contents are on disk, for the owner alone to read. A failure leaves the file as it was.
    void replace(std::string_view contents) const;
    /// Moves the file to a name that is not taken, and returns that.
    std::filesystem::path setAside() const;

private:
    // Every call names the file relative to the directory that was opened and judged, never by its path again.
    std::string name() const;
    std::string temporaryName() const;
    void swapIn(std::string_view contents) const;
    void restore(const std::optional<std::string>& contents) const;

    std::filesystem::path _path;
    /// Not open when there is no directory to read from.
    FileDescriptor _directory;
    /// As judged when it was opened.
    struct stat _directoryStatus {};
};

} // namespace VKR
