// The CMPIBroker that a provider is given. It is as strict as the strictest object manager; docs/host.md says how.
#pragma once

#include "BrokerObjects.h"
#include "Request.h"
#include "cmpift.h"

#include <chrono>
#include <string>
#include <string_view>

namespace VkrHost {

/// The object manager behind a broker. It is called on any thread and fails by throwing CimError.
class UpCalls {
public:
    virtual ~UpCalls() = default;

    virtual void request(const Request& request, const Results& results) = 0;
    virtual void deliverIndication(std::string_view nameSpace, const Instance& indication) = 0;
    virtual bool classPathIsA(const ObjectPath& path, std::string_view className) = 0;
};

/// What a broker's handle leads to; it lives as long as the process.
struct LastingBroker;

/// A stopping object manager answers no up-call, and tears the broker down once the provider's cleanup has returned.
/// The provider must by then have no thread inside an up-call, nor start one.
class Broker {
public:
    explicit Broker(UpCalls& upCalls, std::string providerName = "the provider");
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;
    /// Stops it, if that has not been done: a provider keeps the handle, and its threads may go on calling through it.
    ~Broker();

    const CMPIBroker* handle() const;

    /// From now on every up-call and delivery fails at once, and so does classPathIsA, which needs the class
    /// repository.
    void stop() noexcept;
    /// After the provider's terminating cleanup has returned: a call still under way at the deadline ends the host,
    /// with a message on standard error, and so does any later one. The handle stays valid for the rest of the
    /// process, so that nothing reads freed memory before that.
    void tearDown(std::chrono::steady_clock::time_point deadline) noexcept;

private:
    LastingBroker& _lasting;
};

/// The span of one call into a provider. While it lasts the thread is attached, and make<CMPIObjectPath>(path) and its
/// like give the call's arguments; at its end they are freed, with all that the provider made.
class Call {
public:
    enum class Entries { OfARequest, None };

    /// A request's context has the entries that every object manager gives; that of a terminating cleanup has none.
    explicit Call(Entries entries = Entries::OfARequest);

    const CMPIContext* context() const { return _context; }

    /// A status's message is an object of the call, which must still last.
    static std::string messageOf(const CMPIStatus& status);
    /// Throws CimError for a status that is not OK.
    static void check(const CMPIStatus& status);

private:
    Arena _arena;
    const CMPIContext* _context;
};

} // namespace VkrHost
