#include "AddOpStatusInstanceResult.h"

#include "Properties.h"
#include "VKRUtil.h"

#include <utility>
#include <vector>

namespace VKR {
namespace {

/// The time of a status change is not tracked.
constexpr std::time_t kTimeOfLastStateChange = 0;

operationalStatus worstOf(const GroupStatus& groupStatus) {
    operationalStatus worst = operationalStatus::OK;
    for (const auto& [className, status] : groupStatus) {
        worst = updateWorst(worst, opstatusFromUint16(status));
    }
    // A subsystem that is stopped or beyond recovery does not make the whole server so.
    switch (worst) {
    case operationalStatus::NonRecoverableError:
        return operationalStatus::Error;
    case operationalStatus::Stopped:
        return operationalStatus::Degraded;
    default:
        return worst;
    }
}

CmpiArray buildGroupOpStatus(const GroupStatus& groupStatus) {
    std::vector<std::uint16_t> statuses{asUint16(worstOf(groupStatus))};
    for (const auto& [className, status] : groupStatus) {
        statuses.push_back(status);
    }
    return makeCmpiArray(statuses);
}

CmpiArray buildGroupOpStatusClassNames(const GroupStatus& groupStatus) {
    std::vector<std::string> names{kComputerSystemClassName};
    for (const auto& [className, status] : groupStatus) {
        names.push_back(className);
    }
    return makeCmpiArray(names);
}

operationalStatus consolidatedStatus(const CmpiArray& groupOpStatus) {
    return groupOpStatus.getElementAt(0).as<operationalStatus>();
}

CmpiArray statusDescriptionsFromGroupOpStatus(const CmpiArray& groupOpStatus) {
    std::vector<std::string> texts;
    for (const CmpiData& status : groupOpStatus.elements()) {
        texts.push_back(opstatusToString(status.as<operationalStatus>()));
    }
    if (consolidatedStatus(groupOpStatus) != operationalStatus::OK) {
        texts.front().insert(
            0, "One or more of the subsystems that make up this computer system have an Operational status value of ");
    }
    return makeCmpiArray(texts);
}

HealthState healthStateFromGroupOpStatus(const CmpiArray& groupOpStatus) {
    const bool anyPosted = groupOpStatus.size() > 1;
    return anyPosted ? VKRUtil::opstatusToHealthState(consolidatedStatus(groupOpStatus)) : HealthState::Unknown;
}

const char* statusFromGroupOpStatus(const CmpiArray& groupOpStatus) {
    switch (consolidatedStatus(groupOpStatus)) {
    case operationalStatus::OK:
        return "OK";
    case operationalStatus::Error:
        return "Error";
    default:
        return "Degraded";
    }
}

} // namespace

AddOpStatusInstanceResult::AddOpStatusInstanceResult(CmpiInstanceResult& wrapped, const GroupStatus& groupStatus)
    : _wrappedResult(wrapped), _groupOpStatus(buildGroupOpStatus(groupStatus)),
      _groupOpStatusClassNames(buildGroupOpStatusClassNames(groupStatus)) {}

void AddOpStatusInstanceResult::addInstance(CmpiInstance instance) {
    if (instance.getClassName() == kComputerSystemClassName) {
        instance.addProperty("OperationalStatus", _groupOpStatus);
        instance.addProperty("OperationalStatusClassNames", _groupOpStatusClassNames);
        instance.addProperty("StatusDescriptions", statusDescriptionsFromGroupOpStatus(_groupOpStatus));
        instance.addProperty("HealthState", healthStateFromGroupOpStatus(_groupOpStatus));
        instance.addProperty("Status", statusFromGroupOpStatus(_groupOpStatus));
        instance.addProperty("TimeOfLastStateChange", makeCmpiDateTime(kTimeOfLastStateChange));
    }
    _wrappedResult.addInstance(std::move(instance));
}

} // namespace VKR
