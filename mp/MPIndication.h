// The sender of the management processors' alerts.
#pragma once

#include "AlertSender.h"

#include <cstdint>
#include <string>

namespace VKR {

enum class MPEvent {
    FilterChanged = 1,
    StatusOK = 2,
    StatusDegraded = 3,
    StatusError = 4,
    HackerAttempts = 5,
    SelfTestError = 6,
    InterfaceError = 7,
    Heartbeat = 100,
};

struct MPAlert {
    MPEvent event;
    std::string alertingElement;
    /// Goes behind the event's description.
    std::string message;
    /// The value of the trap's MIB variable, where it has one.
    std::int32_t variable = 0;
};

class MPIndication : public AlertSender {
public:
    MPIndication(const Logger& logger, const std::string& nameSpace);

    /// The object manager may come back into the provider during a delivery: hold no lock.
    void sendIndication(const CmpiContext& context, const MPAlert& alert) const;
};

} // namespace VKR
