// Where a host runs in a test: a temporary folder with a machine file, a state directory and a log, and an
// environment that inherits no setting, neither the providers' VKR_ nor the testbed's LAB_. Most tests use it through
// Host, which is one.
#pragma once

#include "MachineBuilder.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VkrTest {

class ChildProcess;

/// The host name that the providers see.
inline constexpr const char* kHostName = "testhost";

using Words = std::vector<std::string>;

struct HostSetup {
    /// On top of VKR_MACHINE, VKR_STATE_DIR, VKR_RUNTIME_DIR and VKR_HOSTNAME, or in their place.
    std::map<std::string, std::string> variables;
    /// The folder with the bin, lib and share to use, relative to the build folder: "testbed".
    std::filesystem::path prefix;
};

/// The providers log their info lines too.
inline HostSetup verbose() {
    return {.variables = {{"VKR_LOG_LEVEL", "info"}}};
}

/// How a host that was run once ended.
struct Outcome {
    int exitStatus;
    std::string output;
    std::string log;
};

class Sandbox {
public:
    explicit Sandbox(const Machine& machine = Machine::example(), HostSetup setup = {});
    Sandbox(Sandbox&& other) noexcept;
    Sandbox& operator=(Sandbox&&) = delete;
    ~Sandbox();

    /// For any file that a test needs.
    const std::filesystem::path& directory() const { return _directory; }
    std::filesystem::path machineFile() const { return _directory / "machine.json"; }
    /// Not there until a provider makes it.
    std::filesystem::path stateDirectory() const { return _directory / "lib" / "state"; }
    /// Where the statuses are posted, apart from the state directory; not there until a provider makes it.
    std::filesystem::path runtimeDirectory() const { return _directory / "run"; }
    /// With the MOF and registration files.
    std::filesystem::path shareDirectory() const;

    /// Changes the hardware. Machine has the less tidy ways of writing machineFile().
    void save(const Machine& machine) const { machine.save(machineFile()); }
    /// For the hosts started from now on; empty counts as unset.
    void setVariable(const std::string& name, const std::string& value) { _setup.variables[name] = value; }

    /// Gives this process the same settings and no others, for code that runs in it. No other thread may run yet.
    void applyToThisProcess() const;

    /// Leaves an entry on the status board as a poster does: for this process's user alone, whatever the umask.
    std::filesystem::path writeBoardEntry(const std::string& name, const std::string& text) const;

    /// The standard error of every host that has run here, which is where the providers log.
    std::string log() const;
    /// A line for each time that drives were lit.
    std::string identifyLog() const;

    /// Runs a host with just these arguments to its end. A crash or a sanitizer's report fails the test.
    Outcome run(const Words& arguments, const std::string& input = {});

protected:
    std::unique_ptr<ChildProcess> spawn(const Words& arguments);
    /// Waits for the process spawned last, and fails the test if it crashed or a sanitizer reported.
    int reap(ChildProcess& process, bool wasKilled = false) const;
    /// The end of what that process logged, for a failure's message.
    std::string recentLog() const;

private:
    std::filesystem::path logFile() const { return _directory / "log"; }

    HostSetup _setup;
    std::filesystem::path _directory;
    std::size_t _logStart = 0;
};

} // namespace VkrTest
