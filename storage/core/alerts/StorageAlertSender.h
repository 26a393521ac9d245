// The steps that the six storage senders share.
#pragma once

#include "AlertSender.h"
#include "SnmpTrap.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace VKR {

/// A sender starts an alert, adds its own variables and the trap to the instance, and delivers that.
class StorageAlertSender : public AlertSender {
protected:
    struct Traits {
        const char* indicationClass;
        /// The length of IndicationOIDs, which is the same with and without a trap.
        std::size_t oidCount;
        const char* openingLogLine = "Creating VorplexArray Indication DB";
        const char* sendLogLine = "Send Vorplex Array indication";
    };

    /// A text about the hardware. An empty one is left out, with its prefix.
    struct HardwareText {
        void (QNAlertIndication::*set)(const std::string&);
        std::string_view text;
        const char* prefix = "";
    };

    static constexpr int kHeartbeatEvent = 100;

    StorageAlertSender(const Logger& logger, const std::string& nameSpace, const Traits& traits);

    /// The alert with its element, the hardware texts and the record's; nothing when the event has no record.
    std::optional<QNAlertIndication> start(int eventId, const std::string& element,
                                           std::initializer_list<HardwareText> hardware) const;
    void addTrap(CmpiInstance& indication, const std::optional<SnmpTrap>& trap) const;

private:
    Traits _traits;
};

/// The event's row in a sender's table of traps, or null when the event has no trap.
template <class Table, class Event>
const typename Table::value_type* findTrapRow(const Table& table, Event event) {
    const auto row = std::ranges::find(table, event, &Table::value_type::event);
    return row == table.end() ? nullptr : &*row;
}

} // namespace VKR
