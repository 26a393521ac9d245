/*
 * Puts failures into a form that can be logged or returned.
 */
#include "CmpiStatus.h"

namespace CmpiWrap {

std::string CmpiStatus::str() const {
    const std::string code = "CMPI status " + std::to_string(_rc);
    const std::string message = getMsg();
    return message.empty() ? code : code + ": " + message;
}

CmpiStatus currentExceptionStatus() {
    try {
        // Rethrows to learn the exception's type; with none being handled, this would terminate
        // the program.
        throw;
    } catch (const CmpiStatus& status) {
        return status;
    } catch (const std::exception& error) {
        return CmpiStatus(CMPI_RC_ERR_FAILED, error.what());
    } catch (...) {
        return CmpiStatus(CMPI_RC_ERR_FAILED, "unknown exception");
    }
}

} // namespace CmpiWrap
