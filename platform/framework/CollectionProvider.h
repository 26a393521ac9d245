// What the three providers share: they answer the read operations from a collection, and keep the indication switches.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "Provider.h"

#include <atomic>
#include <mutex>

namespace VKR {

class CollectionProvider : public Provider {
public:
    CmpiBroker getBroker() const override { return VKRUtil::getBroker(); }
    void initialize(const CmpiBroker& broker, const CmpiContext&) override { VKRUtil::setBroker(broker); }

    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void associators(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                     CmpiInstanceResult& result) override;
    void associatorNames(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                         CmpiObjectPathResult& result) override;
    void references(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                    CmpiInstanceResult& result) override;
    void referenceNames(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                        CmpiObjectPathResult& result) override;

    void authorizeFilter(const CmpiContext&, const CmpiIndicationFilter&) override {}
    void mustPoll(const CmpiContext&, const CmpiIndicationFilter&) override {}
    void activateFilter(const CmpiContext&, const CmpiIndicationFilter&) override { _indicationsEnabled = true; }
    void deActivateFilter(const CmpiContext&, const CmpiIndicationFilter&) override {}
    void enableIndications(const CmpiContext&) override { _indicationsEnabled = true; }
    void disableIndications(const CmpiContext&) override { _indicationsEnabled = false; }

protected:
    /// Hands the broker to VKRUtil.
    CollectionProvider(const CmpiBroker& broker, const Logger& logger);

    /// Comes before each read operation, which holds the lock returned, if any, while it is in the collection.
    virtual std::unique_lock<std::mutex> beginRead(const CmpiContext& context) = 0;

    bool indicationsEnabled() const { return _indicationsEnabled; }
    /// As the switch stood at construction.
    bool heartbeatEnabled() const { return _heartbeatEnabled; }

    Logger _logger;
    CmpiManagedInstanceCollection _instanceCollection;

private:
    std::atomic<bool> _indicationsEnabled = false;
    bool _heartbeatEnabled;
};

} // namespace VKR
