// The base of every storage instance that belongs to one controller.
#pragma once

#include "CmpiManagedInstance.h"
#include "ControllerRef.h"

#include <string>
#include <string_view>

namespace VKR {

/// The failure of a request to an instance whose element has left the last snapshot.
struct ElementGone final : CmpiStatus {
    explicit ElementGone(const char* text) : CmpiStatus(CMPI_RC_ERROR_SYSTEM, text) {}
};

/// Keeps no readings: each request reads the controller's last snapshot, which the provider's mutex guards.
class ControllerInstance : public CmpiManagedInstance {
public:
    int getControllerNumber() const { return _controller.number; }
    bool isOnController(int controllerNumber) const { return _controller.number == controllerNumber; }
    VorplexArrayController& getController() const { return *_controller.hardware; }

protected:
    using Data = VorplexArrayControllerData;

    ControllerInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                       ControllerRef controller);

    const Data& lastData() const { return getController().getLastVXData(); }
    /// The Name of the controller's array system.
    std::string controllerId() const;
    /// The controller number in decimal.
    std::string controllerNumberText() const { return std::to_string(_controller.number); }
    /// The class name, "-" and the text: the form of many an InstanceID and Tag.
    std::string classQualified(const std::string& text) const { return getClassName().str() + '-' + text; }
    /// The controller's serial number, even an empty one; when it cannot be read, as in "VKR_VXDAPort-2".
    std::string serialOrClassName() const;

    /// The path of a port, endpoint or controller in the array system; `keyName` is its fourth key.
    CmpiObjectPath makeComponentPath(const char* keyName, std::string_view value) const;

    /// Logs the text as an error and throws ElementGone with it.
    [[noreturn]] void failAsGone(const char* text) const;

private:
    ControllerRef _controller;
};

} // namespace VKR
