// Machine files for tests. Every record starts out healthy, like its counterpart in the example server, and a test
// names only the fields that matter to it:
//
//     Machine machine = Machine::bare();
//     machine.addController({{"Model", "V9"}}).addEnclosure(1).addDrives(4).addLogicalDrive(0, {0, 1, 2}, {3});
//     machine.controller(1).setDrive(2, {{"Status", 2}, {"TotalPowerOnHours", kAbsent}}).removeDrive(3);
#pragma once

#include "TestValue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace VkrTest {

/// As the value of a field: leave the field out.
inline constexpr std::nullptr_t kAbsent = nullptr;

/// A nested record: {"Physloc", record({{"Kind", 5}, {"Slot", 3}})}.
Value record(Fields fields);

/// A "Paths" field with one working path on each port: {"Paths", pathsOn({"1I", "2I"})}.
Value pathsOn(std::initializer_list<const char*> ports, int box = 1);

/// Edits one controller of a machine, and is valid as long as that. Naming an element that is not there throws.
class ControllerBuilder {
public:
    ControllerBuilder(nlohmann::ordered_json& machine, int number);

    ControllerBuilder set(Fields fields);

    /// With 8 bays, on port 1I; its serial number is "EN<controller>-<box>".
    ControllerBuilder addEnclosure(int box, Fields fields = {});
    ControllerBuilder setEnclosure(int box, Fields fields);
    /// Its drives go with it.
    ControllerBuilder removeEnclosure(int box);

    /// An unassigned drive on port 1I in bay id + 1 of box 1; its serial number is "D<controller>-<id>".
    /// "Box" and the path's box follow an "EnclosureBoxNumber" given here.
    ControllerBuilder addDrive(int id, Fields fields = {});
    /// As addDrive, with the ids that follow the highest so far, or from 0.
    ControllerBuilder addDrives(int count, Fields fields = {});
    ControllerBuilder setDrive(int id, Fields fields);
    /// Logical drives go on naming it.
    ControllerBuilder removeDrive(int id);

    /// RAID 5; its serial number is "LD<controller>-<number>". Unassigned drives among those named become data drives
    /// and spares.
    ControllerBuilder addLogicalDrive(int number, const std::vector<int>& data, const std::vector<int>& spares = {},
                                      Fields fields = {});
    ControllerBuilder setLogicalDrive(int number, Fields fields);
    ControllerBuilder removeLogicalDrive(int number);

    /// The controller's record, for any other edit; include <nlohmann/json.hpp> to use it.
    nlohmann::ordered_json& json() const;

private:
    std::string serialNumber(const char* prefix, int id) const;

    nlohmann::ordered_json* _machine;
    int _number;
};

/// Controllers and management processors are numbered from 1, in the order in which they were added.
class Machine {
public:
    static Machine example();
    /// The example server without its controller and its management processor: both lists are empty.
    static Machine bare();
    /// The example server with other controllers: dual-path drives, 64 to an enclosure, and for each nine of them a
    /// logical drive of eight with a spare.
    static Machine large(int controllers, int drivesEach);
    /// The example server with two controllers whose box numbers, port names and bays are the same. The second cannot
    /// read its serial number, location, model, firmware version or cache. Each has:
    /// - box 1 with the drives 0 to 5, and box 2, which has no firmware version, with the solid-state drive 6;
    /// - no serial number on drive 2 and blank ones on 4 and 5, all three with statistics; two paths to 0, 2 and 6;
    /// - the logical drives 0 and 1, both on the drives 0 to 2, with the spare 3 standing in for the failed drive 1;
    /// - the logical drive 2 on drive 6 alone.
    static Machine awkward();

    Machine(const Machine& other);
    Machine& operator=(const Machine& other);
    ~Machine();

    /// Replaces or removes whole sections: {{"Hypervisor", kAbsent}}, {{"Leds", {}}}.
    Machine& set(Fields sections);
    Machine& setComputerSystem(Fields fields);
    /// Changes the first record of a section that is a list, such as "Leds", "SystemFirmware" or "Hypervisor".
    Machine& setFirst(const std::string& section, Fields fields);
    /// Adds to such a section a record like the example server's.
    Machine& add(const std::string& section, Fields fields = {});

    /// Its "MPUID" is "MP<number>" and its IPv4 address 192.0.2.<100 + number>.
    Machine& addManagementProcessor(Fields fields = {});
    Machine& setManagementProcessor(int number, Fields fields);

    /// Without enclosures or drives, in PCI slot <number>; its serial number is "VX<number>", its cache's "VC<number>".
    ControllerBuilder addController(Fields fields = {});
    ControllerBuilder controller(int number = 1);

    /// The whole file, for any other edit; include <nlohmann/json.hpp> to use it.
    nlohmann::ordered_json& json() { return *_json; }
    std::string text() const;

    /// Replaces the file at once, by renaming a new one over it.
    void save(const std::filesystem::path& file) const;
    /// Rewrites the file itself, as some editors do.
    void saveInPlace(const std::filesystem::path& file) const;
    /// Leaves the file as such an editor would, half way through.
    void saveHalfWritten(const std::filesystem::path& file) const;

private:
    Machine();

    std::unique_ptr<nlohmann::ordered_json> _json;
};

/// These two throw when they cannot do it.
void writeFile(const std::filesystem::path& file, const std::string& text);
std::string readFile(const std::filesystem::path& file);

} // namespace VkrTest
