// The last good contents of a machine file, shared by all libraries of the process.
#pragma once

#include "Logger.h"
#include "Machine.h"
#include "WatchedFile.h"

#include <memory>
#include <mutex>

namespace VKR::Simulation {

/// Thread-safe.
class MachineSource {
public:
    /// The source of the file that the settings name now. It lives as long as the process.
    static MachineSource& configured();

    explicit MachineSource(std::filesystem::path path) : _file(std::move(path)) {}

    /// Reads the file again if it has changed. The result is the same object for as long as nothing new is in force.
    /// Throws MachineFileError until the file has been good once; from then on a bad file is logged and ignored.
    std::shared_ptr<const Machine> current();

    /// As current, for a library that will serve the controllers or processors that it finds: none may go from now on.
    std::shared_ptr<const Machine> start();

private:
    void refresh();
    void consume(std::string text);
    void fixHardware();

    std::mutex _mutex;
    Logger _logger{"VKRHardware"};
    WatchedFile _file;
    std::shared_ptr<const Machine> _machine;
    std::size_t _fixedControllers = 0;
    std::size_t _fixedProcessors = 0;
    /// What is wrong with the contents that were read last; empty when they are good.
    std::string _contentProblem;
    std::string _loggedProblem;
};

/// The frame of every factory: `make(MachineSource&)`, or null and a log line when the file has never been good.
template <class Make>
auto makeLibrary(const Logger& logger, Make make) -> decltype(make(MachineSource::configured())) {
    try {
        return make(MachineSource::configured());
    } catch (const MachineFileError& error) {
        logger.error("%s", error.what());
        return nullptr;
    }
}

} // namespace VKR::Simulation
