/*
 * Writes a trap into an indication as properties, together with a list of the matching OIDs.
 */
#include "SnmpTrap.h"

#include "VKRUtil.h"

namespace VKR {

void SnmpTrap::addTo(CmpiInstance& indication) const {
    indication.addProperty("TrapID", _header.number);
    indication.addProperty("zbtHoTrapFlags", _header.flags);
    indication.addProperty("sysName", VKRUtil::getHostName());

    std::vector<std::string> oids;
    for (const Variable& variable : _variables) {
        // The property is left out, but kNoOid holds its place, so later OIDs keep their
        // positions.
        if (variable.value.isNull()) {
            oids.emplace_back(kNoOid);
        } else {
            indication.addProperty(variable.name, variable.value);
            oids.push_back(variable.oid);
        }
    }
    addTrapOids(indication, _header.number, oids);
}

std::string SnmpTrap::makeOid(const char* column, MibIndex index) const {
    std::string oid = std::string(kEnterpriseOid) + '.' + column + '.' + std::to_string(_header.controllerIndex);
    // Column 3.2.5.1.1.3 on controller 1, element 4 ends in ".3.2.5.1.1.3.1.4"; with
    // MibIndex::Controller it ends in ".3.2.5.1.1.3.1".
    if (index == MibIndex::Element) {
        oid += '.' + std::to_string(_header.elementIndex);
    }
    return oid;
}

} // namespace VKR
