/*
 * Builds machine descriptions for tests as JSON, by copying records of an example server and
 * changing some of their fields. A Machine owns its document; a ControllerBuilder holds only a
 * pointer to that document and a number, and looks its controller up again at each call. New
 * elements start as an example record, then take defaults that tell them apart, then the caller's
 * fields, so the caller has the last word. Drives should be added before the logical drives that
 * name them, because adding a logical drive is what marks its drives as used. One of the save
 * methods then writes the document to a file.
 */
#include "MachineBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace VkrTest {
namespace {

using Json = nlohmann::ordered_json;

// Values of a drive's "Configuration" field. None of them is 0, which is what assign() reads from
// a drive that lacks the field, so such a drive does not count as unassigned.
enum Configuration { Unassigned = 1, Data = 2, Spare = 3 };
constexpr int kPathWorking = 2;
constexpr int kPciSlot = 5;

/// One of a controller's lists, and the field by which tests name its records.
struct List {
    const char* name;
    const char* key;
};

constexpr List kEnclosures{"Enclosures", "EnclosureBoxNumber"};
constexpr List kDrives{"PhysicalDisks", "Id"};
constexpr List kLogicalDrives{"LogicalDisks", "LogicalVolumeNumber"};

// Parsed on first use and then shared. It is const, and the builders work on copies, so one test's
// edits cannot reach another's machine.
const Json& exampleServer() {
    static const Json example = Json::parse(readFile(VKR_EXAMPLE_SERVER));
    return example;
}

// The first record of a section serves as the pattern; at() throws if the section or the record is
// not there.
const Json& exampleOf(const std::string& section) {
    return exampleServer().at(section).at(0);
}

// Patterns for a controller's elements come from the example's first controller.
const Json& exampleOf(List list, std::size_t index = 0) {
    return exampleOf("Controllers").at(list.name).at(index);
}

// Fields are applied in order, so a later one of the same name wins. A nested value is replaced
// whole, not merged. Removing a field that is not there does nothing.
void change(Json& record, Fields fields) {
    for (const auto& [name, value] : fields) {
        if (value == kAbsent) {
            record.erase(name);
        } else {
            record[name] = value.toJson();
        }
    }
}

// The record is taken by value, which leaves the example untouched. Since fields come after
// defaults, addDrive(3, {{"Bay", 9}}) ends up in bay 9 rather than 4, and kAbsent can remove a
// default.
Json changed(Json record, Fields defaults, Fields fields) {
    change(record, defaults);
    change(record, fields);
    return record;
}

// Gives the first record with this id, or the end of the list. A record without the key field
// counts as 0.
Json::iterator find(Json& controller, List list, int id) {
    Json& records = controller.at(list.name);
    return std::find_if(records.begin(), records.end(),
                        [&](const Json& record) { return record.value(list.key, 0) == id; });
}

// For edits that name an element: a wrong id in a test stops it with a message such as
// "PhysicalDisks has no Id 7" instead of changing nothing.
Json::iterator require(Json& controller, List list, int id) {
    Json::iterator found = find(controller, list, id);
    if (found == controller.at(list.name).end()) {
        throw std::invalid_argument(std::string(list.name) + " has no " + list.key + " " + std::to_string(id));
    }
    return found;
}

void remove(Json& controller, List list, int id) {
    controller.at(list.name).erase(require(controller, list, id));
}

// Ids without a drive are passed over, so a logical drive may name drives that do not exist. Only
// unassigned drives change: the first assignment stands when a later logical drive names the same
// drive.
void assign(Json& controller, const std::vector<int>& ids, Configuration configuration) {
    for (const int id : ids) {
        const Json::iterator drive = find(controller, kDrives, id);
        if (drive != controller.at(kDrives.name).end() && drive->value("Configuration", 0) == Unassigned) {
            (*drive)["Configuration"] = static_cast<int>(configuration);
            // A data drive has no blocks left to give; a spare keeps its count.
            if (configuration == Data) {
                (*drive)["RemainingBlocks"] = 0;
            }
        }
    }
}

// Numbers start at 1 and positions at 0. A number of 0 wraps to a huge index, so at() throws for
// it as it does for one past the end.
Json& numbered(Json& machine, const char* section, int number) {
    return machine.at(section).at(static_cast<std::size_t>(number - 1));
}

// A section that is missing is created as null, whose size is 0, so numbering starts at 1.
int nextNumber(Json& machine, const char* section) {
    return static_cast<int>(machine[section].size()) + 1;
}

// With 70 drives, drive 63 is in bay 64 of box 1 and drive 64 in bay 1 of box 2. There are 70 / 9
// = 7 logical drives; number 1 takes the drives 9 to 16 with 17 as its spare, and the drives 63 to
// 69 stay unassigned.
void fill(ControllerBuilder controller, int drives) {
    constexpr int kBays = 64;
    constexpr int kDataDrives = 8;
    for (int id = 0; id < drives; ++id) {
        const int box = id / kBays + 1;
        const Value paths = pathsOn({"1I", "2I"}, box);
        // The first drive of a box brings its enclosure along, so no enclosure is left without
        // drives.
        if (id % kBays == 0) {
            controller.addEnclosure(box, {{"DriveBays", kBays}, {"Paths", paths}});
        }
        controller.addDrive(id, {{"EnclosureBoxNumber", box}, {"Bay", id % kBays + 1}, {"Paths", paths}});
    }
    for (int number = 0; number < drives / (kDataDrives + 1); ++number) {
        std::vector<int> data(kDataDrives);
        std::iota(data.begin(), data.end(), number * (kDataDrives + 1));
        controller.addLogicalDrive(number, data, {data.back() + 1});
    }
}

void fillAwkwardly(ControllerBuilder controller) {
    constexpr int kFailed = 3;
    constexpr int kRebuilding = 0x8009;
    constexpr int kAuthenticated = 2;
    const Field twoPaths{"Paths", pathsOn({"1I", "2I"})};
    const Field twoPathsToBox2{"Paths", pathsOn({"1I", "2I"}, 2)};
    const Field statistics{"DiskStatistics", record({{"SectorsRead", 1}})};
    const Field carrier{"TrellCarrierAuthStatus", kAuthenticated};
    // Overrides the default of addLogicalDrive, which would report an available spare merely
    // because one is listed.
    const Fields spareActive{{"Status", kRebuilding},
                             {"AtLeastOneSpareAvailable", false},
                             {"Replacements", {record({{"Spare", 3}, {"Replaced", 1}})}}};
    // The drives come before the logical drives so that they can be assigned. Logical drive 1
    // finds its drives already taken by logical drive 0 and leaves their configuration as it is.
    controller.addEnclosure(1, {twoPaths})
        .addEnclosure(2, {twoPathsToBox2, {"FWVersion", ""}})
        .addDrive(0, {twoPaths, statistics})
        .addDrive(1, {{"Status", kFailed}})
        .addDrive(2, {{"SerialNumber", ""}, twoPaths, statistics})
        .addDrive(3, {{"IsActiveSpare", true}})
        .addDrive(4, {{"SerialNumber", "  "}, statistics, carrier})
        .addDrive(5, {{"SerialNumber", "  "}, statistics})
        .addDrive(6, {{"EnclosureBoxNumber", 2}, {"Bay", 3}, twoPathsToBox2, {"SupportsGasGauge", true}, carrier})
        .addLogicalDrive(0, {0, 1, 2}, {3}, spareActive)
        .addLogicalDrive(1, {0, 1, 2}, {3}, spareActive)
        .addLogicalDrive(2, {6}, {}, {{"Tolerance", 1}});
}

} // namespace

