/*
 * Passes requests to the broker's function tables and brings the answers back as plain C++ values.
 * Each method starts with checkUpCall(), converts its arguments with toBroker(), makes the call
 * and looks at the status before it uses a result. Objects that belong to the broker's side stay
 * in Owned until the method ends, so results are converted before then. getInstance and
 * classPathIsA treat a missing object or class as an ordinary answer; the other methods leave that
 * status to check().
 */
#include "CmpiMBService.h"

#include "CmpiThreadContext.h"
#include "Marshal.h"

namespace CmpiWrap {

using Marshal::check;
using Marshal::forget;
using Marshal::fromBroker;
using Marshal::Owned;
using Marshal::toBroker;

namespace {

// Two codes count, because the broker may report a missing class rather than a missing instance.
bool isAbsent(const CMPIStatus& status) {
    return status.rc == CMPI_RC_ERR_NOT_FOUND || status.rc == CMPI_RC_ERR_INVALID_CLASS;
}

} // namespace

std::optional<CmpiInstance> CmpiMBService::getInstance(const CmpiContext& context, const CmpiObjectPath& path) const {
    CmpiThreadContext::checkUpCall();
    const Owned<CMPIObjectPath> asked(toBroker(_broker, path));
    CMPIStatus status{CMPI_RC_OK, nullptr};
    // The null property list asks for all properties.
    const Owned<CMPIInstance> instance(
        _broker->bft->getInstance(_broker, context.toCMPI(), asked.get(), nullptr, &status));
    // This has to stand before check(), which would turn the absence into an exception.
    if (isAbsent(status)) {
        forget(status);
        return std::nullopt;
    }
    check(status, "getInstance", path.getClassName().c_str());
    // A good status without an instance also counts as not there.
    if (!instance) {
        return std::nullopt;
    }
    // The path that comes back may lack its namespace or host, so the one asked for stays.
    return fromBroker(instance.get(), path);
}

std::vector<CmpiInstance> CmpiMBService::enumInstances(const CmpiContext& context,
                                                       const CmpiObjectPath& classPath) const {
    CmpiThreadContext::checkUpCall();
    const Owned<CMPIObjectPath> asked(toBroker(_broker, classPath));
    CMPIStatus status{CMPI_RC_OK, nullptr};
    // Also SFCB crashes when a thread ends with an enumeration left.
    const Owned<CMPIEnumeration> found(
        _broker->bft->enumerateInstances(_broker, context.toCMPI(), asked.get(), nullptr, &status));
    // Checked before the loop: without this, a failed enumeration with a null result would look
    // like an empty one.
    check(status, "enumerateInstances", classPath.getClassName().c_str());

    // Its instances belong to it.
    std::vector<CmpiInstance> instances;
    // A null enumeration with a good status gives an empty vector. hasNext is asked before each
    // getNext, so getNext is not called past the end.
    while (found && Marshal::call("hasNext", found->ft->hasNext, found.get()) != 0) {
        // Converted at once, while found is still alive, so that the vector does not depend on the
        // enumeration.
        instances.push_back(fromBroker(Marshal::call("getNext", found->ft->getNext, found.get()).value.inst));
    }
    return instances;
}

std::vector<CmpiObjectPath> CmpiMBService::enumInstanceNames(const CmpiContext& context,
                                                             const CmpiObjectPath& classPath) const {
    CmpiThreadContext::checkUpCall();
    const Owned<CMPIObjectPath> asked(toBroker(_broker, classPath));
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const Owned<CMPIEnumeration> found(
        _broker->bft->enumerateInstanceNames(_broker, context.toCMPI(), asked.get(), &status));
    check(status, "enumerateInstanceNames", classPath.getClassName().c_str());

    std::vector<CmpiObjectPath> paths;
    while (found && Marshal::call("hasNext", found->ft->hasNext, found.get()) != 0) {
        // Names arrive as object paths, so the union is read through ref here and not through
        // inst.
        paths.push_back(fromBroker(Marshal::call("getNext", found->ft->getNext, found.get()).value.ref));
    }
    return paths;
}

CmpiData CmpiMBService::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                     const CmpiArgs& args) const {
    CmpiThreadContext::checkUpCall();
    const Owned<CMPIObjectPath> called(toBroker(_broker, path));
    const Owned<CMPIArgs> in(toBroker(_broker, args));
    // The call gets an empty set for output arguments. What the method puts into it is dropped at
    // the end; only the return value reaches the caller.
    const Owned<CMPIArgs> out(toBroker(_broker, CmpiArgs()));
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const CMPIData value = _broker->bft->invokeMethod(_broker, context.toCMPI(), called.get(), method.c_str(), in.get(),
                                                      out.get(), &status);
    // The message names the method called, not the class of the path.
    check(status, "invokeMethod", method.c_str());
    return Marshal::takeFromBroker(value);
}

void CmpiMBService::deliverIndication(const CmpiContext& context, const CmpiName& nameSpace,
                                      const CmpiInstance& indication) const {
    CmpiThreadContext::checkUpCall();
    const Owned<CMPIInstance> delivered(toBroker(_broker, indication));
    // This function returns its status instead of filling one in, so the result goes straight to
    // check().
    check(_broker->bft->deliverIndication(_broker, context.toCMPI(), nameSpace.c_str(), delivered.get()),
          "deliverIndication", indication.getClassName().c_str());
}

bool CmpiMBService::classPathIsA(const CmpiObjectPath& classPath, const CmpiName& ancestor) const {
    CmpiThreadContext::checkUpCall();
    const Owned<CMPIObjectPath> asked(toBroker(_broker, classPath));
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const CMPIBoolean isA = _broker->eft->classPathIsA(_broker, asked.get(), ancestor.c_str(), &status);
    // The status decides before isA is read: an unknown class gives false, and another failure
    // throws instead of passing for a no.
    if (isAbsent(status)) {
        forget(status);
        return false;
    }
    check(status, "classPathIsA", classPath.getClassName().c_str());
    return isA != 0;
}

} // namespace CmpiWrap
