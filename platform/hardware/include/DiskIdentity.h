// What makes two records of one controller the same drive.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

/// The serial number as read or, when that is empty or white space only, the enclosure box number and the bay.
class DiskIdentity {
public:
    DiskIdentity(const std::string& serialNumber, int enclosureBoxNumber, int bay);

    bool hasSerialNumber() const { return !_serialNumber.empty(); }
    std::size_t hash() const;

    bool operator==(const DiskIdentity&) const = default;

private:
    std::string _serialNumber;
    int _enclosureBoxNumber = 0;
    int _bay = 0;
};

template <>
struct std::hash<DiskIdentity> {
    std::size_t operator()(const DiskIdentity& identity) const { return identity.hash(); }
};
