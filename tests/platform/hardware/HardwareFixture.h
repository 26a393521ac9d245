// A machine file of the test's own, which starts as the example server.
#pragma once

#include "InternalVorplexArrayControllerMRA.h"
#include "Logger.h"
#include "Sandbox.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

using Json = nlohmann::json;

class HardwareFixture : public testing::Test {
protected:
    HardwareFixture() {
        sandbox.applyToThisProcess();
        setenv("VKR_LOG", "stderr", 1);
        startOver();
    }

    /// The example server under a new name, since the library remembers each file that it has loaded.
    void startOver() {
        storage.reset();
        file = sandbox.directory() / ("machine-" + std::to_string(++_files) + ".json");
        setenv("VKR_MACHINE", file.c_str(), 1);
        machine = Json::parse(VkrTest::Machine::example().text());
        save();
    }

    void write(const std::string& text) const { VkrTest::writeFile(file, text); }
    void save() const { write(machine.dump()); }

    /// The value at a JSON pointer into the machine, or into its first controller.
    Json& at(const std::string& pointer) { return machine[Json::json_pointer(pointer)]; }
    Json& inController(const std::string& pointer) { return at("/Controllers/0" + pointer); }

    /// Saves the machine, starts the storage library on it and gives its first controller.
    VorplexArrayController& startStorage() {
        save();
        storage = internalVorplexArrayControllerMRAFactory(logger);
        if (!storage) {
            throw std::runtime_error("no storage library");
        }
        return *storage->getFirstData();
    }

    template <class Action>
    static std::string logOf(Action action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    Logger logger{"test"};
    VkrTest::Sandbox sandbox;
    std::filesystem::path file;
    Json machine;
    std::unique_ptr<InternalVorplexArrayControllerMRA> storage;

private:
    int _files = 0;
};

/// What a status getter delivers.
template <class Record, class T>
std::optional<T> reading(const Record& record, int (Record::*getter)(T&) const) {
    T value{};
    return (record.*getter)(value) == kMRAOk ? std::optional(value) : std::nullopt;
}
