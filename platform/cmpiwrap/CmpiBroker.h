// The two handles that an object manager gives a provider. Neither is owned.
#pragma once

#include <cmpidt.h>

namespace CmpiWrap {

/// Valid as long as the plug-in is loaded.
class CmpiBroker {
public:
    explicit CmpiBroker(const CMPIBroker* handle) : _handle(handle) {}

    const CMPIBroker* toCMPI() const { return _handle; }

private:
    const CMPIBroker* _handle;
};

/// Valid on the calling thread, until the call that brought it returns.
class CmpiContext {
public:
    explicit CmpiContext(const CMPIContext* handle) : _handle(handle) {}

    const CMPIContext* toCMPI() const { return _handle; }

    /// Object managers hand a terminating cleanup a context without any.
    bool hasEntries() const;

private:
    const CMPIContext* _handle;
};

} // namespace CmpiWrap
