#include "HardwareFixture.h"

namespace {

using testing::ElementsAre;

struct Edit {
    const char* field;
    Json value;
    std::uint32_t bits;
};

std::vector<int> idsOf(const PhysicalDiskList& disks) {
    std::vector<int> ids;
    for (const VorplexArrayPhysicalDisk& disk : disks) {
        ids.push_back(disk.getId());
    }
    return ids;
}

class StorageRecordsTest : public HardwareFixture {
protected:
    /// Applies each edit in turn to the first element of a list and compares it with what it was just before.
    template <class List>
    void expectMasks(const std::string& list, List (VorplexArrayController::*fresh)() const,
                     std::initializer_list<Edit> edits) {
        const VorplexArrayController& controller = startStorage();
        for (const auto& [field, value, bits] : edits) {
            const List last = (controller.*fresh)();
            inController('/' + list + "/0/" + field) = value;
            save();
            unsigned index = 0;
            const auto mask = (controller.*fresh)()[0].compare(last, index);
            EXPECT_EQ(mask.bits(), bits) << field;
            EXPECT_EQ(mask.isChange(), bits > 1) << field;
        }
    }
};

TEST_F(StorageRecordsTest, ControllerMask) {
    const Edit edits[] = {
        {"IdentifyFails", true, 0},
        {"ControllerSerialNumber", "x", 0x1},
        {"ControllerOperationalStatus", -1, 0x20},
        {"FWVersion", "x", 0x40},
        {"Manufacturer", "x", 0x80},
        {"Model", "x", 0x100},
        {"RDGSupportedType", 9, 0x200},
        {"BatteryStatus", 9, 0x400},
        {"CacheBoardPresent", 9, 0x800},
        {"CacheHasBattery", 9, 0x1000},
        {"CacheState", 9, 0x2000},
        {"CacheParityReadErrors", 9, 0x4000},
        {"CacheParityWriteErrors", 9, 0x8000},
        {"RebuildPriority", 9, 0x100000},
        {"ExpandPriority", 9, 0x200000},
        {"NumberOfSASPorts", 9, 0x400000},
        {"CacheStatus", 9, 0x800000},
        {"NumberOfSCSIBuses", 9, 0x800000},
    };
    const VorplexArrayController& controller = startStorage();
    for (const auto& [field, value, bits] : edits) {
        const VorplexArrayControllerData last = controller.getVXData();
        inController("")[field] = value;
        save();
        EXPECT_EQ(controller.getVXData().compare(last).bits(), bits) << field;
        EXPECT_EQ(controller.getVXData().compare(last).isChange(), bits != 0) << field;
    }
}

TEST_F(StorageRecordsTest, EnclosureMask) {
    expectMasks("Enclosures", &VorplexArrayController::getAllEnclosures,
                {{"SerialNumber", "x", 0},
                 {"EnclosureBoxNumber", 9, 0x1},
                 {"FanStatus", 9, 0x4},
                 {"PowerSupplyStatus", 9, 0x8},
                 {"TempSensorStatus", 9, 0x10},
                 {"BoxNumber", 9, 0x20},
                 {"Paths/0/Port", "2I", 0x100}});
}

TEST_F(StorageRecordsTest, DriveMask) {
    inController("/PhysicalDisks/0").erase("DiskStatistics");
    expectMasks("PhysicalDisks", &VorplexArrayController::getAllPhysicalDisks,
                {{"Model", "x", 0},
                 {"SerialNumber", "x", 0x1},
                 {"Box", 9, 0x2},
                 {"Bay", 9, 0x4},
                 {"Status", 9, 0x10},
                 {"Configuration", 9, 0x20},
                 {"DiskStatistics", Json::object(), 0x40},
                 {"RemainingBlocks", 9, 0x80},
                 {"IsActiveSpare", true, 0x100},
                 {"Paths/0/Status", 9, 0x200},
                 {"Paths/1/Port", "2I", 0x200},
                 {"SSDWearStatus", 9, 0x400}});
}

TEST_F(StorageRecordsTest, LogicalDriveMask) {
    expectMasks("LogicalDisks", &VorplexArrayController::getAllLogicalDisks,
                {{"PercentComplete", 9, 0},
                 {"SerialNumber", "x", 0x1},
                 {"TotalBlocks", 9, 0x2},
                 {"DriveLabel", "x", 0x4},
                 {"Tolerance", 9, 0x8},
                 {"Status", 9, 0x10}});
}

TEST_F(StorageRecordsTest, ADriveIsKnownByItsSerialNumberOrElseByItsPlace) {
    const auto drive = [](int id, const char* serial, int box, int bay) {
        return VorplexArrayPhysicalDisk({.id = id, .serialNumber = serial, .enclosureBoxNumber = box, .bay = bay});
    };
    const PhysicalDiskList last{drive(0, "A", 1, 1), drive(1, "", 1, 2), drive(2, " ", 1, 3), drive(3, "B", 1, 4)};
    const PhysicalDiskList fresh{drive(4, " \t", 1, 2), drive(5, "A", 2, 9), drive(6, " ", 2, 3), drive(7, "", 1, 4)};

    PhysicalDiskList found;
    findNewVXPhysicalDisks(last, fresh, found);
    EXPECT_THAT(idsOf(found), ElementsAre(6, 7));
    findRemovedVXPhysicalDisks(last, fresh, found);
    EXPECT_THAT(idsOf(found), ElementsAre(2, 3));

    unsigned index = 0;
    EXPECT_EQ(fresh[0].compare(last, index).bits(), 0U);
    EXPECT_EQ(index, 1U);
    EXPECT_FALSE(fresh[0].hasSerialNumber());
    EXPECT_EQ(findPhysicalDiskInVector("B", 0, 0, last), 3);
    EXPECT_EQ(findPhysicalDiskInVector("C", 1, 2, last), -1);
}

TEST_F(StorageRecordsTest, EnclosuresAndLogicalDrivesComeAndGo) {
    const VorplexArrayController& controller = startStorage();
    const EnclosureList lastEnclosures = controller.getAllEnclosures();
    const LogicalDiskList lastLogicals = controller.getAllLogicalDisks();
    inController("/Enclosures/1/EnclosureBoxNumber") = 7;
    inController("/LogicalDisks") = Json::array();
    save();

    const EnclosureList enclosures = controller.getAllEnclosures();
    EXPECT_THAT(findNewVXEnclosures(lastEnclosures, enclosures), ElementsAre(enclosures[1]));
    EXPECT_TRUE(findRemovedVXEnclosures(lastEnclosures, enclosures).empty());
    EXPECT_EQ(findEnclosureInVector(7, enclosures), 1);

    const LogicalDiskList logicals = controller.getAllLogicalDisks();
    EXPECT_TRUE(findNewVXLogicalDisks(lastLogicals, logicals).empty());
    EXPECT_THAT(findRemovedVXLogicalDisks(lastLogicals, logicals), ElementsAre(lastLogicals[0]));
    EXPECT_EQ(findLogicalDiskInVector("LD7D3456", lastLogicals), 0);
}

TEST_F(StorageRecordsTest, MembersAreThePresentDrivesOfBothListsEachOnce) {
    inController("/LogicalDisks/0").update(R"({"DataDisks": [1, 9, 3], "SpareDisks": [3, 0],
                                               "Replacements": [{"Spare": 3, "Replaced": 0}]})"_json);
    const VorplexArrayController& controller = startStorage();
    const VorplexArrayLogicalDisk logical = controller.getAllLogicalDisks()[0];
    EXPECT_THAT(idsOf(logical.logicalToAllPhysicals(controller.getAllPhysicalDisks())), ElementsAre(1, 3, 0));
    EXPECT_EQ(logical.getReplacedDiskID(3), 0);
    EXPECT_EQ(logical.getReplacedDiskID(0), -1);
}

