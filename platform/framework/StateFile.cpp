#include "StateFile.h"

#include <cerrno>
#include <sys/file.h>
#include <system_error>
#include <utility>

namespace VKR {

StateFile::StateFile(const std::filesystem::path& path, Access access, std::size_t limit, const Logger& logger)
    : _path(path), _name(path.filename().string()), _limit(limit),
      _directory(TrustedDirectory::open(
          path.parent_path(),
          access == Access::Write ? TrustedDirectory::Missing::Make : TrustedDirectory::Missing::Leave, logger)) {
    if (!_directory) {
        return;
    }
    // The directory is what is locked, as the file is a new one after each write.
    _lock = _directory->lockable();
    if (retryInterrupted([this] { return ::flock(_lock.get(), LOCK_EX); }) != 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "cannot lock " + _directory->path().string());
    }
    // Nobody else is writing now, so a temporary is what a killed writer left.
    _directory->removeTemporary(_name);
}

std::optional<std::string> StateFile::read() const {
    return _directory ? _directory->read(_name, _limit) : std::nullopt;
}

void StateFile::replace(std::string_view contents) const {
    std::optional<std::string> previous;
    try {
        previous = read();
    } catch (const RefusedFile&) {
        // Not ours to keep: what stood there is replaced, and would be taken away again on a failure.
    }
    _directory->replace(_name, contents);
    try {
        _directory->flush();
    } catch (const std::system_error&) {
        // The caller will say that nothing has changed, so the next start must not find the new contents.
        try {
            if (previous) {
                _directory->replace(_name, *previous);
            } else {
                _directory->remove(_name);
            }
        } catch (const std::system_error& error) {
            throw std::system_error(error.code(),
                                    "cannot flush " + _path.string() + ", nor take the new contents back");
        }
        // Worth a try, though it has just failed.
        try {
            _directory->flush();
        } catch (const std::system_error&) {
        }
        throw;
    }
}

std::filesystem::path StateFile::setAside() const {
    return _directory->pathOf(_directory->setAside(_name));
}

} // namespace VKR
