/*
 * Supplies what the instances of one management processor share: a key, a status reading and the
 * leading properties. readStatus combines the enabled state with the NIC's condition into a
 * ProcessorStatus, which addLeadingProperties then turns into property values. The record is the
 * object's own copy, while the mpMRA pointer is shared and must outlive the object.
 */
#include "ProcessorInstance.h"

#include "Properties.h"

#include <algorithm>
#include <array>
#include <utility>

namespace VKR {
namespace {

using Status = operationalStatus;

struct NicMeaning {
    NicStatus nic;
    Status overall;
    Status nicStatus;
    const char* text;
};

// Keeps the processor's overall status apart from the NIC's own. A NIC that is disabled or
// replaced by the host's leaves the processor OK; a disconnected or failed one pulls it down to
// Degraded or Error.
constexpr std::array kNicMeanings{
    NicMeaning{NicStatus::OK, Status::OK, Status::OK, "OK"},
    NicMeaning{NicStatus::Disabled, Status::OK, Status::Stopped, "NIC is disabled"},
    NicMeaning{NicStatus::UsingHostNic, Status::OK, Status::Dormant, "Not in use, MP is utilizing host NIC"},
    NicMeaning{NicStatus::Disconnected, Status::Degraded, Status::Degraded, "NIC disconnected"},
    NicMeaning{NicStatus::Failed, Status::Error, Status::Error, "NIC failed"},
};

} // namespace

ProcessorInstance::ProcessorInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                                     ProcessorSource source)
    : CmpiManagedInstance(logger, nameSpace, className), _source(std::move(source)) {}

std::string ProcessorInstance::identifier() const {
    // The class name is part of the key because a processor's instances share its number: the
    // first firmware gets "QNV:VKR_MPFirmware:1".
    return "QNV:" + getClassName().str() + ':' + std::to_string(_source.number);
}

ProcessorStatus ProcessorInstance::readStatus() const {
    const MPEnabledState enabled = readOr(_source.record, &MPMRADataObject::getMPEnabled, MPEnabledState::Disabled);
    const NicStatus nic = _source.mpMRA->getUpdatedNicStatus(_source.record);
    logger().info("nicCond from mpMRA is %d", asInt(nic));

    // This test comes before the table, so a disabled processor with a failed NIC is still OK
    // overall, with NIC status Unknown and no text.
    if (enabled == MPEnabledState::Disabled) {
        return {enabled, nic, Status::OK, Status::Unknown, nullptr};
    }
    const auto* meaning = std::ranges::find(kNicMeanings, nic, &NicMeaning::nic);
    // A condition outside the table makes both statuses Unknown instead of passing for OK.
    if (meaning == kNicMeanings.end()) {
        return {enabled, nic, Status::Unknown, Status::Unknown, "Unknown"};
    }
    return {enabled, nic, meaning->overall, meaning->nicStatus, meaning->text};
}

void ProcessorInstance::addLeadingProperties(CmpiInstance& instance, const char* descriptionPrefix,
                                             const ProcessorStatus& status) const {
    const std::string product = readOr(_source.record, &MPMRADataObject::getMPProductName);
    // Any state other than Enabled reads as inactive: product "X" becomes "X (Inactive)".
    const std::string name = product + (status.enabled == MPEnabledState::Enabled ? " (Active)" : " (Inactive)");
    instance.addProperty("Caption", name);
    instance.addProperty("Description", descriptionPrefix + product);
    instance.addProperty("ElementName", name);
    instance.addProperty("HealthState", VKRUtil::opstatusToHealthState(status.overall));
    instance.addProperty("EnabledState", asUint16(status.enabled));
    instance.addProperty("RequestedState", RequestedState::NotApplicable);
    instance.addProperty("EnabledDefault", EnabledState::Enabled);
}

} // namespace VKR
