// The storage plug-in on one machine, in this process, behind the host's broker.
#pragma once

#include "PlugIn.h"
#include "Sandbox.h"

#include <string>
#include <vector>

namespace VkrBench {

/// A plug-in builds its provider once and keeps it, so each rig loads a copy of its own. Its broker accepts every
/// indication and every posted status, so that the times are the storage provider's alone.
class Rig final : private VkrHost::UpCalls {
public:
    /// Loads the library, but makes no provider yet.
    explicit Rig(const VkrTest::Machine& machine);

    /// The factory calls, with the reading of the machine file.
    void start();
    void save(const VkrTest::Machine& machine) const { _sandbox.save(machine); }
    void work();

    /// Gives the number of instances in the answer.
    std::size_t count(VkrHost::Operation operation, const VkrHost::ObjectPath& path);
    std::vector<VkrHost::Instance> enumerate(const VkrHost::ObjectPath& classPath);

    /// The same kind of broker as the plug-in has.
    const CMPIBroker* broker() const { return _broker.handle(); }

private:
    void request(const VkrHost::Request& request, const VkrHost::Results& results) override;
    void deliverIndication(std::string_view, const VkrHost::Instance&) override {}
    bool classPathIsA(const VkrHost::ObjectPath&, std::string_view) override { return false; }

    VkrTest::Sandbox _sandbox;
    VkrHost::PlugIn _plugIn;
    VkrHost::Broker _broker{*this};
};

} // namespace VkrBench
