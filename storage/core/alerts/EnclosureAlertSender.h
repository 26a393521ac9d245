// What the two senders that report on an enclosure have in common.
#pragma once

#include "StorageAlertSender.h"

namespace VKR {

struct EnclosureAlert {
    std::string location;
    std::string controllerLocation;
    std::string serialNumber;
    std::string model;
    std::string vendor;
    std::int32_t controllerIndex = 0;
    std::uint32_t enclosureBoxNumber = 0;
    std::string element;

    /// The MIB counts enclosures from 1.
    std::int32_t enclosureIndex() const { return static_cast<std::int32_t>(enclosureBoxNumber + 1); }
};

class EnclosureAlertSender : public StorageAlertSender {
protected:
    using StorageAlertSender::StorageAlertSender;

    void send(int eventId, const EnclosureAlert& alert, const std::optional<SnmpTrap>& trap,
              const CmpiContext& context) const;
};

} // namespace VKR
