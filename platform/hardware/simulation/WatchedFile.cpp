#include "WatchedFile.h"

#include "Machine.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <system_error>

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

std::string readContents(const std::filesystem::path& path, const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        throw BadFile("not a regular file");
    }
    if (status.st_size > kMaxBytes) {
        throw BadFile("larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        failToRead();
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    if (file.read(text.data(), status.st_size).bad()) {
        failToRead();
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

} // namespace

void WatchedFile::readIfChanged(const std::function<void(std::string_view)>& consume) {
    struct stat status {};
    if (::stat(_path.c_str(), &status) != 0) {
        failToRead();
    }
    const Stamp stamp{status.st_dev,
                      status.st_ino,
                      status.st_size,
                      {status.st_mtim.tv_sec, status.st_mtim.tv_nsec},
                      {status.st_ctim.tv_sec, status.st_ctim.tv_nsec}};
    if (stamp == _settledStamp) {
        return;
    }
    _settledStamp.reset();

    // Decided before the read: a write that the read misses then either changes the stamp or finds it unsettled.
    const bool settled = isSettled(status.st_ctim);
    const std::string text = readContents(_path, status);
    const std::size_t hash = std::hash<std::string>()(text);
    if (hash != _contentHash) {
        consume(text);
        _contentHash = hash;
    }
    if (settled) {
        _settledStamp = stamp;
    }
}

} // namespace VKR::Simulation
