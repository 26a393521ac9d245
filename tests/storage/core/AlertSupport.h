// What the tests of the storage alerts share.
#pragma once

#include "HostDriver.h"

#include <string>

namespace VkrTest {

/// One pass of the workers; returns the storage provider's alerts, each of which must name an element that is there.
inline Instances storageAlerts(Host& host) {
    Instances alerts = where(host.work(), "ProviderName", "VKRVorplexArray");
    for (const Instance& alert : alerts) {
        EXPECT_EQ(host.send({"gi", alert["AlertingManagedElement"].text()}).status, 0) << alert;
    }
    return alerts;
}

inline Instances storageAlertsAfter(Host& host, const Machine& machine) {
    host.save(machine);
    return storageAlerts(host);
}

/// Each controller has enclosure 1, the drives 0 and 1, and logical drive 0 on those.
inline Machine smallMachine(std::size_t controllers = 1) {
    Machine machine = Machine::bare();
    for (std::size_t i = 0; i < controllers; ++i) {
        machine.addController().addEnclosure(1).addDrives(2).addLogicalDrive(0, {0, 1});
    }
    return machine;
}

inline std::string controllerPath(const std::string& name) {
    return makePath("root/qnv:VKR_VXArrayController", {{"CreationClassName", "VKR_VXArrayController"}, {"Name", name}});
}

inline std::string processorPath(const std::string& name) {
    return makePath("root/qnv:VKR_VXStorageEnclosureProcessor",
                    {{"CreationClassName", "VKR_VXStorageEnclosureProcessor"}, {"Name", name}});
}

inline std::string devicePath(const std::string& className, const std::string& system, const std::string& id) {
    return makePath("root/qnv:" + className, {{"SystemCreationClassName", "VKR_VXArraySystem"},
                                              {"CreationClassName", className},
                                              {"SystemName", system},
                                              {"DeviceID", id}});
}

inline std::string volumePath(const std::string& system, const std::string& id) {
    return devicePath("VKR_VXStorageVolume", system, id);
}

inline std::string drivePath(const std::string& system, const std::string& id) {
    return devicePath("VKR_VXDiskDrive", system, id);
}

} // namespace VkrTest
