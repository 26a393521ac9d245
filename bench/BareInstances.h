// The yardstick for an enumeration: the CMPI calls that no provider could do without.
#pragma once

#include "CimTypes.h"

#include <vector>

namespace VkrBench {

/// Builds and returns the instances in one call, from values that are ready. Their properties must be strings,
/// booleans, unsigned numbers or arrays of those.
void returnBare(const CMPIBroker* broker, const std::vector<VkrHost::Instance>& instances);

} // namespace VkrBench
