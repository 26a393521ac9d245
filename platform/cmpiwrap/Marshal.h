// Inside the wrapper only: calls into the broker, and the copying between our values and its objects.
// What the broker makes belongs to it, and goes when the current call returns.
#pragma once

#include "CmpiArgs.h"
#include "CmpiInstance.h"

#include <cmpidt.h>

#include <cmpift.h>

#include <type_traits>

namespace CmpiWrap::Marshal {

/// Throws the status of a failed broker call, naming the call and what it was about.
void check(const CMPIStatus& status, const char* call, const char* subject = nullptr);

/// Makes a call whose last parameter receives its status.
template <class Function, class... Arguments>
auto call(const char* name, Function function, Arguments... arguments) {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const auto result = function(arguments..., &status);
    check(status, name);
    return result;
}

/// The same for a call that must give an object.
template <class Function, class... Arguments>
auto* make(const char* name, Function function, Arguments... arguments) {
    auto* object = call(name, function, arguments...);
    check({object ? CMPI_RC_OK : CMPI_RC_ERR_FAILED, nullptr}, name);
    return object;
}

CMPIString* toBroker(const CMPIBroker* broker, const std::string& text);
CMPIObjectPath* toBroker(const CMPIBroker* broker, const CmpiObjectPath& path);
CMPIArgs* toBroker(const CMPIBroker* broker, const CmpiArgs& args);
/// With a list, only the properties that it names and the keys; the path keeps its keys.
CMPIInstance* toBroker(const CMPIBroker* broker, const CmpiInstance& instance, const char** properties = nullptr);

CmpiData fromBroker(const CMPIData& data);
CmpiObjectPath fromBroker(const CMPIObjectPath* path);
/// An instance that the broker made, as an up-call's answer: it has a path of its own.
CmpiInstance fromBroker(const CMPIInstance* instance);
/// An instance under a path from elsewhere, such as the one that a request names. Never ask a client's instance for its
/// own path: SFCB crashes on one with a property of another type than its class declares.
CmpiInstance fromBroker(const CMPIInstance* instance, CmpiObjectPath path);
CmpiArgs fromBroker(const CMPIArgs* args);
CmpiPropertyList fromBroker(const char** properties);

} // namespace CmpiWrap::Marshal
