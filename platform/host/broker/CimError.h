// The failure of a request or of a broker call.
#pragma once

#include "cmpidt.h"

#include <stdexcept>
#include <string>

namespace VkrHost {

class CimError : public std::runtime_error {
public:
    CimError(CMPIrc status, const std::string& message) : std::runtime_error(message), _status(status) {}

    CMPIrc status() const noexcept { return _status; }

private:
    CMPIrc _status;
};

/// Text that cannot be understood: a path, a value or a command.
class SyntaxError : public CimError {
public:
    explicit SyntaxError(const std::string& message) : CimError(CMPI_RC_ERR_INVALID_PARAMETER, message) {}
};

} // namespace VkrHost
