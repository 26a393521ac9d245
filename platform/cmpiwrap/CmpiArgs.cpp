/*
 * Stores a call's arguments by name and drops null ones on the way in, so a lookup that succeeds
 * never gives a null.
 */
#include "CmpiArgs.h"

#include "CmpiStatus.h"

#include <utility>

namespace CmpiWrap {

void CmpiArgs::addArg(CmpiName name, CmpiData value) {
    if (!value.isNull()) {
        _arguments.set(std::move(name), std::move(value));
    }
}

const CmpiData& CmpiArgs::getArg(const CmpiName& name) const {
    const CmpiData* value = _arguments.find(name);
    if (!value) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "no argument " + name.str());
    }
    return *value;
}

} // namespace CmpiWrap
