// What lets a provider's own, long-lived thread use the broker.
#pragma once

#include "CmpiBroker.h"

#include <functional>

namespace CmpiWrap {

/// The thread is attached anew for each round of work, which makes OpenPegasus free what the round made, and a broker
/// with a memory table frees it at the round's end. SFCB 1.3 does neither before the thread ends, so what the wrapper
/// makes it also releases itself.
class CmpiThreadContext {
public:
    /// To be made inside a call from the object manager. All else, destruction too, belongs on the new thread.
    CmpiThreadContext(const CmpiBroker& broker, const CmpiContext& context);
    CmpiThreadContext(const CmpiThreadContext&) = delete;
    CmpiThreadContext& operator=(const CmpiThreadContext&) = delete;
    ~CmpiThreadContext();

    /// Runs one round. After an exception, the work's or the broker's, the next round can still be run.
    void runAttached(const std::function<void(const CmpiContext&)>& work);

    /// From a terminating cleanup on, the up-calls of every round of each context that exists fail at once: a
    /// stopping manager may never answer them, and would tear the broker down under a thread that waits for one.
    /// Contexts made later, by a provider that is initialised again, are not refused.
    static void refuseUpCalls() noexcept;
    /// Throws for an up-call from a round of a refused context. Every up-call of the wrapper asks this first.
    static void checkUpCall();

private:
    void attach();
    void endRound(const CMPIGcStat* mark) noexcept;

    const CMPIBroker* _broker;
    const CMPIContext* _context;
    bool _attached = false;
    /// Guarded by the registry of contexts.
    bool _refused = false;
};

} // namespace CmpiWrap
