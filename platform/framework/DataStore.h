// Booleans by key that outlast the process, in a text file of the state directory:
//
//     vkr-store 1
//     false first key
//     true second key
//     end
//
// A key's backslashes and line breaks are written as \\ and \n.
#pragma once

#include "Logger.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace VKR {

class StateFile;

/// Nothing is kept in memory: every call goes to the file, so threads and processes can share a store. A file that
/// cannot be parsed or believed is logged and set aside, and the store starts empty. A directory that is not trusted
/// reads as empty. A call that cannot read or write the file throws std::system_error and changes nothing.
class DataStore {
public:
    using Entries = std::map<std::string, bool>;

    DataStore(Logger logger, std::filesystem::path path);

    Entries getAll() const;
    bool hasKey(const std::string& key) const { return getAll().contains(key); }
    /// False for an absent key.
    bool getBool(const std::string& key) const { return getAll()[key]; }

    /// Sets all of them or none, and leaves the other keys alone.
    void setAll(Entries changes);
    void setBool(const std::string& key, bool value) { setAll({{key, value}}); }

private:
    Entries load(const StateFile& file) const;

    Logger _logger;
    std::filesystem::path _path;
};

/// The store in NAME.store. Never null: a state directory that cannot be written fails the writes only.
std::unique_ptr<DataStore> makeDataStore(const std::string& name);

} // namespace VKR
