// The host's broker without an object manager behind it, for tests of code that runs in the test's own process.
#pragma once

#include "Broker.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

/// Serves no class unless told to, and only counts indications. A thread needs a VkrHost::Call to use it.
class TestBroker final : private VkrHost::UpCalls {
public:
    const CMPIBroker* handle() const { return _broker.handle(); }

    /// From a class to its parent.
    std::map<std::string, std::string> parents;
    std::atomic<int> indications = 0;
    /// Serves every request, or throws a CimError; set it before a provider runs.
    std::function<void(const VkrHost::Request&, const VkrHost::Results&)> serve;
    /// While set, a delivery waits, as in an object manager that is stopping.
    std::atomic<bool> holdsDeliveries = false;
    std::atomic<int> heldDeliveries = 0;

private:
    void request(const VkrHost::Request& request, const VkrHost::Results& results) override {
        if (!serve) {
            throw VkrHost::CimError(CMPI_RC_ERR_INVALID_CLASS, request.path.className);
        }
        serve(request, results);
    }

    void deliverIndication(std::string_view, const VkrHost::Instance&) override {
        ++heldDeliveries;
        while (holdsDeliveries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        --heldDeliveries;
        ++indications;
    }

    bool classPathIsA(const VkrHost::ObjectPath& path, std::string_view className) override {
        const auto parent = parents.find(path.className);
        return parent != parents.end() && parent->second == className;
    }

    VkrHost::Broker _broker{*this};
};
