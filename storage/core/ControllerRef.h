// A storage controller together with its number.
#pragma once

#include "VorplexArrayController.h"

namespace VKR {

struct ControllerRef {
    /// From 1, in the data-access library's order; fixed for the provider's life.
    int number;
    /// Not owned. It goes with the provider, just before the instances do, so their destructors must not use it.
    VorplexArrayController* hardware;
};

} // namespace VKR
