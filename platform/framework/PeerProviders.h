// Brings up the other two plug-ins. Each watches hardware that feeds the computer system's status, but an object
// manager loads a plug-in only when something asks it for one of its classes.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"

#include <set>
#include <string>
#include <vector>

namespace VKR {

class PeerProviders {
public:
    /// Its own auto-start class is left out.
    PeerProviders(Logger logger, const CmpiName& ownAutoStartClass);

    /// Asks the broker for each other plug-in's auto-start instances, which loads it and so starts its worker, until
    /// that has succeeded once. A failure is logged. For an attached thread of the provider's own, never inside a
    /// factory or a request, where the manager may hold what the up-call needs.
    void load(const CmpiContext& context) noexcept;

private:
    Logger _logger;
    std::vector<const char*> _pending;
    std::set<std::string> _warned;
};

} // namespace VKR
