// Conversions between the host's values and those of the C interface.
#pragma once

#include "CimTypes.h"

namespace VkrHost {

/// A copy of what a provider passes. Throws CimError for a type that no property can have.
Value fromCmpi(const CMPIValue* value, CMPIType type);

/// Strings, arrays and the like become objects of the current arena.
CMPIData toCmpi(const Value& value);

} // namespace VkrHost