// Starting from an object rather than null matters: it gives a record even without fields, and a
// kAbsent field can be erased from it harmlessly.
Value record(Fields fields) {
    return Value::fromJson(changed(Json::object(), {}, fields));
}

Value pathsOn(std::initializer_list<const char*> ports, int box) {
    std::vector<Value> paths;
    for (const char* port : ports) {
        paths.push_back(record({{"Port", port}, {"Box", box}, {"Status", kPathWorking}}));
    }
    return paths;
}

// The number is not checked here; a wrong one throws at the first use of json().
ControllerBuilder::ControllerBuilder(Json& machine, int number) : _machine(&machine), _number(number) {}

// Looked up at each call because adding a controller can move the records in memory. A reference
// obtained here may dangle after that, while the builder itself goes on working.
Json& ControllerBuilder::json() const {
    return numbered(*_machine, "Controllers", _number);
}

std::string ControllerBuilder::serialNumber(const char* prefix, int id) const {
    return prefix + std::to_string(_number) + '-' + std::to_string(id);
}

ControllerBuilder ControllerBuilder::set(Fields fields) {
    change(json(), fields);
    return *this;
}

// The box number goes into two fields, and overriding one of them in fields leaves the other as it
// was. A second enclosure with the same number is accepted, but later edits by number reach the
// first.
ControllerBuilder ControllerBuilder::addEnclosure(int box, Fields fields) {
    json()[kEnclosures.name].push_back(changed(exampleOf(kEnclosures),
                                               {{kEnclosures.key, box},
                                                {"BoxNumber", box},
                                                {"SerialNumber", serialNumber("EN", box)},
                                                {"Paths", pathsOn({"1I"}, box)}},
                                               fields));
    return *this;
}

