#include "DiskIdentity.h"

#include <cstdint>

DiskIdentity::DiskIdentity(const std::string& serialNumber, int enclosureBoxNumber, int bay) {
    if (serialNumber.find_first_not_of(" \t\n\v\f\r") != std::string::npos) {
        _serialNumber = serialNumber;
    } else {
        _enclosureBoxNumber = enclosureBoxNumber;
        _bay = bay;
    }
}

std::size_t DiskIdentity::hash() const {
    if (hasSerialNumber()) {
        return std::hash<std::string>()(_serialNumber);
    }
    const std::uint64_t box = static_cast<std::uint32_t>(_enclosureBoxNumber);
    return std::hash<std::uint64_t>()(box << 32U | static_cast<std::uint32_t>(_bay));
}
