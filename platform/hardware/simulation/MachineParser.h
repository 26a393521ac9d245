// The machine file's format, which docs/machine-file.md describes.
#pragma once

#include "Machine.h"

#include <string>

namespace VKR::Simulation {

/// Throws BadFile.
Machine parseMachine(std::string text);

} // namespace VKR::Simulation
