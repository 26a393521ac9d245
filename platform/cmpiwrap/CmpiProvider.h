// The four provider interfaces of CMPI as C++ classes. An operation fails by throwing, and one that is not overridden
// answers CMPI_RC_ERR_NOT_SUPPORTED. Operations are called on many threads at once.
#pragma once

#include "CmpiArgs.h"
#include "CmpiBroker.h"
#include "CmpiResult.h"

#include <cmpift.h>

#include <atomic>

namespace CmpiWrap {

/// What an association request narrows its answer to; an empty name lets everything pass.
struct CmpiAssociationFilter {
    /// The association's class, or a parent of it. Requests for references call this their result class.
    CmpiName assocClass;
    /// The class of the far end, or a parent of it.
    CmpiName resultClass;
    /// The role of the request's own path.
    CmpiName role;
    /// The role of the far end.
    CmpiName resultRole;
};

/// The indication filter that a subscription call is about.
struct CmpiIndicationFilter {
    /// As in the query, so possibly a parent of the provider's classes.
    CmpiName className;
    CmpiObjectPath classPath;
};

class CmpiProvider {
public:
    CmpiProvider() = default;
    CmpiProvider(const CmpiProvider&) = delete;
    CmpiProvider& operator=(const CmpiProvider&) = delete;
    virtual ~CmpiProvider() = default;

    virtual CmpiBroker getBroker() const = 0;
    virtual int getProviderMode() const { return 0; }

    /// Comes with each factory call, of which some object managers make one for every class, perhaps with another
    /// broker.
    virtual void initialize(const CmpiBroker&, const CmpiContext&) {}
    /// Comes once for each interface. CMPI_RC_DO_NOT_UNLOAD refuses an unload that is not terminating.
    virtual CMPIrc cleanup(const CmpiContext&, bool /*terminating*/) { return CMPI_RC_OK; }
    /// Whether a terminating cleanup has ended it: a manager that loads the plug-in again then needs a new provider.
    virtual bool hasEnded() const { return false; }

    /// Counts the tables handed out. Never set it against the cleanup calls: their numbers differ.
    void incRefcount() { ++_refcount; }
    unsigned getRefcount() const { return _refcount; }

private:
    std::atomic<unsigned> _refcount = 0;
};

class CmpiInstanceProvider : public virtual CmpiProvider {
public:
    CmpiInstanceProvider();
    CMPIInstanceMI* getInstanceMI() { return &_mi; }

    virtual void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                   CmpiObjectPathResult& result);
    virtual void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath, CmpiInstanceResult& result);
    virtual void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result);
    virtual void createInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiInstance& instance,
                                CmpiObjectPathResult& result);
    virtual void modifyInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiInstance& instance,
                                const CmpiPropertyList& properties);
    virtual void deleteInstance(const CmpiContext& context, const CmpiObjectPath& path);
    virtual void execQuery(const CmpiContext& context, const CmpiObjectPath& classPath, const std::string& query,
                           const std::string& language, CmpiInstanceResult& result);

private:
    CMPIInstanceMI _mi;
};

class CmpiAssociationProvider : public virtual CmpiProvider {
public:
    CmpiAssociationProvider();
    CMPIAssociationMI* getAssociationMI() { return &_mi; }

    virtual void associators(const CmpiContext& context, const CmpiObjectPath& path,
                             const CmpiAssociationFilter& filter, CmpiInstanceResult& result);
    virtual void associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                 const CmpiAssociationFilter& filter, CmpiObjectPathResult& result);
    virtual void references(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                            CmpiInstanceResult& result);
    virtual void referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                const CmpiAssociationFilter& filter, CmpiObjectPathResult& result);

private:
    CMPIAssociationMI _mi;
};

class CmpiMethodProvider : public virtual CmpiProvider {
public:
    CmpiMethodProvider();
    CMPIMethodMI* getMethodMI() { return &_mi; }

    virtual void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                              const CmpiArgs& args, CmpiMethodResult& result);

private:
    CMPIMethodMI _mi;
};

/// CMPI's "first activation" and "last activation" flags are left out: object managers set them on every call.
class CmpiIndicationProvider : public virtual CmpiProvider {
public:
    CmpiIndicationProvider();
    CMPIIndicationMI* getIndicationMI() { return &_mi; }

    virtual void authorizeFilter(const CmpiContext& context, const CmpiIndicationFilter& filter);
    virtual void mustPoll(const CmpiContext& context, const CmpiIndicationFilter& filter);
    virtual void activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter);
    virtual void deActivateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter);
    virtual void enableIndications(const CmpiContext& context);
    virtual void disableIndications(const CmpiContext& context);

private:
    CMPIIndicationMI _mi;
};

} // namespace CmpiWrap
