// The platform's settings, read from the environment under any object manager. docs/host.md lists them.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace VKR {

enum class LogLevel { Info, Warn, Error };
enum class LogTarget { Syslog, Stderr };

/// A variable that is unset, empty or not understood gives the default.
namespace Settings {

/// VKR_MACHINE; nothing stands for the example server.
std::optional<std::filesystem::path> machineFile();
/// VKR_STATE_DIR. It need not exist yet.
std::filesystem::path stateDirectory();
/// VKR_RUNTIME_DIR, for what lasts no longer than the system's run. It need not exist yet.
std::filesystem::path runtimeDirectory();
/// VKR_HOSTNAME; nothing stands for the system's.
std::optional<std::string> hostName();

LogLevel logLevel();
LogTarget logTarget();

bool heartbeat();
bool testIndications();
bool perfmon();

/// Whether the workers run by themselves.
bool workerTimer();
/// The length of one unit of a poll interval and its stagger: VKR_POLL_UNIT_MS, or a second when that is refused.
std::chrono::milliseconds pollUnit();
/// Why VKR_POLL_UNIT_MS is refused, if it is: it must be a number of milliseconds from 1 to 4294967295.
std::optional<std::string> pollUnitProblem();

/// How many poll units the object manager must have been quiet, with no activation and no enabling, before a provider
/// delivers the alerts that it holds since a subscription.
inline constexpr int kQuietUnits = 2;

} // namespace Settings
} // namespace VKR
