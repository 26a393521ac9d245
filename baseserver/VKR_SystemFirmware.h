// One item of the server's own firmware.
#pragma once

#include "CmpiManagedInstance.h"
#include "SFWMRA.h"

namespace VKR {

class VKR_SystemFirmware final : public CmpiManagedInstance {
public:
    static constexpr const char* kClassName = "VKR_SystemFirmware";

    /// The index counts the library's records from 1.
    VKR_SystemFirmware(const Logger& logger, const std::string& nameSpace, SFWMRADataObject data, int index);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    SFWMRADataObject _data;
    int _index;
};

} // namespace VKR
