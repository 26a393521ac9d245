#include "StatusBoard.h"

#include "Problems.h"
#include "Settings.h"
#include "StateFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace VKR::StatusBoard {
namespace {

namespace fs = std::filesystem;

fs::path boardDirectory() {
    return Settings::runtimeDirectory() / "status";
}

/// With room for the suffixes that a writer adds, within a file name's 255 bytes.
constexpr std::size_t kLongestName = 200;

/// Also keeps the name a plain file name in the board.
bool isCimName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

template <class Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct ProcessStat {
    char state = 0;
    /// When the process began, in clock ticks since the boot: with the pid, a name that a later process cannot take.
    std::uint64_t startTime = 0;
};

std::optional<ProcessStat> processStat(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) {
        return std::nullopt;
    }
    // The command name before them may hold spaces and parentheses: count from the last one.
    const std::size_t afterName = line.rfind(')');
    if (afterName == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(line.substr(afterName + 1));
    ProcessStat stat;
    std::string field;
    constexpr int kStateField = 3;
    constexpr int kStartTimeField = 22;
    for (int at = kStateField; at <= kStartTimeField; ++at) {
        if (!(fields >> field)) {
            return std::nullopt;
        }
        if (at == kStateField) {
            stat.state = field.front();
        }
    }
    const std::optional<std::uint64_t> started = number<std::uint64_t>(field);
    if (!started) {
        return std::nullopt;
    }
    stat.startTime = *started;
    return stat;
}

struct Poster {
    std::string pid;
    /// Empty when it could not be known.
    std::string started;

    static Poster self() {
        const std::optional<ProcessStat> stat = processStat(::getpid());
        return {std::to_string(::getpid()), stat ? std::to_string(stat->startTime) : ""};
    }

    bool isValid() const {
        const std::optional<pid_t> id = number<pid_t>(pid);
        return id && *id > 0 && (started.empty() || number<std::uint64_t>(started));
    }

    bool runs() const {
        const pid_t id = number<pid_t>(pid).value_or(0);
        // Signals to 0 and below go to whole groups, which would always answer.
        if (id <= 0) {
            return false;
        }
        const std::optional<ProcessStat> stat = processStat(id);
        if (!stat) {
            // Gone, or hidden from this process: only a signal can tell.
            return ::kill(id, 0) == 0 || errno == EPERM;
        }
        // A zombie has ended; only its parent has not yet taken note.
        if (stat->state == 'Z' || stat->state == 'X') {
            return false;
        }
        return started.empty() || number<std::uint64_t>(started) == stat->startTime;
    }
};

std::string toText(const Posted& posted, const Poster& poster) {
    return "class=" + posted.className + "\nstatus=" + std::to_string(posted.status) + "\npid=" + poster.pid +
           "\nstarted=" + poster.started + "\n";
}

struct Entry {
    Posted posted;
    Poster poster;
};

std::optional<Entry> parse(std::string_view text) {
    std::optional<std::string_view> fields[4];
    constexpr std::string_view kNames[4] = {"class", "status", "pid", "started"};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t equals = line.find('=');
        const auto* name = std::ranges::find(kNames, line.substr(0, equals));
        if (equals == std::string_view::npos || name == std::end(kNames) || fields[name - kNames]) {
            return std::nullopt;
        }
        fields[name - kNames] = line.substr(equals + 1);
    }
    if (!std::ranges::all_of(fields, [](const auto& field) { return field.has_value(); })) {
        return std::nullopt;
    }
    const std::optional<std::uint16_t> status = number<std::uint16_t>(*fields[1]);
    Entry entry{{std::string(*fields[0]), status.value_or(0)}, {std::string(*fields[2]), std::string(*fields[3])}};
    if (!isCimName(entry.posted.className) || !status || !entry.poster.isValid()) {
        return std::nullopt;
    }
    return entry;
}

/// Far above what a status takes.
constexpr std::size_t kLongestEntry = 1024;

std::shared_ptr<const TrustedDirectory> openBoard(TrustedDirectory::Missing missing, const Logger& logger) {
    return TrustedDirectory::open(boardDirectory(), missing, logger);
}

