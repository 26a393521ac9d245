// One SCSI path from a controller port to a drive: the only association with three references.
#pragma once

#include "CmpiManagedInstanceAssociation.h"
#include "VKR_VXISASSCSIProtocolEndpoint.h"
#include "VKR_VXStorageExtent.h"
#include "VKR_VXTSASSCSIProtocolEndpoint.h"

namespace VKR {

class VKR_VXSCSIInitiatorTargetLogicalUnitPath final : public CmpiManagedInstanceMultiAssociation {
public:
    static constexpr const char* kClassName = "VKR_VXSCSIInitiatorTargetLogicalUnitPath";

    VKR_VXSCSIInitiatorTargetLogicalUnitPath(const Logger& logger, const std::string& nameSpace,
                                             const VKR_VXISASSCSIProtocolEndpoint& initiator,
                                             const VKR_VXTSASSCSIProtocolEndpoint& target,
                                             const VKR_VXStorageExtent& logicalUnit);

    CmpiInstance getInstance() const override;

private:
    PathStatus _state;
};

} // namespace VKR
