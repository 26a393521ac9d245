// All management processors as a group, whose status is the worst of those that are included.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "DataStore.h"

namespace VKR {

class VKR_MPCollection final : public CmpiManagedInstance {
public:
    static constexpr const char* kClassName = "VKR_MPCollection";

    VKR_MPCollection(const Logger& logger, const std::string& nameSpace, operationalStatus startStatus);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    operationalStatus getStatus() const { return _status; }
    /// A status pass is this, then manageDynamic with every instance of the provider.
    void resetStatus() { _status = operationalStatus::OK; }
    /// An included processor raises the status to its own. Unknown is below OK, so it raises nothing.
    void manageDynamic(const CmpiManagedInstance& instance, bool filterChanged);

    /// Whether an Included switch has changed and no alert has told of it yet.
    bool isFilterChanged() const { return _filterChanged; }
    void clearFilterChanged() { _filterChanged = false; }

    /// Sets the processors' switches as the store has them.
    void updateStatusFilter(const CmpiManagedInstanceCollection& instances, const DataStore& dataStore) const;

private:
    operationalStatus _status;
    bool _filterChanged = false;
};

} // namespace VKR
