// What the tests of instance creation and of the worker share: a machine with two like controllers, and short names.
#pragma once

#include "HostDriver.h"

#include <regex>
#include <set>
#include <string>

namespace VkrTest {

inline constexpr const char* kExtentVolume = "VKR_VXStorageExtentStorageVolume";
inline constexpr const char* kPoolExtent = "VKR_VXStoragePoolStorageExtent";
inline constexpr const char* kRedundancySet = "VKR_VXStorageRedundancySet";
inline constexpr const char* kSetExtent = "VKR_VXStorageRedundancySetStorageExtent";
inline constexpr const char* kSpareSet = "VKR_VXSpareExtentStorageRedundancySet";
inline constexpr const char* kSpareExtent = "VKR_VXSpareExtentStorageExtent";

enum DriveConfiguration { kUnassigned = 1, kData = 2, kSpare = 3 };

using Names = std::multiset<std::string>;

/// Each has box 1 with drives 0 to 4, of which 4 has no serial number, and logical drive 0 on drives 0 and 1.
inline Machine twinControllers() {
    Machine machine = Machine::bare();
    for (int i = 0; i < 2; ++i) {
        machine.addController()
            .addEnclosure(1)
            .addDrives(4)
            .addDrive(4, {{"SerialNumber", ""}})
            .addLogicalDrive(0, {0, 1});
    }
    return machine;
}

/// A "Replacements" field.
inline Value standsIn(int spare, int replaced) {
    return std::vector{record({{"Spare", spare}, {"Replaced", replaced}})};
}

/// "D1-0" or "LD2-1" for what is named after a serial number, "D1-0:1" for a target, "pool1", or the system and the
/// last key: "VX1/1:5".
inline std::string shortName(const std::string& path) {
    static const std::regex serialNumber(R"(L?D\d-\d+(:\d+)?)");
    static const std::regex pool(R"(StoragePool-(\d))");
    static const std::regex inSystem(R"re(SystemName="(\w+)",\w+="(.*)")re");
    std::smatch match;
    if (std::regex_search(path, match, serialNumber)) {
        return match.str();
    }
    if (std::regex_search(path, match, pool)) {
        return "pool" + match.str(1);
    }
    return std::regex_search(path, match, inSystem) ? match.str(1) + '/' + match.str(2) : path;
}

/// The short name of each instance; for an association, those of its ends in key order, joined by blanks.
inline Names namesOf(Host& host, const std::string& className) {
    Names names;
    for (const Instance& instance : host.ei(className)) {
        std::string ends;
        for (const Property& property : instance.properties) {
            if (property.type == "ref") {
                ends += (ends.empty() ? "" : " ") + shortName(property.value.text());
            }
        }
        names.insert(ends.empty() ? shortName(instance.path) : ends);
    }
    return names;
}

} // namespace VkrTest
