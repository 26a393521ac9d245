// The storage data-access library: the server's controllers.
#pragma once

#include "VorplexArrayController.h"

#include <memory>

class Logger;

/// Owns the controllers, whose set and order never change. Thread-safe.
class InternalVorplexArrayControllerMRA {
public:
    /// See holdReadings. It must not outlive the object that it came from.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(InternalVorplexArrayControllerMRA& owner) : _owner(owner) { _owner.beginHold(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { _owner.endHold(); }

    private:
        InternalVorplexArrayControllerMRA& _owner;
    };

    virtual ~InternalVorplexArrayControllerMRA() = default;

    /// Null at the end.
    virtual VorplexArrayController* getFirstData() = 0;
    virtual VorplexArrayController* getNextData(const VorplexArrayController* controller) = 0;

    /// Looks at the hardware once; while the result lives, all counters and fresh data of all controllers show that
    /// moment, in whatever order they are read. What changes meanwhile moves the counters afterwards. Holds may nest.
    ///
    /// Take one around the whole start-up creation and one around each worker pass. Without it the lists may be of
    /// different moments, a drive that moves may be seen on two controllers, and a count that is consumed after its
    /// data was read may swallow a change.
    Hold holdReadings() { return Hold(*this); }

private:
    virtual void beginHold() = 0;
    virtual void endHold() noexcept = 0;
};

std::unique_ptr<InternalVorplexArrayControllerMRA> internalVorplexArrayControllerMRAFactory(const Logger& logger);
