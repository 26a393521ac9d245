/*
 * Shows the collection's status next to its members' and detects when it changes. Each worker run
 * calls manageDynamic under the provider's lock, after the collection has been recomputed. A
 * change worth telling is returned by value and given to sendStatusChange once the lock is free.
 * The collection and the members are borrowed, so they must outlive the view.
 */
#include "VKR_MPConsolidatedStatusView.h"

#include "Properties.h"

#include <algorithm>
#include <array>
#include <utility>

namespace VKR {
namespace {

struct StatusEvent {
    operationalStatus status;
    MPEvent event;
};

// A status without an entry here causes no alert.
constexpr std::array kStatusEvents{
    StatusEvent{operationalStatus::OK, MPEvent::StatusOK},
    StatusEvent{operationalStatus::Degraded, MPEvent::StatusDegraded},
    StatusEvent{operationalStatus::Error, MPEvent::StatusError},
};

} // namespace

VKR_MPConsolidatedStatusView::VKR_MPConsolidatedStatusView(const Logger& logger, const std::string& nameSpace,
                                                           const VKR_MPCollection& collection,
                                                           std::vector<VKR_ManagementProcessor*> members)
    : CmpiManagedInstance(logger, nameSpace, kClassName), _collection(collection), _members(std::move(members)) {}

CmpiObjectPath VKR_MPConsolidatedStatusView::getPath() const {
    return makePath({{"InstanceID", "QNV:VKR_MPConsolidatedStatusView:1"}});
}

CmpiInstance VKR_MPConsolidatedStatusView::getInstance() const {
    std::vector<std::string> classNames;
    std::vector<std::string> paths;
    std::vector<operationalStatus> statuses;
    std::vector<bool> switches;
    // The four lists are filled in step, so the same index in each describes the same member.
    // Skipping a value in one of them would shift the rest.
    for (const VKR_ManagementProcessor* member : _members) {
        classNames.push_back(member->getClassName().str());
        paths.push_back(member->getPath().str());
        statuses.push_back(member->getOpStatus());
        switches.push_back(member->included());
    }
    const std::string name = "Consolidated Status View for " + _collection.getClassName().str();

    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", name);
    instance.addProperty("Caption", name);
    // The value of the last status pass; the view does not start one, while the members' statuses
    // are asked for now.
    instance.addProperty("GroupOperationalStatus", _collection.getStatus());
    instance.addProperty("GroupCreationClassName", _collection.getClassName().str());
    instance.addProperty("MemberCreationClassNames", makeCmpiArray(classNames));
    instance.addProperty("MemberObjectPaths", makeCmpiArray(paths));
    instance.addProperty("MemberOperationalStatus", makeCmpiArray(statuses));
    instance.addProperty("MemberStatusIncluded", makeCmpiArray(switches));
    return instance;
}

auto VKR_MPConsolidatedStatusView::manageDynamic(bool indicationsEnabled) -> std::optional<StatusChange> {
    logger().info("VKR_MPConsolidatedStatusView manageDynamic()");
    logger().info("indicationsEnabled: %d", static_cast<int>(indicationsEnabled));

    const StatusChange change{_lastStatus, _collection.getStatus()};
    // An unchanged status returns before _firstPass is touched.
    if (change.from == change.to) {
        return std::nullopt;
    }
    // Taken over even when nothing will be told, so a change seen while indications are disabled
    // is not reported later.
    _lastStatus = change.to;
    // The first difference is the step away from the initial Unknown. Going from Unknown to OK is
    // stored silently; a later OK to Degraded is returned if indications are enabled.
    const bool firstPass = std::exchange(_firstPass, false);
    return indicationsEnabled && !firstPass ? std::optional(change) : std::nullopt;
}

void VKR_MPConsolidatedStatusView::sendStatusChange(const CmpiContext& context, StatusChange change) const {
    logger().info("Creating MPIndication object");
    const MPIndication sender(logger(), getNameSpace());
    // Holds both statuses as numbers. MPIndication puts this text in brackets behind the event's
    // description.
    const std::string message = "Collection status changed from " + std::to_string(asInt(change.from)) + " to " +
                                std::to_string(asInt(change.to));
    // The new status alone selects the event, so Error to Degraded and OK to Degraded both send
    // StatusDegraded and differ in the message.
    const auto* match = std::ranges::find(kStatusEvents, change.to, &StatusEvent::status);
    if (match != kStatusEvents.end()) {
        sender.sendIndication(context, {.event = match->event, .alertingElement = getPath().str(), .message = message});
    }
    logger().info("Done MPIndication sending:%s", message.c_str());
}

} // namespace VKR
