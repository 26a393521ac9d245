// What went wrong last for each of several things, so that each problem is logged once, and again only after it went
// away in between.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace VKR {

/// Thread-safe.
class Problems {
public:
    /// Whether the problem is new for the key: its first, or another than its last.
    bool isNew(const std::string& key, const std::string& what) {
        const std::scoped_lock lock(_mutex);
        const auto [known, added] = _last.try_emplace(key, what);
        if (!added && known->second == what) {
            return false;
        }
        known->second = what;
        return true;
    }

    /// The key is fine now.
    void clear(const std::string& key) {
        const std::scoped_lock lock(_mutex);
        _last.erase(key);
    }

    /// All keys but these are fine now.
    void keepOnly(const std::set<std::string>& keys) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_last, [&](const auto& problem) { return !keys.contains(problem.first); });
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _last;
};

} // namespace VKR
