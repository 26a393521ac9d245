// Keeps the three copies of a processor's Included switch in step: the processor's own, the data store's under the
// processor's path, and the EV filter's. The store is the one that counts; the filter fills in for a key that it lacks.
#pragma once

#include "DataStore.h"
#include "VKR_ManagementProcessor.h"

#include <vector>

namespace VKR {

struct SwitchStores {
    DataStore& dataStore;
    /// Empty when it could not be read.
    std::vector<bool>& evFilter;
};

/// At start-up: makes store and filter agree. A failure is logged.
void synchronizeSwitch(const Logger& logger, const VKR_ManagementProcessor& processor, const SwitchStores& stores);
/// At start-up: takes the store's value. Without one the processor stays included, so that its failure is seen.
void loadSwitch(const Logger& logger, VKR_ManagementProcessor& processor, const DataStore& dataStore);
/// Returns whether the switch changed. When the store fails it throws CMPI_RC_ERR_FAILED and changes nothing.
bool changeSwitch(const Logger& logger, VKR_ManagementProcessor& processor, bool included, const SwitchStores& stores);

} // namespace VKR
