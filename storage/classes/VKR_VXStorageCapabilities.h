// The redundancy that a pool can give with the controller's data drives.
#pragma once

#include "ControllerInstance.h"
#include "VorplexArrayKFTArray.h"

namespace VKR {

class VKR_VXStorageCapabilities final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXStorageCapabilities";

    VKR_VXStorageCapabilities(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                              const VorplexArrayKFTArray& array);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string slotText() const;
    /// The separator and the array ID, if there is one.
    std::string arraySuffix(const char* separator) const { return _arrayId.empty() ? "" : separator + _arrayId; }

    /// Empty for the capabilities of the primordial pool.
    std::string _arrayId;
};

} // namespace VKR
