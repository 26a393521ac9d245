// A CIM operation and where its results go, the same for a client's request and a provider's up-call.
#pragma once

#include "CimTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VkrHost {

enum class Operation {
    EnumerateInstances,
    EnumerateInstanceNames,
    GetInstance,
    ModifyInstance,
    Associators,
    AssociatorNames,
    References,
    ReferenceNames,
    InvokeMethod,
};

inline bool isAssociationRequest(Operation operation) {
    return operation == Operation::Associators || operation == Operation::AssociatorNames ||
           operation == Operation::References || operation == Operation::ReferenceNames;
}

/// For the two reference operations, resultClass names the association.
struct AssociationFilter {
    std::optional<std::string> assocClass;
    std::optional<std::string> resultClass;
    std::optional<std::string> role;
    std::optional<std::string> resultRole;
};

/// Nothing stands for all properties, an empty list for none.
using PropertyList = std::optional<std::vector<std::string>>;

struct Request {
    Operation operation{};
    ObjectPath path;
    PropertyList properties;
    AssociationFilter filter;
    std::string method;
    /// The method's arguments, or the properties to modify.
    NamedValues values;
};

/// Results arrive one by one, so that a large answer is never held whole. A provider that returns a kind of result
/// for which there is no receiver is refused; only output arguments are dropped in silence.
struct Results {
    std::function<void(const Instance&)> onInstance;
    std::function<void(const ObjectPath&)> onPath;
    std::function<void(const Value&)> onReturn;
    std::function<void(const NamedValues&)> onOutputArguments;
};

} // namespace VkrHost
