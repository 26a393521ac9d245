// What the two senders that report on a controller have in common.
#pragma once

#include "StorageAlertSender.h"

namespace VKR {

/// A text that is not known is empty.
struct ControllerAlert {
    std::int32_t controllerIndex = 0;
    std::int32_t slot = 0;
    /// Why the controller disabled its cache. The data-access library has no such reading, so it stays 0: no error.
    std::uint16_t acceleratorErrorSource = 0;
    std::string firmwareVersion;
    std::string location;
    std::string manufacturer;
    std::string serialNumber;
    std::string model;
    std::string failureDescription;
    std::uint32_t cacheSizeInBytes = 0;
    std::string cacheSerialNumber;
    std::string element;
};

class ControllerAlertSender : public StorageAlertSender {
protected:
    using StorageAlertSender::StorageAlertSender;

    void send(int eventId, const ControllerAlert& alert, const std::optional<SnmpTrap>& trap,
              const CmpiContext& context) const;
};

} // namespace VKR
