// Where the storage and management-processor plug-ins leave their status for the base server: a file per class in the
// runtime directory's status/. Posting thus needs no call into the object manager, which may be stopping and never
// answer it, or crash on it, and no room on the file system of the state directory. A status counts only while the
// process that left it runs, and only when no user but the board's owner, or root, could have written it.
#pragma once

#include "Logger.h"
#include "Problems.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VKR::StatusBoard {

struct Posted {
    std::string className;
    std::uint16_t status = 0;

    bool operator==(const Posted&) const = default;
};

/// Leaves the status, and says whether it did: a status that this process left already is not written again. Whatever
/// else stands at the class's name is replaced. Each problem is logged once for the class, and again only after a post
/// went well in between. A class name that is no CIM name is a std::invalid_argument. Thread-safe.
bool post(const Posted& posted, const Logger& logger);

/// An entry of the board that is not a status, and why.
using Refused = std::function<void(const std::string& entry, const std::string& why)>;

/// The status of each of these classes whose poster still runs, in the order given; no other entry is looked at.
/// Throws std::system_error when the board is there and cannot be read, a RefusedDirectory when it is not trusted;
/// an entry that cannot be read or believed is given to `refused` and skipped.
std::vector<Posted> read(const std::vector<std::string>& classNames, const Refused& refused, const Logger& logger);

/// For a reader that reads the board at every request: each problem is logged once, until it changes. Not for two
/// threads at once.
class Reader {
public:
    /// Judges the board at once, making it when it is missing.
    Reader(Logger logger, std::vector<std::string> classNames);

    /// What read() gives, or nothing when the board cannot be read.
    std::vector<Posted> read();

private:
    /// Not a class name, so that it stands for the board as a whole.
    static constexpr const char* kWholeBoard = "";

    Logger _logger;
    std::vector<std::string> _classNames;
    Problems _problems;
};

} // namespace VKR::StatusBoard
