// The broker's services to a provider. A failed call throws its status, with a message that names the call.
#pragma once

#include "CmpiArgs.h"
#include "CmpiBroker.h"
#include "CmpiInstance.h"

#include <optional>
#include <vector>

namespace CmpiWrap {

/// getInstance, enumInstances and invokeMethod can come back into the calling provider: hold no lock that it takes.
class CmpiMBService {
public:
    explicit CmpiMBService(const CmpiBroker& broker) : _broker(broker.toCMPI()) {}

    /// Nothing when the instance, or its whole class, is not there.
    std::optional<CmpiInstance> getInstance(const CmpiContext& context, const CmpiObjectPath& path) const;
    std::vector<CmpiInstance> enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath) const;
    std::vector<CmpiObjectPath> enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath) const;
    /// Gives the method's return value.
    CmpiData invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                          const CmpiArgs& args) const;
    void deliverIndication(const CmpiContext& context, const CmpiName& nameSpace, const CmpiInstance& indication) const;
    /// Whether the path's class is that class or derives from it. Nothing derives from an unknown class.
    bool classPathIsA(const CmpiObjectPath& classPath, const CmpiName& ancestor) const;

private:
    const CMPIBroker* _broker;
};

} // namespace CmpiWrap