ControllerBuilder ControllerBuilder::setEnclosure(int box, Fields fields) {
    change(*require(json(), kEnclosures, box), fields);
    return *this;
}

// A missing box throws before any drive is touched. Logical drives on the removed drives still
// name them.
ControllerBuilder ControllerBuilder::removeEnclosure(int box) {
    remove(json(), kEnclosures, box);
    std::erase_if(json().at(kDrives.name).get_ref<Json::array_t&>(),
                  [box](const Json& drive) { return drive.value(kEnclosures.key, 0) == box; });
    return *this;
}

ControllerBuilder ControllerBuilder::addDrive(int id, Fields fields) {
    // Position of the pattern among the example's drives, which must therefore number at least
    // three.
    constexpr std::size_t kPlainDrive = 2;
    const Json& example = exampleOf(kDrives, kPlainDrive);
    // The caller's box is needed before the defaults are built, as "Box" and "Paths" depend on it.
    // Applying the fields to an empty object reads it: {{"EnclosureBoxNumber", 2}} gives 2, and no
    // such field gives 1. The defaults do not write "EnclosureBoxNumber" itself, so without the
    // caller's it stays as in the pattern.
    const int box = changed(Json::object(), {}, fields).value(kEnclosures.key, 1);
    json()[kDrives.name].push_back(changed(example,
                                           {{kDrives.key, id},
                                            {"SerialNumber", serialNumber("D", id)},
                                            {"Box", box},
                                            {"Bay", id + 1},
                                            {"Paths", pathsOn({"1I"}, box)},
                                            {"Configuration", static_cast<int>(Unassigned)},
                                            {"RemainingBlocks", Value::fromJson(example.at("TotalBlocks"))}},
                                           fields));
    return *this;
}

ControllerBuilder ControllerBuilder::addDrives(int count, Fields fields) {
    int first = 0;
    // The highest id is found before anything is added, since addDrive changes this list. Gaps are
    // not filled: after the drives 0 and 5 the next is 6.
    for (const Json& drive : json()[kDrives.name]) {
        first = std::max(first, drive.value(kDrives.key, 0) + 1);
    }
    for (int id = first; id < first + count; ++id) {
        addDrive(id, fields);
    }
    return *this;
}

ControllerBuilder ControllerBuilder::setDrive(int id, Fields fields) {
    change(*require(json(), kDrives, id), fields);
    return *this;
}

ControllerBuilder ControllerBuilder::removeDrive(int id) {
    remove(json(), kDrives, id);
    return *this;
}

ControllerBuilder ControllerBuilder::addLogicalDrive(int number, const std::vector<int>& data,
                                                     const std::vector<int>& spares, Fields fields) {
    // Whether a spare is available follows from the spares argument, unless fields says otherwise.
    json()[kLogicalDrives.name].push_back(changed(exampleOf(kLogicalDrives),
                                                  {{kLogicalDrives.key, number},
                                                   {"SerialNumber", serialNumber("LD", number)},
                                                   {"DataDisks", data},
                                                   {"SpareDisks", spares},
                                                   {"AtLeastOneSpareAvailable", !spares.empty()}},
                                                  fields));
    // The assignment goes by the two arguments, not by "DataDisks" or "SpareDisks" in fields. Data
    // comes first, so a drive named in both lists becomes a data drive.
    assign(json(), data, Data);
    assign(json(), spares, Spare);
    return *this;
}

ControllerBuilder ControllerBuilder::setLogicalDrive(int number, Fields fields) {
    change(*require(json(), kLogicalDrives, number), fields);
    return *this;
}

// The drives it used keep their configuration and do not become unassigned again.
ControllerBuilder ControllerBuilder::removeLogicalDrive(int number) {
    remove(json(), kLogicalDrives, number);
    return *this;
}

Machine::Machine() : _json(std::make_unique<Json>(exampleServer())) {}

Machine::Machine(const Machine& other) : _json(std::make_unique<Json>(*other._json)) {}

