// The objects that providers see through the C interface, each a handle around a plain value.
#pragma once

#include "Arena.h"
#include "CimError.h"
#include "Request.h"
#include "cmpift.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VkrHost {

struct ContextContents {
    NamedValues entries;
    /// Made by prepareAttachThread and not yet used.
    bool attachable = false;
    /// Opened by attachThread and closed by detachThread, which leaves what it holds to the thread's end.
    std::unique_ptr<Arena> attachment;
};

struct EnumerationContents {
    /// An array of instances or of references.
    Value items;
    std::size_t position = 0;
};

struct InstanceState {
    /// One that a request hands over. SFCB's crash in getObjectPath on a client's instance becomes a failure here.
    bool isArgument = false;
    /// After setPropertyFilter, the names that setProperty still takes, as in SFCB 1.3: listed ones and listed keys.
    std::optional<std::vector<std::string>> accepted;
};

struct ResultState {
    bool done = false;
};

struct NoState {};

/// What a kind of handle holds, and its function table. The state is the broker's own: a clone takes it along, but a
/// receiver of the contents never sees it.
template <class Handle, class Held, class Own = NoState>
struct KindOf {
    using Contents = Held;
    using State = Own;
    using Table = decltype(Handle::ft);
};

template <class Handle>
struct Kind;

// clang-format off
template <> struct Kind<CMPIArgs> : KindOf<CMPIArgs, NamedValues> { static Table table(); };
template <> struct Kind<CMPIArray> : KindOf<CMPIArray, Value> { static Table table(); };
template <> struct Kind<CMPIContext> : KindOf<CMPIContext, ContextContents> { static Table table(); };
template <> struct Kind<CMPIDateTime> : KindOf<CMPIDateTime, DateTime> { static Table table(); };
template <> struct Kind<CMPIEnumeration> : KindOf<CMPIEnumeration, EnumerationContents> { static Table table(); };
template <> struct Kind<CMPIInstance> : KindOf<CMPIInstance, Instance, InstanceState> { static Table table(); };
template <> struct Kind<CMPIObjectPath> : KindOf<CMPIObjectPath, ObjectPath> { static Table table(); };
template <> struct Kind<CMPIResult> : KindOf<CMPIResult, Results, ResultState> { static Table table(); };
template <> struct Kind<CMPISelectExp> : KindOf<CMPISelectExp, std::string> { static Table table(); };
template <> struct Kind<CMPIString> : KindOf<CMPIString, std::optional<std::string>> { static Table table(); };
// clang-format on

template <class Handle>
using ContentsOf = typename Kind<Handle>::Contents;

/// The objects of every broker that exist now, on all threads: those of calls, those that attached threads left, and
/// those that last until they are released.
std::size_t liveBrokerObjects() noexcept;

/// Counts itself among the live objects.
class CountedObject : public ArenaObject {
public:
    CountedObject() noexcept;
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;
    ~CountedObject() override;
};

template <class Handle>
struct BrokerObject final : CountedObject {
    explicit BrokerObject(ContentsOf<Handle> held) : contents(std::move(held)) {}

    Handle handle{this, Kind<Handle>::table()};
    ContentsOf<Handle> contents;
    [[no_unique_address]] typename Kind<Handle>::State state{};
};

/// Null unless this broker made the handle, and as this kind.
template <class Handle>
BrokerObject<Handle>* findObject(const Handle* handle) noexcept {
    const bool isOurs = handle != nullptr && handle->ft == Kind<Handle>::table();
    return isOurs ? static_cast<BrokerObject<Handle>*>(handle->hdl) : nullptr;
}

/// Throws CimError where findObject gives null.
template <class Handle>
BrokerObject<Handle>& objectOf(const Handle* handle) {
    if (BrokerObject<Handle>* object = findObject(handle)) {
        return *object;
    }
    throw CimError(CMPI_RC_ERR_INVALID_HANDLE, "an object is NULL or of the wrong kind");
}

template <class Handle>
ContentsOf<Handle>& contentsOf(const Handle* handle) {
    return objectOf(handle).contents;
}

/// A new object in the current arena, which the thread must have.
template <class Handle>
Handle* make(ContentsOf<Handle> contents) {
    auto object = std::make_unique<BrokerObject<Handle>>(std::move(contents));
    Handle* handle = &object->handle;
    Arena::current()->adopt(std::move(object));
    return handle;
}

/// A new object that lives until the provider releases it.
template <class Handle>
Handle* makeLasting(ContentsOf<Handle> contents) {
    return &(new BrokerObject<Handle>(std::move(contents)))->handle;
}

} // namespace VkrHost
