#include "MachineSource.h"

#include "MachineParser.h"
#include "Settings.h"

#include <dlfcn.h>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace VKR::Simulation {
namespace {

namespace fs = std::filesystem;

/// Found from this library's own place, which holds in the build tree and in any installation.
fs::path exampleServer() {
    static const char anchor = 0;
    Dl_info library{};
    if (dladdr(&anchor, &library) == 0) {
        throw MachineFileError("cannot locate the example server; set VKR_MACHINE");
    }
    std::error_code error;
    const fs::path resolved = fs::canonical(library.dli_fname, error);
    const fs::path folder = (error ? fs::path(library.dli_fname) : resolved).parent_path();
    return (folder / VKR_EXAMPLE_FROM_LIB).lexically_normal();
}

/// Absolute, since the process may change its directory later.
fs::path configuredPath() {
    const std::optional<fs::path> named = Settings::machineFile();
    if (!named) {
        return exampleServer();
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(*named, error);
    return error ? *named : absolute;
}

template <class T>
std::size_t countOf(const std::optional<std::vector<T>>& section) {
    return section ? section->size() : 0;
}

void requireAtLeast(std::size_t fixed, std::size_t count, const std::string& section) {
    if (count < fixed) {
        throw BadFile(elementPath(section, count), "cannot be removed while the providers run");
    }
}

/// What a read took is free again, but the allocator would keep most of it from the system. That is also true of the
/// text alone, when it is the one read last: it may fill the space that a parse left.
void giveBackMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

MachineSource& MachineSource::configured() {
    struct Registry {
        std::mutex mutex;
        std::map<fs::path, MachineSource> sources;
    };
    // Never destroyed: a worker thread may still read while the process exits.
    static auto* const registry = new Registry;

    const fs::path path = configuredPath();
    const std::scoped_lock lock(registry->mutex);
    return registry->sources.try_emplace(path, path).first->second;
}

std::shared_ptr<const Machine> MachineSource::current() {
    const std::scoped_lock lock(_mutex);
    refresh();
    return _machine;
}

std::shared_ptr<const Machine> MachineSource::start() {
    const std::scoped_lock lock(_mutex);
    refresh();
    fixHardware();
    return _machine;
}

void MachineSource::refresh() {
    std::string problem;
    try {
        if (_file.readIfChanged([this](std::string text) { consume(std::move(text)); })) {
            giveBackMemory();
        }
        problem = _contentProblem;
    } catch (const BadFile& unreadable) {
        // It may have failed halfway through the read.
        giveBackMemory();
        problem = unreadable.what();
    }

    if (!_machine) {
        throw MachineFileError(_file.path().string() + ": " + problem);
    }
    if (!problem.empty() && problem != _loggedProblem) {
        _logger.error("%s: %s; the last good contents stay in force", _file.path().c_str(), problem.c_str());
    }
    _loggedProblem = std::move(problem);
}

void MachineSource::consume(std::string text) {
    try {
        auto machine = std::make_shared<const Machine>(parseMachine(std::move(text)));
        requireAtLeast(_fixedControllers, countOf(machine->controllers), "Controllers");
        requireAtLeast(_fixedProcessors, countOf(machine->managementProcessors), "ManagementProcessors");

        const bool isFirst = !_machine;
        _machine = std::move(machine);
        _contentProblem.clear();
        if (isFirst) {
            fixHardware();
        }
    } catch (const BadFile& bad) {
        _contentProblem = bad.what();
    }
}

void MachineSource::fixHardware() {
    _fixedControllers = countOf(_machine->controllers);
    _fixedProcessors = countOf(_machine->managementProcessors);
}

} // namespace VKR::Simulation
