// When the base-server provider's worker runs.
#pragma once

#include "AutoStart.h"

namespace VKR {

class VKR_AutoStartBaseServer final : public AutoStart {
public:
    static constexpr AutoStartSettings kSettings{
        .className = "VKR_AutoStartBaseServer", .providerName = "VKRBaseServer", .stagger = 0};

    VKR_AutoStartBaseServer(const Logger& logger, const std::string& nameSpace)
        : AutoStart(logger, nameSpace, kSettings) {}
};

} // namespace VKR
