#include "HardwareFixture.h"

#include "ComputerSystemLedMRA.h"
#include "ComputerSystemMRA.h"
#include "MPMRA.h"
#include "MachineFile.h"
#include "SFWMRA.h"

namespace {

using ServerLibrariesTest = HardwareFixture;

TEST_F(ServerLibrariesTest, AnAbsentSectionMeansNoLibraryAndIsNoError) {
    write("{}");
    const std::string log = logOf([&] {
        EXPECT_EQ(computerSystemMRAFactory(logger), nullptr);
        EXPECT_EQ(computerSystemLedMRAFactory(logger), nullptr);
        EXPECT_EQ(sfwMRAFactory(logger), nullptr);
        EXPECT_EQ(mpMRAFactory(logger), nullptr);
        EXPECT_EQ(internalVorplexArrayControllerMRAFactory(logger), nullptr);
        EXPECT_FALSE(VKR::hypervisorIdentities());
    });
    EXPECT_EQ(log, "");

    write(R"({"Controllers": [], "Leds": []})");
    ComputerSystemMRALedDataObject led;
    EXPECT_EQ(computerSystemLedMRAFactory(logger)->getFirstData(led), kMRAEndOfData);
    EXPECT_EQ(internalVorplexArrayControllerMRAFactory(logger)->getFirstData(), nullptr);
}

TEST_F(ServerLibrariesTest, AWalkLeavesNothingOfOneRecordInTheNext) {
    at("/SystemFirmware/1/SFWActive") = false;
    save();
    const auto firmware = sfwMRAFactory(logger);
    SFWMRADataObject record;
    ASSERT_EQ(firmware->getFirstData(record), kMRAOk);
    EXPECT_EQ(reading(record, &SFWMRADataObject::getSFWReleaseDate), 1767225600);

    ASSERT_EQ(firmware->getNextData(record), kMRAOk);
    EXPECT_EQ(reading(record, &SFWMRADataObject::getSFWActive), false);
    std::string version = "untouched";
    EXPECT_NE(record.getSFWVersion(version), kMRAOk);
    EXPECT_EQ(version, "untouched");

    EXPECT_EQ(firmware->getNextData(record), kMRAEndOfData);
    EXPECT_EQ(firmware->getFirstData(record), kMRAOk);
}

TEST_F(ServerLibrariesTest, TheComputerSystemKeepsTheCallersValuesAndRefreshesOnlyItsSolution) {
    using Data = ComputerSystemMRADataObject;
    const auto system = computerSystemMRAFactory(logger);
    Data data;
    data.setHostOSCaption("caption");
    ASSERT_EQ(system->getFirstData(data), kMRAOk);
    EXPECT_EQ(reading(data, &Data::getHostOSCaption), "caption");
    EXPECT_EQ(reading(data, &Data::getLastBootUpTime), std::nullopt);

    machine["ComputerSystem"].update({{"IncludedInSolution", true}, {"SolutionName", "s"}, {"SystemAssetTag", "new"}});
    save();
    ASSERT_EQ(system->getUpdatedSolutionData(data), kMRAOk);
    EXPECT_EQ(reading(data, &Data::getIncludedInSolution), true);
    EXPECT_EQ(reading(data, &Data::getSolutionName), "s");
    EXPECT_EQ(reading(data, &Data::getSystemAssetTag), "rack-4-u17");

    machine.erase("ComputerSystem");
    save();
    EXPECT_NE(system->getUpdatedSolutionData(data), kMRAOk);
}

TEST_F(ServerLibrariesTest, EachRefreshOfAProcessorTouchesItsOwnReadingsAlone) {
    using Data = MPMRADataObject;
    at("/ManagementProcessors/1") = {{"MPFWVer", "1.0"}, {"MPSelfTestError", 0}, {"MPHostName", "old"}};
    save();
    const auto processors = mpMRAFactory(logger);
    Data first;
    Data second;
    ASSERT_EQ(processors->getFirstData(first), kMRAOk);
    ASSERT_EQ(processors->getNextData(second), kMRAOk);
    EXPECT_EQ(processors->getUpdatedNicStatus(second), NicStatus::Unknown);

    at("/ManagementProcessors/1") = {
        {"MPFWVer", "2.0"}, {"MPSelfTestError", 7}, {"MPHostName", "new"}, {"NicStatus", 6}};
    save();
    EXPECT_EQ(processors->getUpdatedNicStatus(first), NicStatus::OK);
    EXPECT_EQ(processors->getUpdatedNicStatus(second), NicStatus::Failed);

    ASSERT_EQ(processors->getUpdatedMPFW(second), kMRAOk);
    EXPECT_EQ(reading(second, &Data::getMPFWVer), "2.0");
    EXPECT_EQ(reading(second, &Data::getMPSelfTestError), 0U);

    ASSERT_EQ(processors->getUpdatedMPStatus(second), kMRAOk);
    EXPECT_EQ(reading(second, &Data::getMPSelfTestError), 7U);
    EXPECT_EQ(reading(second, &Data::getMPHostName), "old");
}

} // namespace
