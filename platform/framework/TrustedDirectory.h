// A directory that the providers keep files in, judged once as a careful daemon judges its own: it and every folder
// above it belong to root or this process's user, and nobody else may write to any of them, except to a sticky
// folder such as /tmp above one that is theirs. Links on the way are followed before the judgement, and from then on
// the directory is used only through the descriptor that was judged, so nothing that is renamed or linked in its
// place later can redirect what the providers read or write.
#pragma once

#include "FileDescriptor.h"
#include "Logger.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace VKR {

/// Why another user could write in the directory, if one could: it must belong to this process's user or to root,
/// and nobody but its owner may write to it.
std::optional<std::string> untrustedDirectory(const struct stat& directory);
/// Why another user than its directory's owner, or root, could have written the file, if one could.
std::optional<std::string> untrustedFile(const struct stat& directory, const struct stat& file);

/// What is not to be believed, and why, in a message that names it.
class Refusal : public std::system_error {
public:
    Refusal(int error, std::string message)
        : std::system_error(error, std::generic_category()), _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

/// A directory that is not trusted. It has been logged once already, so callers need not log it again.
class RefusedDirectory : public Refusal {
public:
    using Refusal::Refusal;
};

/// Something at a file's name in a trusted directory that is not to be believed: a link, a FIFO, a file of another
/// user or one that others may write to, one that is too large.
class RefusedFile : public Refusal {
public:
    using Refusal::Refusal;
};

class TrustedDirectory {
public:
    enum class Missing { Leave, Make };

    /// The directory at `path` as judged at its first use in this process, or again once it has been removed.
    /// Nothing when it is not there and `missing` is Leave; Make makes it and the folders above, for the owner alone.
    /// A directory that is not trusted is a RefusedDirectory, logged through `logger` the first time for each reason;
    /// one that cannot be made or opened is a std::system_error. Every error names the directory.
    static std::shared_ptr<const TrustedDirectory> open(const std::filesystem::path& path, Missing missing,
                                                        const Logger& logger);

    TrustedDirectory(std::filesystem::path path, FileDescriptor directory, const struct stat& status);

    const std::filesystem::path& path() const { return _path; }
    const struct stat& status() const { return _status; }

    /// Holds the directory's lock, a file of the owner's alone that nobody else can open, against other threads and
    /// processes of the providers until the descriptor is closed. Gives up after `patience` with a std::system_error.
    /// Nothing where the lock cannot be made because nothing can be written, so that nothing can change either.
    std::optional<FileDescriptor> lock(std::chrono::milliseconds patience) const;

    /// Nothing when there is no such file. Anything but a regular file of the directory's owner or root that nobody
    /// else may write to, and that holds at most `limit` bytes, is a RefusedFile; nothing else can hang the read.
    std::optional<std::string> read(const std::string& name, std::size_t limit) const;
    /// Replaces whatever is at the name, once the contents are on disk in a temporary of the owner's alone.
    void replace(const std::string& name, std::string_view contents) const;
    /// Takes away the temporary that a writer of the name, killed, may have left; a replace() tries again anyway.
    void removeTemporary(const std::string& name) const noexcept;
    /// Adds the text at the end of the file, which is made for the owner alone when it is missing.
    void append(const std::string& name, std::string_view text) const;
    /// Nothing happens when there is nothing at the name.
    void remove(const std::string& name) const;
    /// Moves the file to a name that is not taken, which it returns.
    std::string setAside(const std::string& name) const;
    /// Makes what has been renamed or removed in it last through a power cut.
    void flush() const;

    /// The file's path, for messages.
    std::filesystem::path pathOf(const std::string& name) const { return _path / name; }

private:
    static constexpr const char* kLockName = ".lock";
    static std::string temporaryOf(const std::string& name) { return name + ".tmp"; }
    /// Opens the file without following a link or waiting, and judges it; nothing when it is missing.
    std::optional<FileDescriptor> openBelieved(const std::string& name, int flags) const;
    bool nameIsTaken(const std::string& name) const;
    /// Throws a RefusedFile when errno says that what is at the name is not a file to open; leaves errno alone.
    void refuseWhatCannotBeOpened(const std::string& name) const;
    [[noreturn]] void fail(const char* action, const std::string& name) const;

    std::filesystem::path _path;
    FileDescriptor _directory;
    struct stat _status {};
};

} // namespace VKR
