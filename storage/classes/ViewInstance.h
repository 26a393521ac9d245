// The bases of the views: compact instances with ready-made texts, for the hypervisor's own health display.
#pragma once

#include "ControllerInstance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VKR {

inline constexpr const char* kViewNameSpace = "root/cimv2";

/// Unlike the other storage classes, a view reads the controller's fresh data at each request.
class ViewInstance : public ControllerInstance {
protected:
    using ControllerInstance::ControllerInstance;

    /// What the views call the controller: "QNVX1".
    static std::string controllerLabel(int controllerNumber);
    std::string controllerLabel() const { return controllerLabel(getControllerNumber()); }

    /// The path of a device of the computer system.
    CmpiObjectPath makeDevicePath(std::string_view deviceId) const;
    /// Logs the class name, "::" and the operation.
    void trace(const char* operation) const;
};

/// The view of whatever stands at one position in the controller's list of drives or of logical drives.
class ElementView : public ViewInstance {
public:
    CmpiObjectPath getPath() const final;

protected:
    ElementView(const Logger& logger, const std::string& nameSpace, const char* className, ControllerRef controller,
                unsigned index, std::string deviceId);

    /// Nothing past the end of the list.
    template <class Element>
    static std::optional<Element> elementAt(const ElementList<Element>& elements, unsigned index) {
        return index < elements.size() ? std::optional(elements[index]) : std::nullopt;
    }

    /// Whole gigabytes of 2^30 bytes: "300GB".
    static std::string capacityText(std::uint64_t totalBlocks, std::uint32_t blockSize);

    unsigned index() const { return _index; }
    /// The kind of element, its number from 1 and the controller: "Disk 3 on QNVX1".
    std::string caption(const char* kind) const;

private:
    unsigned _index;
    std::string _deviceId;
};

} // namespace VKR
