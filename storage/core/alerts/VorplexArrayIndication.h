// Sends the events of a controller's cache and battery, and the storage provider's heartbeat.
#pragma once

#include "ControllerAlertSender.h"

namespace VKR {

enum class AcceleratorEvent {
    BatteryOK = 6,
    BatteryNotFullyCharged = 7,
    BatteryFailed = 8,
    CacheOK = 9,
    CacheDegraded = 10,
    CacheFailed = 11,
};

class VorplexArrayIndication : public ControllerAlertSender {
public:
    VorplexArrayIndication(const Logger& logger, const std::string& nameSpace);

    void sendIndication(AcceleratorEvent event, const ControllerAlert& alert, const CmpiContext& context) const;
    void sendHeartbeat(const CmpiContext& context) const;
};

} // namespace VKR