TEST_F(StorageRecordsTest, StatisticsReportOnlyTheCountersThatAreGiven) {
    inController("/PhysicalDisks/0/DiskStatistics") = {{"AbortedCommands", 0}, {"ServiceHours", ~1ULL}};
    VorplexArrayDiskStatistics expected;
    expected.counters.front() = 0;
    expected.counters.back() = ~1ULL;
    EXPECT_EQ(startStorage().getAllPhysicalDisks()[0].getDiskStatistics(), expected);
    EXPECT_EQ(expected.counters[1], ~0ULL);
}

TEST_F(StorageRecordsTest, PathsAreKnownByTheirPort) {
    const PhysicalPaths one{VorplexArrayPhysicalPath({"1I", 3})};
    const PhysicalPaths two{VorplexArrayPhysicalPath({"1I", 1, PathStatus::Active}),
                            VorplexArrayPhysicalPath({"2I", 2})};
    PhysicalPaths gained;
    findNewVXPhysicalPaths(one, two, gained);
    EXPECT_EQ(pathsToPortStr(gained), "2I");

    EXPECT_EQ(pathsToUserStr(two, 0), "Port 1I,2I Box 1 Bay 0");
    EXPECT_EQ(pathsToUserStr(one, -1), "Port 1I Box 3");
    EXPECT_EQ(pathsToUserStr({}, 3), "");
}

TEST_F(StorageRecordsTest, ToleranceTexts) {
    std::vector<std::string> texts;
    for (int tolerance = 0; tolerance <= 10; ++tolerance) {
        texts.emplace_back(VorplexArrayLogicalDisk::toleranceToStr(VorplexArrayLogicalToleranceEnum{tolerance}));
    }
    EXPECT_THAT(texts, ElementsAre("Unknown", "RAID 0", "RAID 1", "RAID 10", "RAID 4", "RAID 5", "RAID 1E", "RAID 6",
                                   "RAID 50", "RAID 60", "Unknown"));
}

TEST_F(StorageRecordsTest, LocationTexts) {
    using namespace VKR::VKRPhysloc;
    const VorplexArrayController& controller = startStorage();
    const auto location = [&](const Json& physloc) {
        inController("/Physloc") = physloc;
        save();
        return reading(controller.getVXData(), &VorplexArrayControllerData::getPhysloc).value();
    };

    const physloc_t slot = location({{"Kind", 0x15}, {"Slot", 200}});
    EXPECT_EQ(physlocToHWLocation(slot), "Slot 200");
    EXPECT_EQ(physlocToUniqueID("x", slot, 2), "x:200");
    EXPECT_EQ(physlocToUniqueID("x", location({{"Kind", 1}, {"Slot", 3}}), 2), "x:2");
    EXPECT_EQ(location(Json::object()), BMC_physloc_NULL);

    std::vector<std::string> texts;
    std::vector<std::uint16_t> codes;
    ASSERT_EQ(createLocationInfoVectors(slot, texts, codes), 0);
    EXPECT_THAT(texts, ElementsAre("200"));
    EXPECT_THAT(codes, ElementsAre(3));
}

} // namespace
