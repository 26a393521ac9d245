// The SNMP trap that a storage alert carries, and the form of the senders' tables of MIB variables.
#pragma once

#include "AlertSender.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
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
    /// An optional without a value is left out of the trap.
    std::variant<std::string Values::*, std::int32_t Values::*, std::optional<std::int32_t> Values::*> value;
    MibIndex index = MibIndex::Element;
};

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
            CmpiData value = std::visit([&](auto member) { return toData(values.*member); }, variable.value);
            _variables.push_back({variable.name, makeOid(variable.column, variable.index), std::move(value)});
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

    static CmpiData toData(const std::string& text) { return text; }
    static CmpiData toData(std::optional<std::int32_t> number) { return number ? CmpiData(*number) : CmpiData(); }
    std::string makeOid(const char* column, MibIndex index) const;

    Header _header;
    std::vector<Variable> _variables;
};

} // namespace VKR
