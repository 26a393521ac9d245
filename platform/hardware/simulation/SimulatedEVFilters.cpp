// The EV filter as a data store whose keys are the positions.
#include "DataStore.h"
#include "Logger.h"
#include "TrustedDirectory.h"
#include "VKREVFilters.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace VKR::VKREVFilters {
namespace {

constexpr const char* kStoreName = "MPEVFilter";

/// Callers see only a number, so the reason is logged here.
template <class Operation>
int withStore(const Operation& operation) {
    try {
        operation(*makeDataStore(kStoreName));
        return 0;
    } catch (const RefusedDirectory& refusal) {
        return refusal.code().value(); // Logged where the directory was judged.
    } catch (const std::system_error& error) {
        Logger(kStoreName).error("The EV filter cannot be used: %s", error.what());
        return error.code().value();
    }
}

} // namespace

int init() {
    std::vector<bool> filter;
    return getMPEVFilter(filter);
}

// The file is open during a call only.
void close() {}

int getMPEVFilter(std::vector<bool>& filter) {
    return withStore([&](const DataStore& store) {
        const DataStore::Entries entries = store.getAll();
        filter.clear();
        for (std::size_t position = 0; position < kFilterSize; ++position) {
            const auto entry = entries.find(std::to_string(position));
            filter.push_back(entry == entries.end() || entry->second);
        }
    });
}

int setMPEVFilter(const std::vector<bool>& filter) {
    if (filter.size() != kFilterSize) {
        return EINVAL;
    }
    DataStore::Entries entries;
    for (std::size_t position = 0; position < kFilterSize; ++position) {
        entries.emplace(std::to_string(position), filter[position]);
    }
    return withStore([&](DataStore& store) { store.setAll(entries); });
}

} // namespace VKR::VKREVFilters
