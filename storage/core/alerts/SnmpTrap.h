// The SNMP trap that a storage alert carries, and the form of the senders' tables of MIB variables.
#pragma once

#include "AlertSender.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace VKR {

/// What follows a variable's column in its OID: the controller's index alone, or the element's after it.
enum class MibIndex { Element, Controller };

/// One variable of a trap. Its value is a member of the sender's `Values`.
template <class Values>
struct MibVariable {
    const char* name;
    /// Below our enterprise OID.
    const char* column;
    /// Null leaves the variable out of the trap.
    CmpiData (*read)(const Values&);
    MibIndex index = MibIndex::Element;
};

/// Reads a member for a MibVariable: a text, a number, or an optional number.
template <auto Member, class Values>
CmpiData field(const Values& values) {
    const auto& value = values.*Member;
    if constexpr (requires { value.has_value(); }) {
        return value ? CmpiData(*value) : CmpiData();
    } else {
        return value;
    }
}

class SnmpTrap {
public:
    struct Header {
        std::int32_t number;
        TrapFlags flags;
        std::int32_t controllerIndex;
        std::int32_t elementIndex = 0;
    };

    template <class Values>
    SnmpTrap(const Header& header, std::span<const MibVariable<std::type_identity_t<Values>>> variables,
             const Values& values)
        : _header(header) {
        for (const MibVariable<Values>& variable : variables) {
            _variables.push_back({variable.name, makeOid(variable.column, variable.index), variable.read(values)});
        }
    }

    /// Adds TrapID, zbtHoTrapFlags, sysName, the variables and IndicationOIDs.
    void addTo(CmpiInstance& indication) const;

private:
    struct Variable {
        const char* name;
        std::string oid;
        CmpiData value;
    };

    std::string makeOid(const char* column, MibIndex index) const;

    Header _header;
    std::vector<Variable> _variables;
};

} // namespace VKR
