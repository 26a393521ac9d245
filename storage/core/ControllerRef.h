// A storage controller together with its number.
#pragma once

#include "VorplexArrayController.h"

namespace VKR {

struct ControllerRef {
    /// From 1, in the data-access library's order; fixed for the provider's life.
    int number;
    /// Not owned; it outlives every instance.
    VorplexArrayController* hardware;
};

} // namespace VKR
