// Where the plug-in's alerts meet the object manager. A manager that starts with saved subscriptions activates their
// filters and enables indications one subscription after another, and SFCB deadlocks on a delivery while it does. So
// from an activation until the gate first opens, alerts are held; the gate opens for the first worker run that begins
// once the manager has enabled indications and then said nothing for a while, and that run delivers what is held.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"
#include "ThreadMarks.h"

#include <chrono>
#include <cstddef>
#include <functional>

namespace VKR {

/// Told once whether an alert reached the object manager: at once, or later and on another thread.
using DeliveryOutcome = std::function<void(bool delivered)>;

namespace IndicationGate {

/// The most alerts held at once: enough for the first run on a server with a thousand failed drives. One more is
/// logged and dropped.
inline constexpr std::size_t kMostHeld = 4096;

// What the object manager says. The plug-in has one gate, as it has one broker. Once the gate is open, they change
// nothing: OpenPegasus activates the filter again for each new subscription.

void filterActivated();
void indicationsEnabled();
/// Drops what is held; the next activation holds again.
void indicationsDisabled();
/// The same, after a terminating cleanup: the plug-in may be loaded again by a manager that has enabled nothing yet.
void reset();

/// Whether the gate is open now.
bool isOpen();

/// One worker run, made at its very start on the run's thread. Whether the run may deliver is decided then, once: a
/// run that began while the gate was shut keeps holding what it makes, even after the gate has opened.
class Run {
public:
    Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    bool mayDeliver() const { return _mayDeliver; }
    /// Delivers what is held, if this run may deliver.
    void releaseHeld(const CmpiContext& context) const;

private:
    CmpiWrap::ThreadMarks<Run>::Mark _mark;
    bool _mayDeliver = false;
};

/// Delivers the indication, or holds it: inside a run that may not deliver, or outside runs while the gate holds. A
/// failed delivery is logged.
void deliver(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
             const CmpiInstance& indication, const DeliveryOutcome& outcome = {});

/// Its class and event, for the log.
std::string describe(const CmpiInstance& indication);

/// Delivers at once, on this thread, and says whether that succeeded. A failure is logged.
bool deliverNow(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
                const CmpiInstance& indication);

} // namespace IndicationGate
} // namespace VKR
