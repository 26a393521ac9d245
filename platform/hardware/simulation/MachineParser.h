// The machine file's format, which docs/machine-file.md describes.
#pragma once

#include "Machine.h"

#include <string_view>

namespace VKR::Simulation {

/// Throws BadFile.
Machine parseMachine(std::string_view text);

} // namespace VKR::Simulation
