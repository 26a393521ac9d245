#include "StateFile.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace VKR {
namespace {

/// Far longer than any other writer holds the lock for.
constexpr std::chrono::seconds kPatience{5};

} // namespace

StateFile::StateFile(const std::filesystem::path& path, Access access, std::size_t limit, const Logger& logger)
    : _path(path), _name(path.filename().string()), _limit(limit),
      _directory(TrustedDirectory::open(
          path.parent_path(),
          access == Access::Write ? TrustedDirectory::Missing::Make : TrustedDirectory::Missing::Leave, logger)) {
    if (!_directory) {
        return;
    }
    // The directory's lock, as the file is a new one after each write.
    _lock = _directory->lock(kPatience);
    // Nobody else is writing now, so a temporary is what a killed writer left.
    _directory->removeTemporary(_name);
}

std::optional<std::string> StateFile::read() const {
    _read = _directory ? _directory->read(_name, _limit) : std::nullopt;
    return *_read;
}

void StateFile::replace(std::string_view contents) const {
    // What was read under this lock is still what is there.
    std::optional<std::string> previous;
    try {
        previous = _read ? *_read : read();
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
