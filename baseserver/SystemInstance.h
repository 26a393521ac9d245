// The base of the classes that answer from the computer-system data as it was read at creation.
#pragma once

#include "CmpiManagedInstance.h"
#include "ComputerSystemMRA.h"
#include "Properties.h"

#include <cstdint>
#include <utility>

namespace VKR {

/// The values of CIM's OSType that a server of ours can have.
enum class OSType : std::uint16_t { Unknown = 0, Linux = 36, VirtualMachine = 39 };

class SystemInstance : public CmpiManagedInstance {
protected:
    using Data = ComputerSystemMRADataObject;

    SystemInstance(const Logger& logger, const std::string& nameSpace, const char* className, Data data)
        : CmpiManagedInstance(logger, nameSpace, className), _data(std::move(data)) {}

    const Data& data() const { return _data; }

    OSType osType() const {
        switch (readOr(_data, &Data::getOSType)) {
        case operatingSystemEnum::Hypervisor:
            return OSType::VirtualMachine;
        case operatingSystemEnum::Linux:
            return OSType::Linux;
        }
        return OSType::Unknown;
    }

private:
    Data _data;
};

} // namespace VKR
