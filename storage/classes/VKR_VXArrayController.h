// A storage controller with its cache and battery, and the home of its change detection.
#pragma once

#include "ChangeDetection.h"
#include "ControllerInstance.h"
#include "Identity.h"

namespace VKR {

class VKR_VXArrayController final : public ControllerInstance {
public:
    static constexpr const char* kClassName = kArrayControllerClassName;

    VKR_VXArrayController(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller), _changeDetection(this->logger(), controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Runs the change detection. When it throws, `changes` and the controller's last lists are as they were.
    void manageDynamic(bool indicationsEnabled, const CmpiContext& context, ControllerChanges& changes) {
        changes = _changeDetection.detect(indicationsEnabled, context);
    }

private:
    ChangeDetection _changeDetection;
};

} // namespace VKR
