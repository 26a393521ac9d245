// Where the storage and management-processor plug-ins leave their status for the base server: a file per class in the
// state directory. Posting thus needs no call into the object manager, which may be stopping and never answer it, or
// crash on it. A status counts only while the process that left it runs: a base server that starts anew must not show
// a status that nobody stands behind any more.
#pragma once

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

/// Leaves the status, and says whether it had to: a status that this process left already is not written again.
/// A class name that is no CIM name is a std::invalid_argument; a file that cannot be written, a std::system_error.
bool post(const Posted& posted);

/// An entry of the board that is not a status, and why.
using Refused = std::function<void(const std::string& entry, const std::string& why)>;

/// The status of every class whose poster still runs, by class name. Throws std::system_error when the board is there
/// and cannot be read; an entry that cannot be is given to `refused` and skipped.
std::vector<Posted> read(const Refused& refused);

} // namespace VKR::StatusBoard
