/*
 * Tells whether a context holds entries; a null handle or a failed count gives false.
 */
#include "CmpiBroker.h"

#include <cmpift.h>

namespace CmpiWrap {

bool CmpiContext::hasEntries() const {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const CMPICount count = _handle ? _handle->ft->getEntryCount(_handle, &status) : 0;
    return status.rc == CMPI_RC_OK && count > 0;
}

} // namespace CmpiWrap
