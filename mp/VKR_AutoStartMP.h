// When the management processors' worker runs.
#pragma once

#include "AutoStart.h"

namespace VKR {

class VKR_AutoStartMP final : public AutoStart {
public:
    static constexpr AutoStartSettings kSettings{
        .className = "VKR_AutoStartMP", .providerName = "VKRMPLite", .stagger = 30};

    VKR_AutoStartMP(const Logger& logger, const std::string& nameSpace) : AutoStart(logger, nameSpace, kSettings) {}
};

} // namespace VKR
