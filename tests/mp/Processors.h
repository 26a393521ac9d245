// The machines, paths and questions that the management-processor tests share.
#pragma once

#include "HostDriver.h"

namespace VkrTest {

inline constexpr int kNicOK = 2;
inline constexpr int kNicDisconnected = 5;
inline constexpr int kNicFailed = 6;

/// One processor for each NIC condition.
inline Machine withNics(const std::vector<int>& conditions) {
    Machine machine = Machine::bare();
    for (const int condition : conditions) {
        machine.addManagementProcessor({{"NicStatus", condition}});
    }
    return machine;
}

inline const std::string kCollection = R"(root/qnv:VKR_MPCollection.InstanceID="QNV:VKR_MPCollection:1")";
inline const std::string kView =
    R"(root/qnv:VKR_MPConsolidatedStatusView.InstanceID="QNV:VKR_MPConsolidatedStatusView:1")";

inline std::string processorPath(int number) {
    return makePath("VKR_ManagementProcessor", {{"CreationClassName", "VKR_ManagementProcessor"},
                                                {"Name", "QNV:VKR_ManagementProcessor:" + std::to_string(number)}});
}

inline std::string memberPath(int number) {
    return makePath("VKR_MPMemberOfCollection", {{"Collection", kCollection}, {"Member", processorPath(number)}});
}

/// By enumeration, which does not recompute it.
inline Value groupStatus(Host& host) {
    return only(host.ei("VKR_MPCollection"))["GroupOperationalStatus"].elements().at(0);
}

/// Runs the workers; what the other providers send is left out.
inline Instances alertsOfWork(Host& host) {
    return where(host.work(), "ProviderName", "VKRMPLite");
}

inline Value eventsOfWork(Host& host) {
    return valuesOf(alertsOfWork(host), "EventID");
}

} // namespace VkrTest
