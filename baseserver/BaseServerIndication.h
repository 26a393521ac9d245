// Builds and delivers the base server's alerts.
#pragma once

#include "AlertSender.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VKR {

enum class BaseServerEvent {
    Started = 1,
    Stopped = 2,
    Heartbeat = 100,
    InformationalTest = 101,
    WarningTest = 102,
    CriticalTest = 103,
    ShutdownCause1 = 200,
    ShutdownCause2 = 201,
    PostErrors = 202,
    ShutdownCause3 = 203,
    ShutdownCause4 = 204,
};

/// What the power-on self-test reported. The lists are parallel, but the last codes may lack a message.
struct PostErrors {
    std::vector<std::uint8_t> codes;
    std::vector<std::string> messages;
};

class BaseServerIndication final : private AlertSender {
public:
    BaseServerIndication(const Logger& logger, const std::string& nameSpace);

    /// The errors, if any, become the alert's variables. A delivery that fails is logged and dropped; the outcome
    /// hears of it, and of one that succeeds, perhaps later.
    void sendIndication(const CmpiContext& context, BaseServerEvent event, const PostErrors& postErrors = {},
                        const DeliveryOutcome& outcome = {}) const;
    /// From a terminating cleanup: AlertSender::deliverAtStop says when it is not sent.
    void sendAtStop(const CmpiContext& context, BaseServerEvent event) const;

private:
    std::optional<CmpiInstance> makeIndication(BaseServerEvent event, const PostErrors& postErrors) const;
};

} // namespace VKR
