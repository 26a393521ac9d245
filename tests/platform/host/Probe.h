// A plug-in on the bare C interface that takes any provider name but "Refused", and notes what it is asked.
#pragma once

#include "cmpift.h"

#include <functional>
#include <string>
#include <vector>

namespace Probe {

/// "Provider call", the oldest first; a factory notes "Provider creates instances" and the like. Read it only while
/// no provider runs.
extern std::vector<std::string> calls;

/// Called by each factory before it answers, if set.
extern std::function<void(const std::string& providerName)> factory;

/// The body of every method.
extern std::function<void(const CMPIBroker*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*)> method;

/// Called by every cleanup before it answers, if set, on the thread that the object manager calls it on.
extern std::function<void(const std::string& providerName)> cleanup;

/// The body of modifyInstance.
extern std::function<void(const CMPIInstance*, const char** properties)> modify;

/// Whether each request's result is ended with returnDone.
extern bool returnsDone;

} // namespace Probe
