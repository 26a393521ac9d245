// Refuses hardware whose elements could not be told apart, and so would get the same object path.
#pragma once

#include "Machine.h"

namespace VKR::Simulation {

/// Throws BadFile, which names the later of the two elements and then the earlier.
void checkIdentities(const std::vector<Controller>& controllers);

} // namespace VKR::Simulation
