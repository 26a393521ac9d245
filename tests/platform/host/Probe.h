// A plug-in on the bare C interface that takes any provider name but "Refused", and notes what it is asked.
#pragma once

#include "cmpift.h"

#include <functional>
#include <string>
#include <vector>

namespace Probe {

/// "Provider call", the oldest first.
extern std::vector<std::string> calls;

/// The body of every method.
extern std::function<void(const CMPIBroker*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*)> method;

/// The body of modifyInstance.
extern std::function<void(const CMPIInstance*, const char** properties)> modify;

/// Whether each request's result is ended with returnDone.
extern bool returnsDone;

} // namespace Probe
