/*
 * Keeps an enclosure's record from construction, finds the current one by box number in the last
 * snapshot, and derives the placement of an enclosure from port names.
 */
#include "EnclosureInstance.h"

#include "Identity.h"

#include <utility>

namespace VKR {

EnclosurePlacement placementOf(std::string_view text) {
    // Internal is tested first, so a text with both kinds, such as "1I 1E", counts as internal.
    // The search is case-sensitive, and an empty text ends as Unknown.
    if (text.find('I') != std::string_view::npos) {
        return EnclosurePlacement::Internal;
    }
    return text.find_first_of("EX") != std::string_view::npos ? EnclosurePlacement::External
                                                              : EnclosurePlacement::Unknown;
}

EnclosureInstance::EnclosureInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                                     ControllerRef controller, VorplexArrayEnclosure enclosure)
    : ControllerInstance(logger, nameSpace, className, controller), _original(std::move(enclosure)) {}

const VorplexArrayEnclosure& EnclosureInstance::findEnclosure() const {
    const EnclosureList& enclosures = getController().getLastAllEnclosures();
    const int position = findEnclosureInVector(getEnclosureBoxNumber(), enclosures);
    if (position < 0) {
        failAsGone("getInstance, findEnclosureInVector could not find enclosure");
    }
    // Refers into the snapshot's list, so it is for use within the request only.
    return enclosures[static_cast<std::size_t>(position)];
}

std::string EnclosureInstance::enclosureKey() const {
    return getEnclosureKey(getControllerNumber(), getEnclosureBoxNumber());
}

} // namespace VKR
