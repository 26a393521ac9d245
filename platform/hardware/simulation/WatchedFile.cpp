#include "WatchedFile.h"

#include "FileDescriptor.h"
#include "Machine.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace VKR::Simulation {
namespace {

using namespace std::chrono_literals;

/// Far above any real machine; a disk image that is named by mistake is not read into memory.
constexpr std::int64_t kMaxBytes = 64 << 20;

[[noreturn]] void failToRead() {
    throw BadFile("cannot be read: " + std::generic_category().message(errno));
}

/// File times come from a coarse clock, so a second write within its tick can leave the stamp as it is.
bool isSettled(const timespec& changed) {
    const bool wholeSecondsOnly = changed.tv_nsec == 0;
    const std::chrono::milliseconds tick = wholeSecondsOnly ? 2100ms : 50ms;
    const std::chrono::duration<double> then(static_cast<double>(changed.tv_sec) +
                                             static_cast<double>(changed.tv_nsec) / 1e9);
    // A time far ahead is as safe as one long past: the clock was set back, or is a file server's.
    return std::chrono::abs(std::chrono::system_clock::now().time_since_epoch() - then) > tick;
}

/// `status` is that of the open file, which need not be the one that the stat of its path saw.
std::string readContents(const FileDescriptor& file, const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        throw BadFile("not a regular file");
    }
    if (status.st_size > kMaxBytes) {
        throw BadFile("larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got =
            retryInterrupted([&] { return ::read(file.get(), text.data() + done, text.size() - done); });
        if (got < 0) {
            failToRead();
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return text;
}

} // namespace

bool WatchedFile::readIfChanged(const std::function<void(std::string)>& consume) {
    const auto stampOf = [](const struct stat& status) {
        return Stamp{status.st_dev,
                     status.st_ino,
                     status.st_size,
                     {status.st_mtim.tv_sec, status.st_mtim.tv_nsec},
                     {status.st_ctim.tv_sec, status.st_ctim.tv_nsec}};
    };
    struct stat status {};
    if (::stat(_path.c_str(), &status) != 0) {
        failToRead();
    }
    if (stampOf(status) == _settledStamp) {
        return false;
    }
    _settledStamp.reset();

    // Opened once, and judged by what was opened. A FIFO or a device would make a blocking open wait for a writer or
    // the device; O_NONBLOCK does nothing to a regular file.
    const FileDescriptor file(::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
        failToRead();
    }
    // Decided before the read: a write that the read misses then either changes the stamp or finds it unsettled.
    const bool settled = isSettled(status.st_ctim);
    std::string text = readContents(file, status);
    const std::size_t hash = std::hash<std::string>()(text);
    if (hash != _contentHash) {
        consume(std::move(text));
        _contentHash = hash;
    }
    if (settled) {
        _settledStamp = stampOf(status);
    }
    return true;
}

} // namespace VKR::Simulation
