// Sends the events of an enclosure's temperature.
#pragma once

#include "EnclosureAlertSender.h"

namespace VKR {

enum class TemperatureEvent { OK = 7, Degraded = 8, Failed = 9 };

class VorplexArrayStorageEnclosureTempIndication : public EnclosureAlertSender {
public:
    VorplexArrayStorageEnclosureTempIndication(const Logger& logger, const std::string& nameSpace);

    void sendIndication(TemperatureEvent event, const EnclosureAlert& alert, const CmpiContext& context) const;
};

} // namespace VKR
