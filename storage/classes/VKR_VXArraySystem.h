// A controller with everything behind it, and the one status of it all.
#pragma once

#include "ControllerInstance.h"
#include "Identify.h"
#include "Identity.h"

namespace VKR {

/// A status and the text that names its cause.
struct ArrayStatus {
    operationalStatus code = operationalStatus::OK;
    const char* text = "Array is operating properly";
};

class VKR_VXArraySystem final : public ControllerInstance {
public:
    static constexpr const char* kClassName = kArraySystemClassName;

    VKR_VXArraySystem(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// As manageDynamic left it; OK before the first pass.
    operationalStatus getStatus() const { return _status.code; }
    /// Rolls the last snapshot of the controller, its logical drives, enclosures and drives up into the status.
    void manageDynamic(bool indicationsEnabled);
    /// "Identify" lights all drives of the controller.
    IdentifyResult invokeMethod(const CmpiName& method, const CmpiArgs& args) const;

private:
    ArrayStatus _status;
};

} // namespace VKR
