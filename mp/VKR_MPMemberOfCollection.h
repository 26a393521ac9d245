// A processor's membership of the collection. Its property Included is the one that clients can write.
#pragma once

#include "Association.h"
#include "IncludedSwitch.h"
#include "VKR_MPCollection.h"

namespace VKR {

class VKR_MPMemberOfCollection final
    : public Traced<Association<"VKR_MPMemberOfCollection", Role<"Collection", VKR_MPCollection>,
                                Role<"Member", VKR_ManagementProcessor>>> {
public:
    VKR_MPMemberOfCollection(const Logger& logger, const std::string& nameSpace, const VKR_MPCollection& collection,
                             VKR_ManagementProcessor& processor);

    CmpiInstance getInstance() const override;

    /// Returns whether the switch changed. Nothing has changed when it throws.
    bool modifyInstance(const CmpiInstance& instance, const CmpiPropertyList& properties, const SwitchStores& stores);

private:
    VKR_ManagementProcessor& _processor;
};

} // namespace VKR
