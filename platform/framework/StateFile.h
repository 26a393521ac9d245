// A file in a directory that the providers keep, only ever replaced whole: a kill or a power cut leaves the old or the
// new contents.
#pragma once

#include "FileDescriptor.h"
#include "Logger.h"
#include "TrustedDirectory.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VKR {

/// Holds a lock on the file's directory while it lives, against other threads and other processes, so keep it for one
/// read or one read-and-replace, and never two at once. Every failure is a std::system_error that names the file; a
/// directory that is not trusted is a RefusedDirectory, and what stands at the file's name and is not to be believed,
/// a RefusedFile.
class StateFile {
public:
    /// Only writing makes the directory.
    enum class Access { Read, Write };

    /// `limit` is the most that the file may hold: anything larger is not read. `logger` says once why a directory is
    /// not trusted.
    StateFile(const std::filesystem::path& path, Access access, std::size_t limit, const Logger& logger);

    /// Nothing when there is no file. One that is there and cannot be read or believed is a failure.
    std::optional<std::string> read() const;
    /// Returns once the contents are on disk, for the owner alone to read, in place of whatever was at the name. A
    /// failure leaves the file as it was.
    void replace(std::string_view contents) const;
    /// Moves the file to a name that is not taken, and returns that.
    std::filesystem::path setAside() const;

    std::filesystem::path path() const { return _path; }

private:
    std::filesystem::path _path;
    std::string _name;
    std::size_t _limit;
    /// None when there is no directory to read from.
    std::shared_ptr<const TrustedDirectory> _directory;
    std::optional<FileDescriptor> _lock;
    /// What read() found, once it has been called.
    mutable std::optional<std::optional<std::string>> _read;
};

} // namespace VKR
