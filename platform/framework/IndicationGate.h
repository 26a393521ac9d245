// Where the plug-in's alerts meet the object manager. An object manager that starts with a saved subscription
// activates the filter first and enables indications later, and refuses deliveries in between; so alerts are held in
// that window and go out with the next worker run after it.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"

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
/// How long a terminating cleanup waits for a delivery.
inline constexpr std::chrono::milliseconds kStopWait{1000};

// What the object manager says. The plug-in has one gate, as it has one broker.

void filterActivated();
/// Holds alerts still, until the next worker run opens the gate: SFCB enables indications while it restores its
/// subscriptions, deadlocks on a delivery then, and a run may be under way.
void indicationsEnabled();
/// Drops what is held.
void indicationsDisabled();
/// Drops what is held, and waits for the next activation. Comes after a terminating cleanup, since the plug-in may
/// be loaded again by an object manager that has enabled nothing yet.
void reset();

/// Delivers the indication, or holds it between activation and enabling. A failed delivery is logged.
void deliver(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
             const CmpiInstance& indication, const DeliveryOutcome& outcome = {});
/// Each worker run begins with this, before anything that takes time: a run that begins after indications were
/// enabled may deliver, while one that was under way then keeps holding what it makes.
void beginRun();
/// Delivers what is held, once a run has begun after indications were enabled.
void releaseHeld(const CmpiContext& context);

/// For a terminating cleanup. A stopping object manager hands it a context without entries, with which SFCB's broker
/// crashes, and may never answer a delivery: so this delivers only with a context that has entries, and waits for it
/// kStopWait at most.
void deliverAtStop(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
                   const CmpiInstance& indication);

} // namespace IndicationGate
} // namespace VKR
