// Inside the wrapper only: calls into the broker, and the copying between our values and its objects.
// What the broker makes goes when the current call returns, but on a thread of the provider's own only when the thread
// ends if the broker has no memory table, as in SFCB 1.3. So the wrapper releases each object that it makes, or that an
// up-call gives it as new, as soon as it has copied what it needs. What belongs to another object, such as a property's
// value, an array's element or a getter's string, it never releases.
#pragma once

#include "CmpiArgs.h"
#include "CmpiInstance.h"

#include <cmpidt.h>

#include <cmpift.h>

#include <memory>
#include <type_traits>

namespace CmpiWrap::Marshal {

struct Release {
    template <class Handle>
    void operator()(Handle* object) const noexcept {
        // Releasing is the one change that a const object may undergo.
        auto* owned = const_cast<std::remove_const_t<Handle>*>(object);
        owned->ft->release(owned);
    }
};

/// A broker object that is released when this goes.
template <class Handle>
using Owned = std::unique_ptr<Handle, Release>;

/// Throws the status of a failed broker call, naming the call and what it was about. Its message is released.
void check(const CMPIStatus& status, const char* call, const char* subject = nullptr);
/// Releases the message of a status that is not checked.
void forget(const CMPIStatus& status) noexcept;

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

// Each gives a new object, for the caller to release once the broker has copied it. The end of a call into the
// provider frees it too.
CMPIString* toBroker(const CMPIBroker* broker, const std::string& text);
CMPIObjectPath* toBroker(const CMPIBroker* broker, const CmpiObjectPath& path);
CMPIArgs* toBroker(const CMPIBroker* broker, const CmpiArgs& args);
/// With a list, only the properties that it names and the keys; the path keeps its keys.
CMPIInstance* toBroker(const CMPIBroker* broker, const CmpiInstance& instance, const char** properties = nullptr);

CmpiData fromBroker(const CMPIData& data);
/// The same for a value that an up-call returned, whose object is then released.
CmpiData takeFromBroker(const CMPIData& data);
CmpiObjectPath fromBroker(const CMPIObjectPath* path);
/// An instance that the broker made, as an up-call's answer: it has a path of its own.
CmpiInstance fromBroker(const CMPIInstance* instance);
/// An instance under a path from elsewhere, such as the one that a request names: that path names the instance, and a
/// client's instance is never asked for its own, which SFCB may not be able to build.
CmpiInstance fromBroker(const CMPIInstance* instance, CmpiObjectPath path);
CmpiArgs fromBroker(const CMPIArgs* args);
CmpiPropertyList fromBroker(const char** properties);

} // namespace CmpiWrap::Marshal
