// Random edits of the hardware. After each pass the running provider is compared with one started on the same file.
#include "TwinControllers.h"

#include <nlohmann/json.hpp>

#include <random>

namespace VkrTest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kPasses = 12;
// A pass saves its edits together, so the running provider sees just their sum: a drive can go and
// its id come back on another drive in one step.
constexpr int kEditsPerPass = 10;
/// Few, so that edits often hit the same elements, and ids and bays are used again.
constexpr int kIds = 6;
constexpr int kVolumeNumbers = 3;

/// Makes only edits that leave a valid machine file.
class Editor {
public:
    Editor(Machine& machine, unsigned seed) : _machine(machine), _random(seed) {}

    // Draws the subject first, then the edit. An edit whose subject does not fit, such as pulling
    // an id that has no drive, changes nothing but still counts towards the pass.
    void edit() {
        using Edit = void (Editor::*)();
        // A method listed twice is twice as likely: plugging has 2 chances in 12 and pulling 1,
        // which keeps the machine from running empty.
        constexpr Edit kEdits[] = {&Editor::plugDrive,        &Editor::plugDrive,       &Editor::pullDrive,
                                   &Editor::reconfigureDrive, &Editor::renumberDrive,   &Editor::recableDrive,
                                   &Editor::moveDrive,        &Editor::toggleEnclosure, &Editor::toggleLogicalDrive,
                                   &Editor::changeMembers,    &Editor::changeMembers,   &Editor::changeReplacement};
        // Controllers count from 1, ids and volume numbers from 0.
        _number = 1 + below(2);
        _id = below(kIds);
        _volume = below(kVolumeNumbers);
        (this->*kEdits[below(std::ssize(kEdits))])();
    }

private:
    // Not a distribution, whose results differ between standard libraries.
    int below(std::ptrdiff_t limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }

    ControllerBuilder controller() { return _machine.controller(_number); }

    // The result points into the machine's own array, so callers can edit through it. Adding or
    // removing a record of that list may invalidate it.
    static Json* find(ControllerBuilder on, const char* list, const char* field, int value) {
        for (Json& record : on.json()[list]) {
            if (record[field] == value) {
                return &record;
            }
        }
        return nullptr;
    }
    Json* drive(int id) { return find(controller(), "PhysicalDisks", "Id", id); }
    Json* logicalDrive() { return find(controller(), "LogicalDisks", "LogicalVolumeNumber", _volume); }

    // Climbs from a random bay until one is free, whatever the box. With bays 3 and 4 taken, a
    // start at 3 gives 5; the result can exceed kIds, so the search ends even when bays 1 to 6 are
    // full.
    int freeBay(ControllerBuilder on) {
        int bay = 1 + below(kIds);
        while (find(on, "PhysicalDisks", "Bay", bay)) {
            ++bay;
        }
        return bay;
    }

    // Gives 0 to most ids. They may repeat or name no drive: someIds(4) can return {2, 2, 5}.
    std::vector<int> someIds(int most) {
        std::vector<int> ids(static_cast<std::size_t>(below(most + 1)));
        std::ranges::generate(ids, [this] { return below(kIds); });
        return ids;
    }

    void plugDrive() {
        if (drive(_id)) {
            controller().removeDrive(_id);
        }
        // One drive in three has a blank serial number. The others count upwards across both
        // controllers, so a plugged drive is a new one and not the return of an old one.
        const std::string serialNumber = below(3) == 0 ? " " : "D9-" + std::to_string(++_serialNumbers);
        controller().addDrive(_id, {{"SerialNumber", serialNumber},
                                    {"EnclosureBoxNumber", 1 + below(2)},
                                    {"Bay", freeBay(controller())},
                                    {"Configuration", kData + below(2)}});
    }

    void pullDrive() {
        if (drive(_id)) {
            controller().removeDrive(_id);
        }
    }

    void reconfigureDrive() {
        if (drive(_id)) {
            controller().setDrive(_id, {{"Configuration", kUnassigned + below(3)}, {"IsActiveSpare", below(2) == 0}});
        }
    }

    // Swaps two ids, or takes a free one. Both records are looked up before either is written,
    // because after the first write two records would carry the same id. If both ids are equal,
    // nothing changes.
    void renumberDrive() {
        const int otherId = below(kIds);
        Json* other = drive(otherId);
        if (Json* own = drive(_id)) {
            (*own)["Id"] = otherId;
            if (other) {
                (*other)["Id"] = _id;
            }
        }
    }

    void recableDrive() {
        const Value paths[] = {pathsOn({}), pathsOn({"2I"}), pathsOn({"1I", "2I"}), pathsOn({"3I", "1I"})};
        if (drive(_id)) {
            // The drive's present bay still counts as taken, so the new one differs from it.
            controller().setDrive(_id, {{"Paths", paths[below(std::ssize(paths))]}, {"Bay", freeBay(controller())}});
        }
    }

    // Moves the record with its serial number, so one save shows the same drive leaving one
    // controller and joining the other. It needs the id to be free there, which keeps ids unique
    // within a controller.
    void moveDrive() {
        // 3 - 1 = 2 and 3 - 2 = 1.
        const ControllerBuilder other = _machine.controller(3 - _number);
        if (drive(_id) && !find(other, "PhysicalDisks", "Id", _id)) {
            // A copy, since removeDrive() ends the record that the pointer refers to.
            Json moved = *drive(_id);
            moved["Bay"] = freeBay(other);
            controller().removeDrive(_id);
            other.json()["PhysicalDisks"].push_back(moved);
        }
    }

