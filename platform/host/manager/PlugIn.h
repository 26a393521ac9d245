// One provider in its shared library, called through the C interface alone.
#pragma once

#include "Broker.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace VkrHost {

/// Thread-safe, and holds no lock while the provider runs. Every operation loads the library if need be and fails by
/// throwing CimError. The library is never closed.
class PlugIn {
public:
    PlugIn(std::string providerName, std::filesystem::path library, UpCalls& upCalls);

    /// Creates the provider's four interfaces. A failure is final, and every later operation repeats it.
    void start();
    /// Calls a factory once more, as object managers do for each class.
    void callFactory();

    void serve(const Request& request, const Results& results);
    void activateFilter();
    void enableIndications();
    /// Both of those, in that order.
    void subscribe();
    void deActivateFilter();
    void disableIndications();
    /// From now on the provider's broker answers nothing, as that of an object manager that is stopping.
    void stop() noexcept { _broker.stop(); }
    /// See Broker::awaitCalls.
    bool awaitCalls(std::chrono::steady_clock::time_point deadline) const noexcept {
        return _broker.awaitCalls(deadline);
    }
    /// Ends each interface that was created, with a context without entries.
    void cleanup() noexcept;

private:
    struct Interfaces {
        CMPIInstanceMI* instance = nullptr;
        CMPIAssociationMI* association = nullptr;
        CMPIMethodMI* method = nullptr;
        CMPIIndicationMI* indication = nullptr;
        /// Why some are missing.
        std::string failure;
    };

    const Interfaces& interfaces();
    Interfaces createInterfaces() const;
    template <class Interface>
    Interface* create(const char* factoryName) const;

    std::string _providerName;
    std::filesystem::path _library;
    Broker _broker;
    std::mutex _mutex;
    /// Set once.
    std::optional<Interfaces> _interfaces;
};

} // namespace VkrHost