/// What went wrong last for each class that this process posts.
Problems& postingProblems() {
    static Problems problems;
    return problems;
}

} // namespace

bool post(const Posted& posted, const Logger& logger) {
    if (!isCimName(posted.className)) {
        throw std::invalid_argument("\"" + posted.className + "\" is no class name");
    }
    Problems& problems = postingProblems();
    try {
        const StateFile file(boardDirectory() / posted.className, StateFile::Access::Write, kLongestEntry, logger);
        const std::string text = toText(posted, Poster::self());
        std::optional<std::string> refused;
        try {
            if (file.read() == text) {
                problems.clear(posted.className);
                return false;
            }
        } catch (const RefusedFile& refusal) {
            // Only root or the providers' user can have put it there, so it is replaced, not obeyed.
            refused = refusal.what();
        }
        file.replace(text);
        if (refused && problems.isNew(posted.className, *refused)) {
            logger.warn("The status of %s replaces what stood at its name: %s", posted.className.c_str(),
                        refused->c_str());
        }
        problems.clear(posted.className);
        return true;
    } catch (const RefusedDirectory& refusal) {
        problems.isNew(posted.className, refusal.what()); // Logged where the directory was judged.
    } catch (const std::system_error& failure) {
        if (problems.isNew(posted.className, failure.what())) {
            logger.error("The status of %s cannot be posted: %s", posted.className.c_str(), failure.what());
        }
    }
    return false;
}

std::vector<Posted> read(const std::vector<std::string>& classNames, const Refused& refused, const Logger& logger) {
    const std::shared_ptr<const TrustedDirectory> board = openBoard(TrustedDirectory::Missing::Leave, logger);
    if (!board) {
        return {};
    }
    std::vector<Posted> statuses;
    for (const std::string& name : classNames) {
        if (!isCimName(name)) {
            throw std::invalid_argument("\"" + name + "\" is no class name");
        }
        std::optional<std::string> text;
        try {
            // Without the lock that writers take: each entry is replaced whole, by a rename.
            text = board->read(name, kLongestEntry);
        } catch (const std::system_error& failure) {
            refused(name, failure.what());
            continue;
        }
        if (!text) {
            continue; // Never posted, or taken away.
        }
        const std::optional<Entry> entry = parse(*text);
        if (!entry) {
            refused(name, "it is no status");
        } else if (entry->posted.className != name) {
            refused(name, "it holds the status of " + entry->posted.className);
        } else if (entry->poster.runs()) {
            statuses.push_back(entry->posted);
        }
    }
    return statuses;
}

Reader::Reader(Logger logger, std::vector<std::string> classNames)
    : _logger(std::move(logger)), _classNames(std::move(classNames)) {
    // Judged now, so that a board that is replaced after the posters have written to it does not hide their statuses.
    try {
        openBoard(TrustedDirectory::Missing::Make, _logger);
    } catch (const RefusedDirectory&) {
    } catch (const std::system_error& failure) {
        _problems.isNew(kWholeBoard, failure.what());
        _logger.error("The posted statuses cannot be read: %s", failure.what());
    }
}

std::vector<Posted> Reader::read() {
    std::set<std::string> refusedNow;
    const auto refused = [&](const std::string& entry, const std::string& why) {
        refusedNow.insert(entry);
        if (_problems.isNew(entry, why)) {
            _logger.warn("The status board's entry %s is not taken: %s", entry.c_str(), why.c_str());
        }
    };
    try {
        std::vector<Posted> statuses = StatusBoard::read(_classNames, refused, _logger);
        // An entry that is fine again is logged anew when it goes wrong once more, and so is the board.
        _problems.keepOnly(refusedNow);
        return statuses;
    } catch (const RefusedDirectory&) {
        return {}; // Logged where the directory was judged.
    } catch (const std::system_error& failure) {
        if (_problems.isNew(kWholeBoard, failure.what())) {
            _logger.error("The posted statuses cannot be read: %s", failure.what());
        }
        return {};
    }
}

} // namespace VKR::StatusBoard
