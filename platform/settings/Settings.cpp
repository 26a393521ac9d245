/*
 * Reads the process environment afresh on each call and turns its text into typed settings; no
 * value is kept between calls. The lookups share one helper that treats unset and empty alike, so
 * a blank variable falls back to the default. Names and switches are compared exactly, case
 * included. Only the poll unit is parsed as a number, and one parser serves both its value and the
 * message about it, so the two cannot disagree.
 */
#include "Settings.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace VKR::Settings {
namespace {

// The view points into the environment's own storage, so use or copy it before anything changes
// the variable. A null from getenv must not reach string_view, which cannot be built from one.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An owning T, such as a string or a path, copies the text and so outlives a change of the
// environment.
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

std::filesystem::path runtimeDirectory() {
    return optionalVariable<std::filesystem::path>("VKR_RUNTIME_DIR").value_or("/run/vkr");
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

// On unless the value is exactly "0", the reverse of the other switches: "false" leaves it on.
bool workerTimer() {
    return variable("VKR_WORKER_TIMER") != "0";
}

namespace {

constexpr const char* kPollUnit = "VKR_POLL_UNIT_MS";

/// Nothing for a text that is not a whole number of milliseconds, at least one.
std::optional<std::uint32_t> parsedPollUnit(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t milliseconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, milliseconds);
    // "250" passes; "250ms" stops before the end, "-5" has no digits to start with, and 4294967296
    // overflows.
    if (error != std::errc() || stop != end || milliseconds == 0) {
        return std::nullopt;
    }
    return milliseconds;
}

} // namespace

std::chrono::milliseconds pollUnit() {
    const std::string_view text = variable(kPollUnit);
    const std::optional<std::uint32_t> milliseconds = parsedPollUnit(text);
    return milliseconds ? std::chrono::milliseconds(*milliseconds) : std::chrono::seconds(1);
}

std::optional<std::string> pollUnitProblem() {
    const std::string_view text = variable(kPollUnit);
    // Empty counts as unset, which is no mistake, although the parser refuses it too.
    if (text.empty() || parsedPollUnit(text)) {
        return std::nullopt;
    }
    return std::string(kPollUnit) + " is '" + std::string(text) + "', but must be a number from 1 to 4294967295";
}

} // namespace VKR::Settings
