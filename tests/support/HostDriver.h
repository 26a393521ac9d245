// The one way in which tests drive the built plug-ins: a running vkr-host in a sandbox of its own. This header brings
// in the rest of the test support.
//
//     Machine machine = Machine::example();
//     Host host(machine);
//     host.subscribe();
//     machine.controller().setDrive(1, {{"Status", 2}});
//     host.save(machine);
//     EXPECT_THAT(host.work(), Contains(HasValues({{"EventID", "202"}})));
//
// Beyond what a test asks, it fails when the host crashes, hangs or ends badly, when a sanitizer reports, and when a
// path, instance or indication that it receives disagrees with the MOF and registration files.
#pragma once

#include "InstanceMatchers.h"
#include "MachineBuilder.h"
#include "Reply.h"
#include "Sandbox.h"

#include <csignal>
#include <memory>
#include <string>

namespace VkrTest {

class SchemaCheck;

inline const std::string kSystem =
    makePath("VKR_ComputerSystem", {{"CreationClassName", "VKR_ComputerSystem"}, {"Name", kHostName}});

struct Ending {
    int exitStatus;
    /// Those not read before, such as the last ones of a watch. The stopping host takes none from a cleanup.
    Instances indications;
};

class Host : public Sandbox {
public:
    /// Returns once the host reads commands: Host host(machine, {.variables = {{"VKR_HEARTBEAT", "1"}}}). As under a
    /// real object manager, a provider starts when the first request that needs it comes.
    explicit Host(const Machine& machine = Machine::example(), HostSetup setup = {});
    /// In a sandbox that the test has prepared, say with a damaged file in its state directory.
    explicit Host(Sandbox&& sandbox);
    /// Finishes a host that still runs.
    ~Host();

    /// Starts every provider that has not started, as a first request for one of its classes would, so that the
    /// hardware changes saved from now on are changes that the providers see happen.
    void loadProviders();

    /// Any command, whatever its status: EXPECT_EQ(host.send({"gi", path}).status, 6);
    Reply send(const Words& command);
    /// Any command that must succeed. This and the commands below throw when the status is not 0.
    Reply ok(const Words& command);

    // The options are the command's own: host.ain(path, {"--result-class", "VKR_VXDiskDrive"}).
    Instances ei(const std::string& className, const Words& options = {});
    Paths ein(const std::string& className);
    Instance gi(const std::string& path, const Words& options = {});
    Instances ai(const std::string& path, const Words& options = {});
    Paths ain(const std::string& path, const Words& options = {});
    Instances ri(const std::string& path, const Words& options = {});
    Paths rin(const std::string& path, const Words& options = {});
    /// The method's result: host.cm(drive, "Identify", {"Duration:uint32=5"}).
    Value cm(const std::string& path, const std::string& method, const Words& arguments = {});
    void mi(const std::string& path, const Words& values);

    // These return the indications delivered meanwhile.
    Instances subscribe();
    Instances unsubscribe();
    Instances work();

    /// Starts the timers; VKR_POLL_UNIT_MS sets their pace. Only nextIndication() and the ways to end may follow.
    void watch();
    Instance nextIndication();

    /// Ends the input, or a watch with the signal, and waits for the host to go. Its exit status must be 0.
    Ending finish(int signal = SIGTERM);
    /// As kill -9 does.
    void kill();
    /// A new process with the same machine file and state directory; one that still runs is finished first.
    void restart();
    /// The running process, for what this class does not offer.
    ChildProcess& process();

private:
    Reply ok(Words command, const Words& more);
    Reply receive(const std::string& command);
    Reply checked(const std::string& line);

    std::unique_ptr<SchemaCheck> _schemaCheck;
    std::unique_ptr<ChildProcess> _process;
    bool _watching = false;
};

/// For a test that checks many models, Quick makes do with one ei a class: no ein, no gi, no key properties.
enum class ModelCheck { Full, Quick };

/// Walks every registered class. Each enumerates without an error, ei and ein agree, no two instances share a path,
/// an instance's key properties are those of its path, gi answers every path, and every reference resolves.
/// Returns all the instances.
Instances expectConsistentModel(Host& host, ModelCheck check = ModelCheck::Full);

} // namespace VkrTest
