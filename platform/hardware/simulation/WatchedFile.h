// Notices when a file has been rewritten or replaced, at the cost of one stat while it has not.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace VKR::Simulation {

class WatchedFile {
public:
    explicit WatchedFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& path() const { return _path; }

    /// Hands the contents to `consume`, unless they are those that it consumed last without throwing. Returns whether
    /// it read them, and so took memory. Throws BadFile when the file cannot be read.
    bool readIfChanged(const std::function<void(std::string)>& consume);

private:
    struct Stamp {
        std::uint64_t device;
        std::uint64_t inode;
        std::int64_t size;
        std::pair<std::int64_t, std::int64_t> modified;
        std::pair<std::int64_t, std::int64_t> changed;

        bool operator==(const Stamp&) const = default;
    };

    std::filesystem::path _path;
    /// Set only when any later write is sure to give another stamp.
    std::optional<Stamp> _settledStamp;
    std::optional<std::size_t> _contentHash;
};

} // namespace VKR::Simulation
