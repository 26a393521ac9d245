/*
 * Settles a processor's Included switch between the data store, the EV filter and the processor.
 * At start-up synchronizeSwitch reconciles the first two without touching the processor, so
 * loadSwitch has to follow to bring the result into it. Later changes go through changeSwitch, in
 * the order store, processor, filter. The filter is one vector with a bit at each processor's EV
 * index, and it is written back whole.
 */
#include "IncludedSwitch.h"

#include "TrustedDirectory.h"
#include "VKREVFilters.h"

#include <system_error>

namespace VKR {
namespace {

// A filter that could not be read is empty and fails the size test, so it is neither indexed nor
// written back.
bool isUsable(const std::vector<bool>& evFilter, std::size_t position) {
    return evFilter.size() == VKREVFilters::kFilterSize && position < evFilter.size();
}

void copyToFilter(const Logger& logger, const std::string& key, std::size_t position, const SwitchStores& stores) {
    if (!isUsable(stores.evFilter, position)) {
        return;
    }
    const bool stored = stores.dataStore.getBool(key);
    // Spares a write of the EV when the bit already agrees.
    if (stores.evFilter[position] == stored) {
        return;
    }
    // The two values differ here, so the filter's is the negation of the stored one: a stored 1 is
    // logged against an EV value of 0.
    logger.info("EV index %zu value %d is different than file key %s value %d", position, static_cast<int>(!stored),
                key.c_str(), static_cast<int>(stored));
    // The vector keeps the new bit even if the write below fails, so the next write of the filter
    // carries it along.
    stores.evFilter[position] = stored;
    logger.info("Setting initial EV for filter");
    if (const int result = VKREVFilters::setMPEVFilter(stores.evFilter); result != 0) {
        logger.info("Initial set EV for filter failed with %d", result);
    }
}

void copyToStore(const Logger& logger, const std::string& key, std::size_t position, const SwitchStores& stores) {
    logger.info("store key for %s...", key.c_str());
    if (isUsable(stores.evFilter, position)) {
        stores.dataStore.setBool(key, stores.evFilter[position]);
        logger.info("store value for index %zu from EVs", position);
    } else {
        stores.dataStore.setBool(key, true);
        logger.info("index too large, assume included");
    }
}

// Writes for a real change, or when an existing key says the opposite. Asking for the value that
// the processor already holds, with no key stored, leaves the store without one.
void saveInStore(const VKR_ManagementProcessor& processor, bool included, DataStore& dataStore) {
    const std::string key = processor.getPath().str();
    try {
        // Another process may have stored the opposite of what we hold, and the next start would go by that.
        if (included != processor.included() || (dataStore.hasKey(key) && dataStore.getBool(key) != included)) {
            dataStore.setBool(key, included);
        }
    } catch (const std::system_error& error) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "Included cannot be saved: " + std::string(error.what()));
    }
}

void saveInFilter(const Logger& logger, std::size_t position, bool included, std::vector<bool>& evFilter) {
    if (!isUsable(evFilter, position)) {
        return;
    }
    logger.info("Saving modified value to %d in EV for index %zu", static_cast<int>(included), position);
    evFilter[position] = included;
    if (const int result = VKREVFilters::setMPEVFilter(evFilter); result != 0) {
        logger.info("setMPEVfilter failed with %d", result);
    }
}

} // namespace

void synchronizeSwitch(const Logger& logger, const VKR_ManagementProcessor& processor, const SwitchStores& stores) {
    const std::string key = processor.getPath().str();
    try {
        if (stores.dataStore.hasKey(key)) {
            copyToFilter(logger, key, processor.getEVIndex(), stores);
        } else {
            copyToStore(logger, key, processor.getEVIndex(), stores);
        }
    } catch (const RefusedDirectory&) {
        // Logged where the directory was judged; the switch stays as the EV filter has it.
    } catch (const std::system_error& error) {
        logger.error("Included of %s cannot be saved: %s", key.c_str(), error.what());
    }
}

void loadSwitch(const Logger& logger, VKR_ManagementProcessor& processor, const DataStore& dataStore) {
    const std::string key = processor.getPath().str();
    try {
        const DataStore::Entries entries = dataStore.getAll();
        if (const auto entry = entries.find(key); entry != entries.end()) {
            processor.setIncluded(entry->second);
        }
    } catch (const std::system_error& error) {
        logger.error("Included of %s cannot be loaded: %s", key.c_str(), error.what());
    }
}

bool changeSwitch(const Logger& logger, VKR_ManagementProcessor& processor, bool included, const SwitchStores& stores) {
    // Comes first because it is the step that can throw, while processor and filter are still
    // untouched.
    saveInStore(processor, included, stores.dataStore);
    // Tested only after the store was seen to: a stored false under a processor that is already
    // included is corrected to true, yet the result is false because the switch itself did not
    // move.
    if (included == processor.included()) {
        return false;
    }
    processor.setIncluded(included);
    // A failure here is only logged and the change stands, since synchronizeSwitch copies the
    // stored value into the filter at the next start.
    saveInFilter(logger, processor.getEVIndex(), included, stores.evFilter);
    return true;
}

} // namespace VKR
