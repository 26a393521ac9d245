#include "DataStore.h"

#include "Settings.h"
#include "StateFile.h"

#include <optional>
#include <string_view>
#include <utility>

namespace VKR {
namespace {

/// Far above what a server's switches take; a larger file was not written here.
constexpr std::size_t kLongestStore = 1 << 20;

constexpr std::string_view kFirstLine = "vkr-store 1\n";
/// Tells a whole file from one that was cut short between two lines.
constexpr std::string_view kLastLine = "end\n";
constexpr std::string_view kTrue = "true ";
constexpr std::string_view kFalse = "false ";

std::string toText(const DataStore::Entries& entries) {
    std::string text(kFirstLine);
    for (const auto& [key, value] : entries) {
        text += value ? kTrue : kFalse;
        for (const char c : key) {
            if (c == '\\' || c == '\n') {
                text += '\\';
            }
            text += c == '\n' ? 'n' : c;
        }
        text += '\n';
    }
    return text.append(kLastLine);
}

/// Takes the prefix off the text, if it is there.
bool take(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

/// Takes the rest of the line off the text.
std::optional<std::string> takeKey(std::string_view& text) {
    std::string key;
    while (!take(text, "\n")) {
        if (take(text, "\\n")) {
            key += '\n';
        } else if (take(text, "\\\\")) {
            key += '\\';
        } else if (text.empty() || text.front() == '\\') {
            return std::nullopt;
        } else {
            key += text.front();
            text.remove_prefix(1);
        }
    }
    return key;
}

std::optional<DataStore::Entries> parse(std::string_view text) {
    if (!take(text, kFirstLine)) {
        return std::nullopt;
    }
    DataStore::Entries entries;
    while (text != kLastLine) {
        const bool value = take(text, kTrue);
        const std::optional<std::string> key = value || take(text, kFalse) ? takeKey(text) : std::nullopt;
        if (!key || !entries.emplace(*key, value).second) {
            return std::nullopt;
        }
    }
    return entries;
}

} // namespace

DataStore::DataStore(Logger logger, std::filesystem::path path) : _logger(std::move(logger)), _path(std::move(path)) {}

DataStore::Entries DataStore::getAll() const {
    try {
        return load(StateFile(_path, StateFile::Access::Read, kLongestStore, _logger));
    } catch (const RefusedDirectory&) {
        return {}; // Nothing is read from it, and it has been logged.
    }
}

void DataStore::setAll(Entries changes) {
    const StateFile file(_path, StateFile::Access::Write, kLongestStore, _logger);
    changes.merge(load(file));
    file.replace(toText(changes));
}

DataStore::Entries DataStore::load(const StateFile& file) const {
    std::optional<std::string> text;
    try {
        text = file.read();
    } catch (const RefusedFile& refusal) {
        _logger.error("%s; it was set aside as %s", refusal.what(), file.setAside().c_str());
        return {};
    }
    if (!text) {
        return {};
    }
    if (std::optional<Entries> entries = parse(*text)) {
        return std::move(*entries);
    }
    _logger.error("%s cannot be parsed; it was set aside as %s", _path.c_str(), file.setAside().c_str());
    return {};
}

std::unique_ptr<DataStore> makeDataStore(const std::string& name) {
    return std::make_unique<DataStore>(Logger(name).child("DataStore"), Settings::stateDirectory() / (name + ".store"));
}

} // namespace VKR
