// The collection of all array systems. Its status, the worst of theirs, is what the computer system is told.
#pragma once

#include "CmpiManagedInstance.h"

#include <vector>

namespace VKR {

class VKR_VXArraySystem;

class VKR_VXStorageSpecificCollection final : public CmpiManagedInstance {
public:
    static constexpr const char* kClassName = "VKR_VXStorageSpecificCollection";

    VKR_VXStorageSpecificCollection(const Logger& logger, const std::string& nameSpace);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// The status pass, which follows those of the array systems. It logs a change and sends no alert.
    void manageDynamic(bool indicationsEnabled, const std::vector<VKR_VXArraySystem*>& arraySystems);

private:
    void logChange(const char* prefix, operationalStatus status) const;

    /// OK, Degraded or Error.
    operationalStatus _status = operationalStatus::OK;
    bool _firstChange = true;
};

} // namespace VKR
