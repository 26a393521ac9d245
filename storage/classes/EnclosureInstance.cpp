#include "EnclosureInstance.h"

#include "Identity.h"

#include <utility>

namespace VKR {

EnclosureInstance::EnclosureInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                                     ControllerRef controller, VorplexArrayEnclosure enclosure)
    : ControllerInstance(logger, nameSpace, className, controller), _original(std::move(enclosure)) {}

const VorplexArrayEnclosure& EnclosureInstance::findEnclosure() const {
    const EnclosureList& enclosures = getController().getLastAllEnclosures();
    const int position = findEnclosureInVector(getEnclosureBoxNumber(), enclosures);
    if (position < 0) {
        failRequest("getInstance, findEnclosureInVector could not find enclosure");
    }
    return enclosures[static_cast<std::size_t>(position)];
}

std::string EnclosureInstance::enclosureKey() const {
    return getEnclosureKey(getControllerNumber(), getEnclosureBoxNumber());
}

} // namespace VKR