    void toggleEnclosure() {
        if (find(controller(), "Enclosures", "EnclosureBoxNumber", 2)) {
            controller().removeEnclosure(2);
        } else {
            controller().addEnclosure(2);
        }
    }

    void toggleLogicalDrive() {
        if (logicalDrive()) {
            controller().removeLogicalDrive(_volume);
        } else {
            // Drawn in a statement of its own: the order in which a call's arguments are evaluated
            // is unspecified, so two draws there could give other walks with another compiler.
            const std::vector<int> data = someIds(4);
            controller().addLogicalDrive(_volume, data, someIds(2));
        }
    }

    // Replaces one whole list and leaves the other. Either can become empty, and a drive can end
    // up in both.
    void changeMembers() {
        if (logicalDrive()) {
            const bool spares = below(2) == 0;
            controller().setLogicalDrive(_volume, {{spares ? "SpareDisks" : "DataDisks", someIds(spares ? 2 : kIds)}});
        }
    }

    // Covers all logical drives of the controller, not just _volume. Each id from 0 to 5 gets a
    // random partner, so it may stand in for itself, and two may replace the same drive.
    void changeReplacement() {
        for (Json& record : controller().json()["LogicalDisks"]) {
            record["Replacements"] = Json::array();
            for (int spare = 0; spare < kIds; ++spare) {
                record["Replacements"].push_back({{"Spare", spare}, {"Replaced", below(kIds)}});
            }
        }
    }

    Machine& _machine;
    // The standard fixes this generator's sequence, so a seed repeats its walk.
    std::mt19937 _random;
    int _serialNumbers = 0;
    // What the edit under way is about.
    int _number = 1;
    int _id = 0;
    int _volume = 0;
};

/// The sets that stay though a new provider would not make them: their logical drive still lists a spare.
Names lingeringSets(Machine& machine, const Names& setsBefore, const Names& freshSets) {
    // A set bears the serial number of its logical drive. One that a new provider makes as well is
    // left out, or the caller would expect it twice.
    Names lingering;
    for (const Json& controller : machine.json()["Controllers"]) {
        for (const Json& logicalDrive : controller["LogicalDisks"]) {
            const std::string name = logicalDrive["SerialNumber"];
            if (setsBefore.contains(name) && !freshSets.contains(name) && !logicalDrive["SpareDisks"].empty()) {
                lingering.insert(name);
            }
        }
    }
    return lingering;
}

// Four classes must agree exactly. Redundancy sets and their links may also hold what lingers from
// before the pass, so the expected names are the fresh ones plus those.
void expectSameMembership(Host& running, Host& fresh, Machine& machine, const Names& setsBefore) {
    for (const char* className : {kExtentVolume, kPoolExtent, kSpareSet, kSpareExtent}) {
        EXPECT_EQ(namesOf(running, className), namesOf(fresh, className)) << className;
    }
    Names sets = namesOf(fresh, kRedundancySet);
    Names setLinks = namesOf(fresh, kSetExtent);
    // Computed before the insertion below, because it compares with the sets of the fresh provider
    // alone.
    const Names lingering = lingeringSets(machine, setsBefore, sets);
    sets.insert(lingering.begin(), lingering.end());
    // A lingering set must hold the extents of its volume. The text before the blank names the
    // volume: "LD1-0 D1-0" belongs to "LD1-0", and the whole link is then expected of the set too.
    for (const std::string& link : namesOf(fresh, kExtentVolume)) {
        if (lingering.contains(link.substr(0, link.find(' ')))) {
            setLinks.insert(link);
        }
    }
    EXPECT_EQ(namesOf(running, kRedundancySet), sets);
    EXPECT_EQ(namesOf(running, kSetExtent), setLinks);
}

class RandomWalk : public testing::TestWithParam<unsigned> {};

TEST_P(RandomWalk, KeepsTheModelOfANewProvider) {
    Machine machine = twinControllers();
    Host running(machine);
    running.subscribe();
    Editor editor(machine, GetParam());

    // Stops after the first pass that fails, since later differences could be mere consequences of
    // it.
    for (int pass = 1; pass <= kPasses && !HasFailure(); ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        // Must be read before the edits are saved and worked off, as it tells which sets may
        // linger.
        const Names setsBefore = namesOf(running, kRedundancySet);
        for (int i = 0; i < kEditsPerPass; ++i) {
            editor.edit();
        }
        running.save(machine);
        running.work();

        // Started after the save, so it builds its model from the final file with no memory of
        // earlier passes. It ends with the pass, and its destructor checks the exit status.
        Host fresh(machine);
        expectSameMembership(running, fresh, machine, setsBefore);
        for (const char* className :
             {"VKR_VXDiskDrive", "VKR_VXDiskDriveFirmware", "VKR_VXStorageEnclosure", "VKR_VXStorageVolume",
              "root/cimv2:QNVC_VXStorageExtent", "root/cimv2:QNVC_VXStorageVolume"}) {
            EXPECT_THAT(running.ein(className), testing::UnorderedElementsAreArray(fresh.ein(className)));
        }
        // Compares two counts within the running host; the fresh one plays no part.
        EXPECT_EQ(running.ein("VKR_VXTSASPort").size(), running.ein("VKR_VXDiskDriveTSASSCSIProtocolEndpoint").size())
            << "a target has outlived its drive";
        // Passes 1 to 11 get the quick check and pass 12 the full one.
        expectConsistentModel(running, pass < kPasses ? ModelCheck::Quick : ModelCheck::Full);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace VkrTest
