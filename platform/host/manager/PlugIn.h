// One provider in its shared library, called through the C interface alone.
#pragma once

#include "Broker.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <tuple>

namespace VkrHost {

/// Thread-safe, and holds no lock while the provider runs. As in real object managers, the library is loaded, and the
/// factory of an interface called, on the thread of the first operation that needs that interface. Operations fail by
/// throwing CimError. The library is never closed.
class PlugIn {
public:
    /// Told once of each failure to load the library or to create an interface, on the thread that met it and with a
    /// lock of the plug-in held.
    using FailureHandler = std::function<void(const std::string& message)>;

    PlugIn(std::string providerName, std::filesystem::path library, UpCalls& upCalls, FailureHandler onFailure = {});

    /// Calls the factory of each interface created so far once more, as object managers do for each class.
    void callFactories();

    void serve(const Request& request, const Results& results);
    void activateFilter();
    void enableIndications();
    /// Both of those, in that order.
    void subscribe();
    /// These two reach the provider only if its indication interface was created.
    void deActivateFilter();
    void disableIndications();
    /// From now on the provider's broker answers nothing, as that of an object manager that is stopping.
    void stop() noexcept { _broker.stop(); }
    /// Ends each interface that was created, once those being created are, with a context without entries. Creates
    /// none afterwards.
    void cleanup() noexcept;
    /// See Broker::tearDown.
    void tearDown(std::chrono::steady_clock::time_point deadline) noexcept { _broker.tearDown(deadline); }

private:
    /// A failure is final.
    template <class Interface>
    struct Slot {
        Interface* interface = nullptr;
        std::string failure;
    };

    /// Creates it if need be.
    template <class Interface>
    Interface* get();
    /// Null if it has not been created.
    template <class Interface>
    Interface* created();
    template <class Interface>
    void callAgain();
    /// Calls the factory, with no lock held.
    template <class Interface>
    Interface* create() const;
    // With the lock held. The first loads the library if need be.
    void beginCreation();
    void endCreation();
    void report(const std::string& failure) const;
    CimError failure(const std::string& reason) const;

    std::string _providerName;
    std::filesystem::path _library;
    Broker _broker;
    FailureHandler _onFailure;

    std::mutex _mutex;
    void* _handle = nullptr;
    std::string _libraryFailure;
    std::tuple<Slot<CMPIInstanceMI>, Slot<CMPIAssociationMI>, Slot<CMPIMethodMI>, Slot<CMPIIndicationMI>> _slots;
    int _creating = 0;
    std::condition_variable _createdOne;
    bool _ended = false;
};

} // namespace VkrHost
