#include "Settings.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace VKR::Settings {
namespace {

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

template <class T>
std::optional<T> optionalVariable(const char* name) {
    const std::string_view value = variable(name);
    return value.empty() ? std::nullopt : std::optional<T>(value);
}

} // namespace

std::optional<std::filesystem::path> machineFile() {
    return optionalVariable<std::filesystem::path>("VKR_MACHINE");
}

std::filesystem::path stateDirectory() {
    return optionalVariable<std::filesystem::path>("VKR_STATE_DIR").value_or("/var/lib/vkr");
}

std::optional<std::string> hostName() {
    return optionalVariable<std::string>("VKR_HOSTNAME");
}

LogLevel logLevel() {
    const std::string_view level = variable("VKR_LOG_LEVEL");
    if (level == "info") {
        return LogLevel::Info;
    }
    return level == "error" ? LogLevel::Error : LogLevel::Warn;
}

LogTarget logTarget() {
    return variable("VKR_LOG") == "stderr" ? LogTarget::Stderr : LogTarget::Syslog;
}

bool heartbeat() {
    return variable("VKR_HEARTBEAT") == "1";
}

bool testIndications() {
    return variable("VKR_TEST_INDICATIONS") == "1";
}

bool perfmon() {
    return variable("VKR_PERFMON") == "1";
}

bool workerTimer() {
    return variable("VKR_WORKER_TIMER") != "0";
}

std::chrono::milliseconds pollUnit() {
    const std::string_view text = variable("VKR_POLL_UNIT_MS");
    const char* end = text.data() + text.size();
    std::uint32_t milliseconds = 0;
    const bool understood = std::from_chars(text.data(), end, milliseconds).ptr == end && milliseconds > 0;
    return understood ? std::chrono::milliseconds(milliseconds) : std::chrono::seconds(1);
}

} // namespace VKR::Settings
