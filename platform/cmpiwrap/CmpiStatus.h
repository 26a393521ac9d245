// The exception of every failure that has a CMPI return code.
#pragma once

#include <cmpidt.h>

#include <stdexcept>
#include <string>

namespace CmpiWrap {

class CmpiStatus : public std::runtime_error {
public:
    explicit CmpiStatus(CMPIrc rc, const std::string& message = {}) : std::runtime_error(message), _rc(rc) {}

    CMPIrc getRC() const { return _rc; }
    /// What the client is told; may be empty.
    std::string getMsg() const { return what(); }
    /// Code and message, for the log.
    std::string str() const;

private:
    CMPIrc _rc;
};

/// The exception being handled, as a status: anything but a CmpiStatus becomes CMPI_RC_ERR_FAILED with its text.
CmpiStatus currentExceptionStatus();

} // namespace CmpiWrap
