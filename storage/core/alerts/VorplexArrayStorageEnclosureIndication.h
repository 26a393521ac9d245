// Sends the events of an enclosure's fans and power supplies.
#pragma once

#include "EnclosureAlertSender.h"

namespace VKR {

enum class EnclosureEvent {
    PowerNotRedundant = 1,
    PowerOK = 2,
    PowerFailed = 3,
    FanOK = 4,
    FanDegraded = 5,
    FanFailed = 6,
};

class VorplexArrayStorageEnclosureIndication : public EnclosureAlertSender {
public:
    VorplexArrayStorageEnclosureIndication(const Logger& logger, const std::string& nameSpace);

    void sendIndication(EnclosureEvent event, const EnclosureAlert& alert, const CmpiContext& context) const;
};

} // namespace VKR
