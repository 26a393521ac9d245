#include "CmpiMBService.h"

#include "Marshal.h"

#include <memory>

namespace CmpiWrap {

using Marshal::check;
using Marshal::fromBroker;
using Marshal::toBroker;

namespace {

bool isAbsent(const CMPIStatus& status) {
    return status.rc == CMPI_RC_ERR_NOT_FOUND || status.rc == CMPI_RC_ERR_INVALID_CLASS;
}

/// Unlike other broker objects this must be released: SFCB crashes when a thread ends with one left.
struct ReleaseEnumeration {
    void operator()(CMPIEnumeration* enumeration) const { enumeration->ft->release(enumeration); }
};

} // namespace

std::optional<CmpiInstance> CmpiMBService::getInstance(const CmpiContext& context, const CmpiObjectPath& path) const {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const CMPIInstance* instance =
        _broker->bft->getInstance(_broker, context.toCMPI(), toBroker(_broker, path), nullptr, &status);
    if (isAbsent(status)) {
        return std::nullopt;
    }
    check(status, "getInstance", path.getClassName().c_str());
    if (!instance) {
        return std::nullopt;
    }
    // The path that comes back may lack its namespace or host, so the one asked for stays.
    const CmpiInstance fetched = fromBroker(instance);
    CmpiInstance result(path);
    for (const auto& [name, value] : fetched.getProperties()) {
        result.addProperty(name, value);
    }
    return result;
}

std::vector<CmpiInstance> CmpiMBService::enumInstances(const CmpiContext& context,
                                                       const CmpiObjectPath& classPath) const {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const std::unique_ptr<CMPIEnumeration, ReleaseEnumeration> found(
        _broker->bft->enumerateInstances(_broker, context.toCMPI(), toBroker(_broker, classPath), nullptr, &status));
    check(status, "enumerateInstances", classPath.getClassName().c_str());

    std::vector<CmpiInstance> instances;
    while (found && Marshal::call("hasNext", found->ft->hasNext, found.get()) != 0) {
        instances.push_back(fromBroker(Marshal::call("getNext", found->ft->getNext, found.get()).value.inst));
    }
    return instances;
}

std::vector<CmpiObjectPath> CmpiMBService::enumInstanceNames(const CmpiContext& context,
                                                             const CmpiObjectPath& classPath) const {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const std::unique_ptr<CMPIEnumeration, ReleaseEnumeration> found(
        _broker->bft->enumerateInstanceNames(_broker, context.toCMPI(), toBroker(_broker, classPath), &status));
    check(status, "enumerateInstanceNames", classPath.getClassName().c_str());

    std::vector<CmpiObjectPath> paths;
    while (found && Marshal::call("hasNext", found->ft->hasNext, found.get()) != 0) {
        paths.push_back(fromBroker(Marshal::call("getNext", found->ft->getNext, found.get()).value.ref));
    }
    return paths;
}

CmpiData CmpiMBService::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                     const CmpiArgs& args) const {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const CMPIData value =
        _broker->bft->invokeMethod(_broker, context.toCMPI(), toBroker(_broker, path), method.c_str(),
                                   toBroker(_broker, args), toBroker(_broker, CmpiArgs()), &status);
    check(status, "invokeMethod", method.c_str());
    return fromBroker(value);
}

void CmpiMBService::deliverIndication(const CmpiContext& context, const CmpiName& nameSpace,
                                      const CmpiInstance& indication) const {
    check(_broker->bft->deliverIndication(_broker, context.toCMPI(), nameSpace.c_str(), toBroker(_broker, indication)),
          "deliverIndication", indication.getClassName().c_str());
}

bool CmpiMBService::classPathIsA(const CmpiObjectPath& classPath, const CmpiName& ancestor) const {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const CMPIBoolean isA =
        _broker->eft->classPathIsA(_broker, toBroker(_broker, classPath), ancestor.c_str(), &status);
    if (isAbsent(status)) {
        return false;
    }
    check(status, "classPathIsA", classPath.getClassName().c_str());
    return isA != 0;
}

} // namespace CmpiWrap
