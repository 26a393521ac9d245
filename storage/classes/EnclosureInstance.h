// The base of every instance that belongs to one enclosure.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

enum class EnclosurePlacement : std::uint16_t { Unknown = 0, Internal = 1, External = 2 };

/// From a text with port names, whose letter tells: "1I" is inside the server, "1E" and "1X" are outside.
EnclosurePlacement placementOf(std::string_view text);

class EnclosureInstance : public ControllerInstance {
public:
    std::uint32_t getEnclosureBoxNumber() const { return _original.getEnclosureBoxNumber(); }

protected:
    EnclosureInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                      ControllerRef controller, VorplexArrayEnclosure enclosure);

    /// The record as it was when the object was made. Keys come from here, so they never change.
    const VorplexArrayEnclosure& original() const { return _original; }
    /// Its record in the last snapshot. Fails the request when the enclosure is gone.
    const VorplexArrayEnclosure& findEnclosure() const;
    /// Controller number and enclosure box number: "2-1".
    std::string enclosureKey() const;

private:
    VorplexArrayEnclosure _original;
};

} // namespace VKR
