// Brings up the other plug-ins. Each watches hardware that feeds the computer system's status, but an object manager
// loads a plug-in only when something asks it for one of its classes. Only the base server asks: the other two need
// nothing from anyone, and every up-call is one more that a stop of the manager can fall into, which neither manager
// survives.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"

#include <string>
#include <vector>

namespace VKR {

class PeerProviders {
public:
    /// Its own auto-start class is left out, and for a plug-in that posts its status all are.
    PeerProviders(Logger logger, const CmpiName& ownAutoStartClass);

    /// A manager that starts with a saved subscription loads the plug-ins before it takes connections, so the first
    /// runs may fail to reach a peer; only the failure of this run in a row is a warning.
    static constexpr int kFailuresBeforeWarning = 3;

    /// Asks the broker for each other plug-in's auto-start instances, which loads it and so starts its worker, until
    /// that has succeeded once. A failure is logged. For an attached thread of the provider's own, never inside a
    /// factory or a request, where the manager may hold what the up-call needs.
    void load(const CmpiContext& context) noexcept;

private:
    struct Pending {
        const char* className;
        int failures = 0;
    };

    Logger _logger;
    std::vector<Pending> _pending;
};

} // namespace VKR
