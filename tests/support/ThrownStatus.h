// For tests of code that fails by throwing a CMPI status.
#pragma once

#include "CmpiStatus.h"

/// The code of the status that the action throws; 0 when it returns.
template <class Action>
int thrownStatus(const Action& action) {
    try {
        action();
        return CMPI_RC_OK;
    } catch (const CmpiWrap::CmpiStatus& status) {
        return status.getRC();
    }
}
