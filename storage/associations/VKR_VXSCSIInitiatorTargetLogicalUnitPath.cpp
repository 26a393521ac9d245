/*
 * Builds the three-way association between initiator, target and logical unit, and adds the path's
 * state to its instance.
 */
#include "VKR_VXSCSIInitiatorTargetLogicalUnitPath.h"

namespace VKR {

// The state is read from the target once, here; a later change of its path status does not reach
// this object.
VKR_VXSCSIInitiatorTargetLogicalUnitPath::VKR_VXSCSIInitiatorTargetLogicalUnitPath(
    const Logger& logger, const std::string& nameSpace, const VKR_VXISASSCSIProtocolEndpoint& initiator,
    const VKR_VXTSASSCSIProtocolEndpoint& target, const VKR_VXStorageExtent& logicalUnit)
    : CmpiManagedInstanceMultiAssociation(
          logger, nameSpace, kClassName,
          {{{"Initiator", initiator}, {"Target", target}, {"LogicalUnit", logicalUnit}}}),
      _state(target.getPathStatus()) {}

CmpiInstance VKR_VXSCSIInitiatorTargetLogicalUnitPath::getInstance() const {
    CmpiInstance instance = CmpiManagedInstanceMultiAssociation::getInstance();
    // The cast fixes the property's type as 32-bit unsigned.
    instance.addProperty("State", static_cast<std::uint32_t>(_state));
    return instance;
}

} // namespace VKR
