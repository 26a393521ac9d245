// The base-server provider: the computer system with its consolidated status, the objects around it, and the alerts
// about the providers and the server's last start.
#pragma once

#include "AddOpStatusInstanceResult.h"
#include "BaseServerIndication.h"
#include "CollectionProvider.h"
#include "ComputerSystemMRA.h"
#include "HypervisorInfo.h"
#include "StatusBoard.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace VKR {

/// Creates its instances on the first request, whose context it needs to ask for the hypervisor's identity. While the
/// computer system cannot be read, each request and worker run tries again, and reads the collection under the
/// creation's lock; once the computer system is there the collection never changes, and is read without a lock. No two
/// of its mutexes are held together.
class VKRBaseServerProvider final : public CollectionProvider {
public:
    VKRBaseServerProvider(const CmpiBroker& broker, const Logger& logger);
    ~VKRBaseServerProvider() override;

    int getProviderMode() const override { return 2; }
    CMPIrc cleanup(const CmpiContext& context, bool terminating) override;

    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void associators(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                     CmpiInstanceResult& result) override;

    void authorizeFilter(const CmpiContext& context, const CmpiIndicationFilter&) override { ensureInstances(context); }
    void mustPoll(const CmpiContext& context, const CmpiIndicationFilter&) override { ensureInstances(context); }
    void activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) override;
    void deActivateFilter(const CmpiContext& context, const CmpiIndicationFilter&) override {
        ensureInstances(context);
    }

    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& args, CmpiMethodResult& result) override;

private:
    /// What there is to report about the server's last shutdown and start.
    struct LastStart {
        shutdownCauseEnum shutdownCause = shutdownCauseEnum::None;
        std::optional<PostErrors> postErrors;
    };

    void setHostNameInMP() const;

    std::unique_lock<std::mutex> beginRead(const CmpiContext& context) override;
    void ensureInstances(const CmpiContext& context);
    /// Under _instanceMutex. True once the computer system is there, after which the collection never changes.
    bool createMissingInstances(const CmpiContext& context);
    template <class T>
    bool hasInstancesOf() const;
    void _cmpiManagedInstanceFactory(const CmpiContext& context);
    std::optional<ComputerSystemMRADataObject> readSystemData(const CmpiContext& context);
    LastStart readLastStart(const ComputerSystemMRADataObject& data) const;
    void createSystemObjects(const ComputerSystemMRADataObject& data);
    void createFirmwareObjects();

    /// With what the board holds now: every route to the computer system shows the same status.
    AddOpStatusInstanceResult withGroupStatus(CmpiInstanceResult& result);
    std::uint32_t postStatus(const CmpiArgs& args);
    /// Under _groupStatusMutex.
    void recordStatus(const std::string& className, std::uint16_t status);
    std::uint32_t sendTestIndication(const CmpiArgs& args);

    std::uint32_t _backgroundWorker(const CmpiContext& context);
    void reportLastStart(const CmpiContext& context, const BaseServerIndication& sender);
    void sendPendingTest(const CmpiContext& context, const BaseServerIndication& sender);

    /// Guards the creation of the instances, and the three members that it writes.
    std::mutex _instanceMutex;
    HypervisorInfo _hypervisor;
    std::unique_ptr<ComputerSystemMRA> _computerSystemMRA;
    /// Under _instanceMutex.
    bool _systemReadFailed = false;
    LastStart _lastStart;

    /// Guards the two below.
    std::mutex _groupStatusMutex;
    GroupStatus _groupStatus;
    /// What the other providers post. A poster that runs stands behind its entry, so that wins over a status that a
    /// client posted for its class; one that has ended leaves its last status in place.
    StatusBoard::Reader _board;

    std::mutex _pendingTestMutex;
    std::optional<BaseServerEvent> _pendingTestEventID;

    enum class StartupEvent { Unsent, Pending, Sent };
    /// Counts as sent once its delivery succeeded. Held back by IndicationGate it is pending, and goes back to unsent
    /// if it is dropped there, maybe on another thread.
    std::atomic<StartupEvent> _startupEvent = StartupEvent::Unsent;
};

} // namespace VKR
