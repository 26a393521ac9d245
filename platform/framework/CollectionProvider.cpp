#include "CollectionProvider.h"

namespace VKR {

CollectionProvider::CollectionProvider(const CmpiBroker& broker, const Logger& logger)
    : _logger(logger), _instanceCollection(logger), _heartbeatEnabled(VKRUtil::HeartBeatIndicationsEnabled()) {
    VKRUtil::setBroker(broker);
}

void CollectionProvider::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                           CmpiObjectPathResult& result) {
    const auto lock = beginRead(context);
    _instanceCollection.enumInstanceNames(result, classPath);
}

void CollectionProvider::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                       CmpiInstanceResult& result) {
    const auto lock = beginRead(context);
    _instanceCollection.enumInstances(result, classPath);
}

void CollectionProvider::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                     CmpiInstanceResult& result) {
    const auto lock = beginRead(context);
    if (!_instanceCollection.getInstance(result, path)) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
}

void CollectionProvider::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                     const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    std::vector<CmpiObjectPath> servedElsewhere;
    {
        const auto lock = beginRead(context);
        servedElsewhere = _instanceCollection.associators(result, path, filter);
    }
    CmpiManagedInstanceCollection::fetchAssociators(result, context, servedElsewhere);
}

void CollectionProvider::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                         const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    const auto lock = beginRead(context);
    _instanceCollection.associatorNames(result, path, filter);
}

void CollectionProvider::references(const CmpiContext& context, const CmpiObjectPath& path,
                                    const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    const auto lock = beginRead(context);
    _instanceCollection.references(result, path, filter);
}

void CollectionProvider::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    const auto lock = beginRead(context);
    _instanceCollection.referenceNames(result, path, filter);
}

} // namespace VKR
