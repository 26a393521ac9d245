// Hands the host's options and defaults to the platform libraries, which read the environment.
#pragma once

#include "CommandLine.h"

#include <string>

namespace VkrHost {

/// Changes the environment, so it may be used only while the process has one thread.
class HostSettings {
public:
    /// Leaves the workers' timers off. Throws std::runtime_error for a setting that is not understood, which the
    /// libraries would silently take for its default.
    explicit HostSettings(const HostOptions& options);

    /// Puts the user's own VKR_WORKER_TIMER back.
    void allowTimers() const;

private:
    std::string _workerTimer;
};

} // namespace VkrHost
