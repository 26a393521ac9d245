/*
 * Settles the host's settings in the environment: a command-line option wins over a variable that
 * is already set, and a default fills what is left. The constructor first keeps the user's
 * VKR_WORKER_TIMER, then fills in the variables, checks them and last turns the timer off.
 * allowTimers() later undoes that last step from the kept value.
 */
#include "HostSettings.h"

#include "Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace VkrHost {
namespace {

constexpr const char* kWorkerTimer = "VKR_WORKER_TIMER";
constexpr const char* kSwitches[] = {"VKR_HEARTBEAT", "VKR_TEST_INDICATIONS", "VKR_PERFMON", kWorkerTimer};

/// An empty variable counts as unset.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void setVariable(const char* name, const std::string& value) {
    if (setenv(name, value.c_str(), 1) != 0) {
        throw std::system_error(errno, std::generic_category(), name);
    }
}

[[noreturn]] void refuse(const char* name, const std::string& expected) {
    throw std::runtime_error(std::string(name) + " is '" + variable(name) + "', but must be " + expected);
}

void requireOneOf(const char* name, std::initializer_list<std::string_view> choices) {
    const std::string value = variable(name);
    if (value.empty() || std::ranges::find(choices, value) != choices.end()) {
        return;
    }
    std::string expected;
    for (const std::string_view choice : choices) {
        // Builds the text for the message: the choices "0" and "1" become "0 or 1".
        expected.append(expected.empty() ? "" : " or ").append(choice);
    }
    refuse(name, expected);
}

/// Empty for a user without a home, who gets the platform's default.
std::filesystem::path userStateDirectory() {
    // A relative path would depend on the working directory, so it is passed over in favour of the
    // home directory.
    if (const std::filesystem::path state = variable("XDG_STATE_HOME"); state.is_absolute()) {
        return state / "vkr";
    }
    std::filesystem::path home = variable("HOME");
    if (home.empty()) {
        // The result is null when the user has no entry, for example under an arbitrary user
        // number in a container.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "";
    }
    return home.empty() ? home : home / ".local/state/vkr";
}

/// Where the statuses go when nothing names a place: the user's runtime directory, unless a state directory was
/// named, whose session must not mix with another's.
std::filesystem::path userRuntimeDirectory(bool stateDirectoryNamed) {
    const std::filesystem::path runtime = variable("XDG_RUNTIME_DIR");
    if (stateDirectoryNamed || !runtime.is_absolute()) {
        // The constructor has settled VKR_STATE_DIR by now, so this is the named directory or the
        // default one.
        return variable("VKR_STATE_DIR");
    }
    return runtime / "vkr";
}

} // namespace

HostSettings::HostSettings(const HostOptions& options) : _workerTimer(variable(kWorkerTimer)) {
    if (options.machineFile) {
        setVariable("VKR_MACHINE", *options.machineFile);
    }
    // Has to be worked out before the default is stored below, which would then look like a
    // directory that the user had named.
    const bool stateDirectoryNamed = options.stateDirectory || !variable("VKR_STATE_DIR").empty();
    if (options.stateDirectory) {
        setVariable("VKR_STATE_DIR", *options.stateDirectory);
    } else if (!stateDirectoryNamed) {
        setVariable("VKR_STATE_DIR", userStateDirectory());
    }
    if (options.runtimeDirectory) {
        setVariable("VKR_RUNTIME_DIR", *options.runtimeDirectory);
    } else if (variable("VKR_RUNTIME_DIR").empty()) {
        setVariable("VKR_RUNTIME_DIR", userRuntimeDirectory(stateDirectoryNamed));
    }
    // This replaces a VKR_LOG_LEVEL that is already set, as the option is the more specific wish.
    if (options.verbose) {
        setVariable("VKR_LOG_LEVEL", "info");
    }
    if (variable("VKR_LOG").empty()) {
        setVariable("VKR_LOG", "stderr");
    }

    requireOneOf("VKR_LOG_LEVEL", {"info", "warn", "error"});
    requireOneOf("VKR_LOG", {"syslog", "stderr"});
    for (const char* name : kSwitches) {
        requireOneOf(name, {"0", "1"});
    }
    if (const std::optional<std::string> problem = VKR::Settings::pollUnitProblem()) {
        throw std::runtime_error(*problem);
    }

    // Follows the checks, so that they judge the user's own value and not this one.
    setVariable(kWorkerTimer, "0");
}

void HostSettings::allowTimers() const {
    // A user's "0" keeps the timers off even now; only an unset variable turns into "1".
    setVariable(kWorkerTimer, _workerTimer.empty() ? "1" : _workerTimer);
}

} // namespace VkrHost
