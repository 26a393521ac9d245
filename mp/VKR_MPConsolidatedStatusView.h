// The collection's status beside that of each member, and the alerts for its changes.
#pragma once

#include "VKR_MPCollection.h"
#include "VKR_ManagementProcessor.h"

#include <optional>
#include <vector>

namespace VKR {

class VKR_MPConsolidatedStatusView final : public CmpiManagedInstance {
public:
    static constexpr const char* kClassName = "VKR_MPConsolidatedStatusView";

    struct StatusChange {
        operationalStatus from;
        operationalStatus to;
    };

    VKR_MPConsolidatedStatusView(const Logger& logger, const std::string& nameSpace, const VKR_MPCollection& collection,
                                 std::vector<VKR_ManagementProcessor*> members);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Takes over the collection's status. Returns the change if it is to be told, for sendStatusChange once the
    /// provider's lock is released. The first status is no change.
    [[nodiscard]] std::optional<StatusChange> manageDynamic(bool indicationsEnabled);
    void sendStatusChange(const CmpiContext& context, StatusChange change) const;

private:
    const VKR_MPCollection& _collection;
    std::vector<VKR_ManagementProcessor*> _members;
    operationalStatus _lastStatus = operationalStatus::Unknown;
    bool _firstPass = true;
};

} // namespace VKR
