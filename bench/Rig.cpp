/*
 * Runs the storage plug-in inside the benchmark's own process and sends it requests, with this
 * class standing in for the host. Constructing a rig copies the library into the sandbox directory
 * and loads it; start then sets the environment and subscribes, and the benchmarks call it before
 * work, count or enumerate. Answers come back through the callbacks handed to serve.
 */
#include "Rig.h"

#include <dlfcn.h>

namespace VkrBench {
namespace {

std::filesystem::path loadedCopy(const std::filesystem::path& directory) {
    std::filesystem::path copy = directory / "plugin.so";
    // Fails if the target exists, so a directory can hold one copy only.
    std::filesystem::copy_file(STORAGE_PLUGIN, copy);
    // The original first: it finds the data-access library relative to itself, which the copy could not.
    for (const char* library : {STORAGE_PLUGIN, copy.c_str()}) {
        if (!dlopen(library, RTLD_NOW | RTLD_LOCAL)) {
            throw std::runtime_error(dlerror());
        }
    }
    return copy;
}

} // namespace

Rig::Rig(const VkrTest::Machine& machine)
    : _sandbox(machine), _plugIn("VKRVorplexArray", loadedCopy(_sandbox.directory()), *this) {}

void Rig::start() {
    // Replaces an earlier value: the environment is the process's, so it names the machine file of
    // the rig started last.
    setenv("VKR_MACHINE", _sandbox.machineFile().c_str(), 1);
    setenv("VKR_WORKER_TIMER", "0", 1);
    _plugIn.subscribe();
}

void Rig::work() {
    _plugIn.serve({.operation = VkrHost::Operation::InvokeMethod,
                   .path = {"root/qnv", "VKR_AutoStartVorplexArray"},
                   .method = "PerformWork"},
                  {.onReturn = [](const VkrHost::Value&) {}});
}

std::size_t Rig::count(VkrHost::Operation operation, const VkrHost::ObjectPath& path) {
    std::size_t instances = 0;
    _plugIn.serve({operation, path}, {.onInstance = [&](const VkrHost::Instance&) { ++instances; }});
    return instances;
}

std::vector<VkrHost::Instance> Rig::enumerate(const VkrHost::ObjectPath& classPath) {
    std::vector<VkrHost::Instance> instances;
    _plugIn.serve({VkrHost::Operation::EnumerateInstances, classPath},
                  {.onInstance = [&](const VkrHost::Instance& instance) { instances.push_back(instance); }});
    return instances;
}

void Rig::request(const VkrHost::Request&, const VkrHost::Results& results) {
    results.onReturn({CMPI_uint32, std::uint64_t{0}});
}

} // namespace VkrBench
