// The storage provider: it builds the model at its start, serves it, and has its worker keep it up to date.
#pragma once

#include "CollectionProvider.h"
#include "Identify.h"
#include "InternalVorplexArrayControllerMRA.h"

#include <memory>
#include <mutex>

namespace VKR {

class VKRVorplexArrayProvider final : public CollectionProvider {
public:
    VKRVorplexArrayProvider(const CmpiBroker& broker, const Logger& logger);
    ~VKRVorplexArrayProvider() override;

    int getProviderMode() const override { return 2; }
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& args, CmpiMethodResult& result) override;

private:
    std::unique_lock<std::mutex> beginRead(const CmpiContext&) override { return std::unique_lock(_providerMutex); }

    IdentifyResult invokeInstanceMethod(const CmpiObjectPath& path, const CmpiName& method, const CmpiArgs& args);
    void _backgroundWorker(const CmpiContext& context);

    /// Null when there is no storage library.
    std::unique_ptr<InternalVorplexArrayControllerMRA> _internalVXControllerMRA;
    /// Guards the collection and the controllers' last snapshots.
    std::mutex _providerMutex;
};

} // namespace VKR
