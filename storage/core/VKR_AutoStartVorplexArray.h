// When the storage provider's worker runs.
#pragma once

#include "AutoStart.h"

namespace VKR {

class VKR_AutoStartVorplexArray final : public AutoStart {
public:
    // The settings are a static constant because the base constructor takes them before any member
    // of this class could exist.
    static constexpr AutoStartSettings kSettings{
        .className = "VKR_AutoStartVorplexArray", .providerName = "VKRVorplexArray", .stagger = 18};

    VKR_AutoStartVorplexArray(const Logger& logger, const std::string& nameSpace)
        : AutoStart(logger, nameSpace, kSettings) {}
};

} // namespace VKR
