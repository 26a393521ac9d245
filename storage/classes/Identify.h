// The method "Identify" of array systems, volumes and drives, which lights drives so that they can be found.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"

#include <cstdint>
#include <functional>

namespace VKR {

/// What the method returns.
enum class IdentifyResult : std::uint32_t { Done = 0, Failed = 2, BadCall = 17 };

/// Checks the method's name and its "Duration", then calls `identify` with the duration in the controller's unit.
/// That returns the controller's answer, negative for a failure. Of what it throws, only ElementGone reaches the
/// client.
IdentifyResult invokeIdentify(const Logger& logger, const CmpiName& method, const CmpiArgs& args,
                              const std::function<int(std::uint32_t duration)>& identify);

} // namespace VKR
