// Turns plain functions that throw CimError into the entries of a C function table.
#pragma once

#include "BrokerObjects.h"

#include <exception>
#include <type_traits>

namespace VkrHost {

/// Runs a broker call, unless the thread is not attached. Then there is no arena to hold even a message.
template <class Body>
CMPIStatus guarded(const Body& body) noexcept {
    if (!Arena::current()) {
        return {CMPI_RC_ERR_FAILED, nullptr};
    }
    try {
        body();
        return {CMPI_RC_OK, nullptr};
    } catch (const CimError& error) {
        return {error.status(), make<CMPIString>(error.what())};
    } catch (const std::exception& error) {
        return {CMPI_RC_ERR_FAILED, make<CMPIString>(error.what())};
    }
}

/// Hands out the status of a call that failed, and gives what such a call returns.
template <class Result>
Result failure(CMPIStatus outcome, CMPIStatus* status) noexcept {
    if (status) {
        *status = outcome;
    }
    if constexpr (std::is_same_v<Result, CMPIStatus>) {
        return outcome;
    } else if constexpr (std::is_same_v<Result, CMPIData>) {
        const bool missing = outcome.rc == CMPI_RC_ERR_NOT_FOUND || outcome.rc == CMPI_RC_ERR_NO_SUCH_PROPERTY;
        return {CMPI_null, static_cast<CMPIValueState>(CMPI_nullValue | (missing ? CMPI_notFound : CMPI_badValue)), {}};
    } else {
        return {};
    }
}

template <auto Function>
struct Slot;

/// A function with a result gains a last parameter for the status.
template <class Result, class... Parameters, Result (*Function)(Parameters...)>
requires(!std::is_void_v<Result>) struct Slot<Function> {
    static Result call(Parameters... parameters, CMPIStatus* status) noexcept {
        Result result{};
        const CMPIStatus outcome = guarded([&] { result = Function(parameters...); });
        if (outcome.rc != CMPI_RC_OK) {
            return failure<Result>(outcome, status);
        }
        if (status) {
            *status = outcome;
        }
        return result;
    }
};

/// A function without a result returns the status.
template <class... Parameters, void (*Function)(Parameters...)>
struct Slot<Function> {
    static CMPIStatus call(Parameters... parameters) noexcept {
        return guarded([&] { Function(parameters...); });
    }
};

template <auto Function>
inline constexpr auto slot = &Slot<Function>::call;

/// Fills a slot of any signature with a function that answers "not supported".
class Unsupported {
    template <class Result, class... Parameters>
    using Fixed = Result (*)(Parameters...);
    template <class Result, class... Parameters>
    using Variadic = Result (*)(Parameters..., ...);

public:
    template <class Result, class... Parameters>
    constexpr operator Fixed<Result, Parameters...>() const {
        return &refuse<Result, Parameters...>;
    }

    template <class Result, class... Parameters>
    constexpr operator Variadic<Result, Parameters...>() const {
        return &refuseVariadic<Result, Parameters...>;
    }

private:
    static void findStatus(CMPIStatus*& found, CMPIStatus* parameter) { found = parameter; }
    static void findStatus(CMPIStatus*&, const auto&) {}

    template <class Result, class... Parameters>
    static Result refuse(Parameters... parameters) {
        CMPIStatus* status = nullptr;
        (findStatus(status, parameters), ...);
        return failure<Result>({CMPI_RC_ERR_NOT_SUPPORTED, nullptr}, status);
    }

    template <class Result, class... Parameters>
    static Result refuseVariadic(Parameters... parameters, ...) {
        return refuse<Result>(parameters...);
    }
};

inline constexpr Unsupported kUnsupported;

/// The text of a parameter that must not be NULL.
inline std::string_view required(const char* text) {
    if (!text) {
        throw CimError(CMPI_RC_ERR_INVALID_PARAMETER, "a name or text is NULL");
    }
    return text;
}

} // namespace VkrHost
