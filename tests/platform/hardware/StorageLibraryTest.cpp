#include "HardwareFixture.h"

namespace {

using StorageLibraryTest = HardwareFixture;
using Counts = std::array<int, 3>;

Counts countsOf(const VorplexArrayController& controller) {
    return {controller.getControllerDataCount(), controller.getDiskVectorCount(),
            controller.getPossibleSignificantDiskVectorChangeCount()};
}

TEST_F(StorageLibraryTest, AnEditMovesTheCountersThatItConcernsOnItsOwnController) {
    const struct {
        const char* what;
        std::function<void()> edit;
        Counts moved;
    } cases[] = {
        {"another section", [&] { at("/Leds/0/ComputerSystemLedState") = 1; }, {0, 0, 0}},
        {"own reading", [&] { inController("/CacheReadPercent") = 50; }, {1, 0, 0}},
        {"own reading lost", [&] { inController("").erase("BatteryStatus"); }, {1, 0, 0}},
        {"own switch", [&] { inController("/SupportsTrellCarrierAuthentication") = false; }, {1, 0, 0}},
        {"enclosure", [&] { inController("/Enclosures/0/OverallStatus") = 3; }, {0, 1, 0}},
        {"drive counter", [&] { inController("/PhysicalDisks/0/DiskStatistics/SeekCount") = 1; }, {0, 1, 0}},
        {"replacement", [&] { inController("/LogicalDisks/0/Replacements/0/Spare") = 3; }, {0, 1, 0}},
        {"drive pulled", [&] { inController("/PhysicalDisks").erase(4); }, {0, 1, 1}},
        {"drive replaced", [&] { inController("/PhysicalDisks/4/SerialNumber") = "NEW"; }, {0, 1, 1}},
        {"drive order", [&] { inController("/PhysicalDisks/3").swap(inController("/PhysicalDisks/4")); }, {0, 1, 1}},
        {"ids swapped",
         [&] { inController("/PhysicalDisks/0/Id").swap(inController("/PhysicalDisks/4/Id")); },
         {0, 1, 1}},
        {"new logical drive", [&] { inController("/LogicalDisks/1/SerialNumber") = "NEW"; }, {0, 1, 1}},
        {"spare becomes data",
         [&] { inController("/LogicalDisks/0").update(R"({"DataDisks": [0, 1, 2, 3], "SpareDisks": []})"_json); },
         {0, 1, 1}},
    };
    for (const auto& [what, edit, moved] : cases) {
        startOver();
        at("/Controllers/1/PhysicalDisks/0/Id") = 0;
        const VorplexArrayController& controller = startStorage();
        edit();
        save();
        EXPECT_EQ(countsOf(*storage->getNextData(&controller)), Counts{}) << what;
        EXPECT_EQ(countsOf(controller), moved) << what;
    }
}

TEST_F(StorageLibraryTest, AHoldShowsOneMomentAndLosesNoChange) {
    at("/Controllers/1") = Json::object();
    const VorplexArrayController& from = startStorage();
    const VorplexArrayController& to = *storage->getNextData(&from);
    {
        const auto hold = storage->holdReadings();
        at("/Controllers/1/PhysicalDisks/0") = inController("/PhysicalDisks/4");
        inController("/PhysicalDisks").erase(4);
        save();
        // Another user of the file sees the change first.
        const auto other = internalVorplexArrayControllerMRAFactory(logger);
        EXPECT_EQ(other->getFirstData()->getAllPhysicalDisks().size(), 4U);
        { const auto nested = storage->holdReadings(); }

        EXPECT_EQ(from.getAllPhysicalDisks().size(), 5U);
        EXPECT_TRUE(to.getAllPhysicalDisks().empty());
        EXPECT_EQ(from.getDiskVectorCount(), 0);
    }
    const auto hold = storage->holdReadings();
    EXPECT_EQ(from.getDiskVectorCount(), 1);
    EXPECT_EQ(to.getAllPhysicalDisks().size(), 1U);
}

TEST_F(StorageLibraryTest, WhatTheCallerStoresDoesNotShowInFreshData) {
    VorplexArrayController& controller = startStorage();
    PhysicalDiskList disks = controller.getAllPhysicalDisks();
    disks.modifyEach([](VorplexArrayPhysicalDisk& disk) { disk.setLastAllPhysicalPaths(disk.getPaths()); });
    controller.setLastAllPhysicalDisks(disks);
    EXPECT_TRUE(controller.getAllPhysicalDisks()[4].getLastAllPhysicalPaths().empty());

    inController("/PhysicalDisks") = Json::array();
    save();
    EXPECT_TRUE(controller.getAllPhysicalDisks().empty());
    EXPECT_EQ(pathsToPortStr(controller.getLastAllPhysicalDisks()[4].getLastAllPhysicalPaths()), "1I,2I");
}

TEST_F(StorageLibraryTest, IdentifyLeavesALineForEachCallThatSucceeds) {
    at("/Controllers/1/PhysicalDisks/0/Id") = 7;
    VorplexArrayController& controller = startStorage();
    const PhysicalDiskList disks = controller.getAllPhysicalDisks();
    EXPECT_GE(controller.identifyPhysicalDisks({disks[0], disks[2]}, 50), 0);
    EXPECT_GE(storage->getNextData(&controller)->identifyAllPhysicalDisks(4294967290), 0);

    setenv("VKR_STATE_DIR", file.c_str(), 1);
    EXPECT_THAT(logOf([&] { EXPECT_LT(controller.identifyAllPhysicalDisks(10), 0); }),
                testing::HasSubstr("identify.log"));

    setenv("VKR_STATE_DIR", sandbox.stateDirectory().c_str(), 1);
    inController("/IdentifyFails") = true;
    save();
    EXPECT_LT(controller.identifyAllPhysicalDisks(10), 0);

    EXPECT_EQ(sandbox.identifyLog(),
              "controller=1 drives=0,2 duration=50\ncontroller=2 drives=7 duration=4294967290\n");
}

} // namespace
