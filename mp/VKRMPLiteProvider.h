// The management-processor provider. It makes all its instances at construction and keeps them for good.
#pragma once

#include "CollectionProvider.h"
#include "VKR_MPConsolidatedStatusView.h"

#include <memory>
#include <mutex>
#include <vector>

namespace VKR {

class VKRMPLiteProvider final : public CollectionProvider {
public:
    VKRMPLiteProvider(const CmpiBroker& broker, const Logger& logger);
    ~VKRMPLiteProvider() override;

    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void modifyInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiInstance& instance,
                        const CmpiPropertyList& properties) override;
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& args, CmpiMethodResult& result) override;

private:
    std::unique_lock<std::mutex> beginRead(const CmpiContext& context) override;

    void _cmpiManagedInstanceFactory();
    /// Returns the worst of their statuses.
    operationalStatus createProcessors();
    VKR_ManagementProcessor& createProcessor(const ProcessorSource& source);
    void createCollection(operationalStatus startStatus);
    void openSwitchStores();

    // These three want the lock held.
    void modifyMember(const CmpiObjectPath& path, const CmpiInstance& instance, const CmpiPropertyList& properties);
    void recomputeStatus(bool filterChanged);
    void raiseStatus(bool filterChanged);

    std::uint32_t _backgroundWorker(const CmpiContext& context);
    void reportCollection(const CmpiContext& context, bool enabled);
    void sendHeartbeat(const CmpiContext& context) const;

    /// Guards what changes in the instances, and _evFilter. Never held while a status is posted or an alert delivered.
    std::mutex _providerMutex;
    std::vector<bool> _evFilter;
    // The four pointers are null, and there is no instance at all, when the data-access library is not there.
    std::unique_ptr<MPMRA> _mpMRA;
    std::unique_ptr<DataStore> _dataStore;
    VKR_MPCollection* _collection = nullptr;
    VKR_MPConsolidatedStatusView* _view = nullptr;
    std::vector<VKR_ManagementProcessor*> _processors;
};

} // namespace VKR
