#include "OperationalStatus.h"

#include <array>

namespace VKR {
namespace {

int severity(operationalStatus status) {
    switch (status) {
    case operationalStatus::OK:
        return 0;
    case operationalStatus::Degraded:
        return 2;
    case operationalStatus::Stopped:
        return 3;
    case operationalStatus::Error:
        return 4;
    case operationalStatus::NonRecoverableError:
        return 5;
    default:
        return 1;
    }
}

} // namespace

std::string opstatusToString(operationalStatus status) {
    static constexpr std::array kWords{"Unknown",
                                       "Other",
                                       "OK",
                                       "Degraded",
                                       "Stressed",
                                       "Predictive Failure",
                                       "Error",
                                       "Non-Recoverable Error",
                                       "Starting",
                                       "Stopping",
                                       "Stopped",
                                       "In Service",
                                       "No Contact",
                                       "Lost Communication",
                                       "Aborted",
                                       "Dormant",
                                       "Supporting Entity in Error",
                                       "Completed",
                                       "Power Mode"};
    const auto index = static_cast<std::size_t>(status);
    return kWords.at(index < kWords.size() ? index : 0);
}

operationalStatus updateWorst(operationalStatus current, operationalStatus next) {
    return severity(next) > severity(current) ? next : current;
}

} // namespace VKR
