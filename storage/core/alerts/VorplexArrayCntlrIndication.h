// Sends the events of a controller's board.
#pragma once

#include "ControllerAlertSender.h"

namespace VKR {

enum class ControllerEvent { OK = 1, Failed = 2 };

class VorplexArrayCntlrIndication : public ControllerAlertSender {
public:
    VorplexArrayCntlrIndication(const Logger& logger, const std::string& nameSpace);

    void sendIndication(ControllerEvent event, const ControllerAlert& alert, const CmpiContext& context) const;
};

} // namespace VKR