// Copies into the existing document instead of replacing the pointer, so builders made from this
// machine stay valid and then edit the new content.
Machine& Machine::operator=(const Machine& other) {
    if (this != &other) {
        *_json = *other._json;
    }
    return *this;
}

// Defined here because unique_ptr needs the complete JSON type to delete it.
Machine::~Machine() = default;

Machine Machine::example() {
    return {};
}

Machine Machine::bare() {
    // set() returns a reference to the temporary machine, which is copied into the result before
    // the temporary ends.
    return example().set({{"Controllers", {}}, {"ManagementProcessors", {}}});
}

Machine Machine::large(int controllers, int drivesEach) {
    Machine machine;
    machine.set({{"Controllers", {}}});
    for (int i = 0; i < controllers; ++i) {
        fill(machine.addController(), drivesEach);
    }
    return machine;
}

Machine Machine::awkward() {
    Machine machine;
    machine.set({{"Controllers", {}}});
    fillAwkwardly(machine.addController());
    fillAwkwardly(machine.addController());
    for (const char* field : {"ControllerSerialNumber", "Physloc", "PCISlotNumber", "Manufacturer", "Model",
                              "FWVersion", "CacheSerialNumber", "CacheSizeInBytes", "CacheStatus", "BatteryStatus"}) {
        // Removed after the controller was added, as addController fills in several of these
        // fields itself.
        machine.controller(2).set({{field, kAbsent}});
    }
    return machine;
}

Machine& Machine::set(Fields sections) {
    change(json(), sections);
    return *this;
}

Machine& Machine::setComputerSystem(Fields fields) {
    change(json().at("ComputerSystem"), fields);
    return *this;
}

Machine& Machine::setFirst(const std::string& section, Fields fields) {
    change(json().at(section).at(0), fields);
    return *this;
}

// The pattern comes from the example server, not from this machine, so this also works on a
// section that was emptied or removed.
Machine& Machine::add(const std::string& section, Fields fields) {
    json()[section].push_back(changed(exampleOf(section), {}, fields));
    return *this;
}

Machine& Machine::addManagementProcessor(Fields fields) {
    // Taken before the record is added; afterwards the same call would give the next number.
    const int number = nextNumber(json(), "ManagementProcessors");
    add("ManagementProcessors",
        {{"MPUID", "MP" + std::to_string(number)}, {"MPIPv4Addr", "192.0.2." + std::to_string(100 + number)}});
    return setManagementProcessor(number, fields);
}

Machine& Machine::setManagementProcessor(int number, Fields fields) {
    change(numbered(json(), "ManagementProcessors", number), fields);
    return *this;
}

ControllerBuilder Machine::addController(Fields fields) {
    const int number = nextNumber(json(), "Controllers");
    // The three lists are emptied because the copied controller brings the example's enclosures
    // and drives with it.
    add("Controllers", {{"ControllerSerialNumber", "VX" + std::to_string(number)},
                        {"CacheSerialNumber", "VC" + std::to_string(number)},
                        {"Physloc", record({{"Kind", kPciSlot}, {"Slot", number}})},
                        {"PCISlotNumber", number},
                        {kEnclosures.name, {}},
                        {kDrives.name, {}},
                        {kLogicalDrives.name, {}}});
    return controller(number).set(fields);
}

ControllerBuilder Machine::controller(int number) {
    return {json(), number};
}

std::string Machine::text() const {
    return _json->dump();
}

// The new file lies beside the old one, as a rename cannot cross file systems. writeFile has
// closed it by then, so a reader who opens the final name finds complete content.
void Machine::save(const std::filesystem::path& file) const {
    const std::filesystem::path fresh = file.string() + ".new";
    writeFile(fresh, text());
    std::filesystem::rename(fresh, file);
}

// Opening the file empties it, so a reader may meet it empty or partly written.
void Machine::saveInPlace(const std::filesystem::path& file) const {
    writeFile(file, text());
}

void Machine::saveHalfWritten(const std::filesystem::path& file) const {
    const std::string whole = text();
    // Half of an object lacks at least its closing brace, so the file cannot be parsed as JSON.
    writeFile(file, whole.substr(0, whole.size() / 2));
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    // The flush brings a failed write to light while the stream can still be tested; otherwise it
    // would surface only on closing, unnoticed.
    if (!(std::ofstream(file) << text << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// An empty file gives an empty string; only a file that cannot be opened throws.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace VkrTest
