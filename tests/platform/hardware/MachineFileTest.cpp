#include "HardwareFixture.h"

#include "MPMRA.h"
#include "MachineFile.h"

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class MachineFileTest : public HardwareFixture {
protected:
    /// The load's error after the file's name, which it must begin with.
    std::string loadError() const {
        try {
            VKR::loadMachineFile();
        } catch (const VKR::MachineFileError& error) {
            const std::string text = error.what();
            const std::string prefix = file.string() + ": ";
            return text.starts_with(prefix) ? text.substr(prefix.size()) : "does not name the file: " + text;
        }
        return "accepted";
    }
};

TEST_F(MachineFileTest, TheExampleServerIsTheDefault) {
    unsetenv("VKR_MACHINE");
    const auto identities = VKR::hypervisorIdentities().value();
    ASSERT_EQ(identities.size(), 1U);
    EXPECT_EQ(identities[0].elementName, "Hypervisor 5.1.0");
    EXPECT_EQ(identities[0].lastStartTime, "20260301060000.000000+000");
}

TEST_F(MachineFileTest, ABadValueIsNamedByItsField) {
    const struct {
        const char* pointer;
        Json value;
        const char* error;
    } cases[] = {
        {"/Fans", 1, "Fans: unknown field"},
        {"/Leds", Json::object(), "Leds: expected a list"},
        {"/Leds/0", 1, "Leds[0]: expected an object"},
        {"/ComputerSystem/Manufacturer", nullptr, "ComputerSystem.Manufacturer: expected a text"},
        {"/ComputerSystem/SystemUUID", std::string("a\0b", 3), "ComputerSystem.SystemUUID: expected a text without"},
        {"/ComputerSystem/CanSystemBeReset", 1, "ComputerSystem.CanSystemBeReset: expected true or false"},
        {"/ComputerSystem/PostErrorCodes",
         {1, 256},
         "ComputerSystem.PostErrorCodes[1]: expected a whole number from 0 to 255"},
        {"/SystemFirmware/0/SFWReleaseDate", -1, "SystemFirmware[0].SFWReleaseDate: expected a whole number"},
        {"/ManagementProcessors/0/MPDate", 253402300800, "ManagementProcessors[0].MPDate: expected a whole number"},
        {"/Controllers/0/CacheSizeInBytes", 1ULL << 32U, "Controllers[0].CacheSizeInBytes: expected a whole number"},
        {"/Controllers/0/Physloc/Slot", 256, "Controllers[0].Physloc.Slot: expected a whole number"},
        {"/Controllers/0/PhysicalDisks/2/Bay", "3", "Controllers[0].PhysicalDisks[2].Bay: expected a whole number"},
        {"/Controllers/0/PhysicalDisks/2/Bay", 3.0, "Controllers[0].PhysicalDisks[2].Bay: expected a whole number"},
        {"/Controllers/0/PhysicalDisks/2/Status", 1U << 31U, "Controllers[0].PhysicalDisks[2].Status: expected"},
        {"/Controllers/0/PhysicalDisks/2/TotalBlocks", -1, "Controllers[0].PhysicalDisks[2].TotalBlocks: expected"},
        {"/Controllers/0/PhysicalDisks/0/DiskStatistics/Seeks\n", 1,
         "Controllers[0].PhysicalDisks[0].DiskStatistics.Seeks?: unknown field"},
        {"/Controllers/0/PhysicalDisks/4/Id", 1,
         "Controllers[0].PhysicalDisks[4].Id: the same as in Controllers[0].PhysicalDisks[1]"},
        {"/Controllers/0/Enclosures/1/EnclosureBoxNumber", 1,
         "Controllers[0].Enclosures[1].EnclosureBoxNumber: the same"},
        {"/Controllers/1/ControllerSerialNumber", "VX0A1234", "Controllers[1].ControllerSerialNumber: the same"},
        {"/Controllers/1/PhysicalDisks/0/SerialNumber", "9XF02",
         "Controllers[1].PhysicalDisks[0].SerialNumber: the same"},
        {"/Controllers/1/LogicalDisks/0/SerialNumber", "LD7D3456",
         "Controllers[1].LogicalDisks[0].SerialNumber: the same"},
        {"/Controllers/0/PhysicalDisks", R"([{"Id": 0, "Bay": 1}, {"Id": 1, "Bay": 1, "SerialNumber": " \t"}])"_json,
         "Controllers[0].PhysicalDisks[1].Bay: no serial number"},
    };
    for (const auto& [pointer, value, error] : cases) {
        startOver();
        at(pointer) = value;
        save();
        EXPECT_THAT(loadError(), StartsWith(error)) << pointer;
    }
}

TEST_F(MachineFileTest, ABadTextIsRefusedWithoutQuotingIt) {
    const std::string key = R"({"ManagementProcessors": [{"MPLicenseKey": )";
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON at line 1, column 1"},
        {"{\n  \"Leds\": [,]\n}", "not valid JSON at line 2, column 12"},
        {"{} {}", "not valid JSON"},
        {std::string("{}\0{", 4), "not valid JSON at line 1, column 3"},
        {"[]", "expected an object"},
        {key + R"("SECRET)", "not valid JSON"},
        {key + "\"SECRET\xff\"}]}", "not valid JSON"},
        {key + R"("", "SECRET"}]})", "not valid JSON"},
        {key + R"(["SECRET"]}]})", "ManagementProcessors[0].MPLicenseKey: expected a text"},
        {key + R"("SECRET", "MPLicenseKey": "SECRET"}]})", "ManagementProcessors[0].MPLicenseKey: given twice"},
        {R"({"ComputerSystem": {"PostErrorCodes": [1e999]}})", "ComputerSystem.PostErrorCodes[0]: the number is out"},
        {R"({"Leds": )" + std::string(1'000'000, '['), "Leds[0][0]"},
    };
    for (const auto& [text, error] : cases) {
        write(text);
        EXPECT_THAT(loadError(), testing::AllOf(StartsWith(error), Not(HasSubstr("SECRET"))));
    }
}

TEST_F(MachineFileTest, AFactoryLogsAnUnreadableFileAndWorksOnceItIsThere) {
    std::filesystem::remove(file);
    EXPECT_THAT(logOf([&] { EXPECT_EQ(mpMRAFactory(logger), nullptr); }),
                HasSubstr(file.string() + ": cannot be read: No such file"));

    std::filesystem::create_directory(file);
    EXPECT_EQ(loadError(), "not a regular file");

    std::filesystem::remove(file);
    save();
    EXPECT_NE(mpMRAFactory(logger), nullptr);
}

TEST_F(MachineFileTest, ControllersAndDrivesNeedNoSerialNumberAndMayShareTheirPlaces) {
    const Json controller = R"({"ControllerSerialNumber": "", "Enclosures": [{"EnclosureBoxNumber": 1}],
        "PhysicalDisks": [{"Id": 0, "Bay": 1, "SerialNumber": " "}, {"Id": 1, "Bay": 2, "SerialNumber": " "}]})"_json;
    machine["Controllers"] = {controller, controller};
    save();
    EXPECT_EQ(loadError(), "accepted");
}

TEST_F(MachineFileTest, ALaterBadFileIsLoggedOnceAndChangesNothing) {
    const std::pair<std::function<void()>, const char*> mishaps[] = {
        {[&] { write(machine.dump().substr(0, 2000)); }, "not valid JSON"},
        {[&] { std::filesystem::remove(file); }, "cannot be read"},
        {[&] { write(R"({"ManagementProcessors": [{}]})"); }, "Controllers[0]: cannot be removed"},
        {[&] { write(R"({"Controllers": [{}], "ManagementProcessors": []})"); }, "ManagementProcessors[0]: cannot be"},
    };
    const VorplexArrayController& controller = startStorage();
    int bay = 10;
    for (const auto& [mishap, error] : mishaps) {
        const int count = controller.getDiskVectorCount();
        mishap();
        const std::string log = logOf([&] {
            EXPECT_EQ(controller.getDiskVectorCount(), count);
            EXPECT_EQ(controller.getAllPhysicalDisks().size(), 5U);
            EXPECT_NE(mpMRAFactory(logger), nullptr);
        });
        EXPECT_THAT(log, HasSubstr(error));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;

        inController("/PhysicalDisks/0/Bay") = ++bay;
        save();
        EXPECT_EQ(controller.getAllPhysicalDisks()[0].getBay(), bay);
    }
}

TEST_F(MachineFileTest, AnAddedControllerWaitsForTheNextStartAndMayGoUntilThen) {
    const VorplexArrayController& controller = startStorage();
    machine["Controllers"].push_back(Json::object());
    save();
    controller.getVXData();
    EXPECT_EQ(storage->getNextData(&controller), nullptr);

    machine["Controllers"].erase(1);
    save();
    EXPECT_EQ(logOf([&] { controller.getVXData(); }), "");

    machine["Controllers"].push_back(Json::object());
    const VorplexArrayController& first = startStorage();
    ASSERT_NE(storage->getNextData(&first), nullptr);
    machine["Controllers"].erase(1);
    save();
    EXPECT_THAT(logOf([&] { storage->getNextData(&first)->getVXData(); }), HasSubstr("Controllers[1]"));
}

TEST_F(MachineFileTest, NoRewriteOfTheSameSizeIsMissed) {
    machine = R"({"Controllers": [{"PhysicalDisks": [{"Bay": 100}]}]})"_json;
    const VorplexArrayController& controller = startStorage();
    for (int bay = 101; bay < 400; ++bay) {
        inController("/PhysicalDisks/0/Bay") = bay;
        save();
        ASSERT_EQ(controller.getAllPhysicalDisks()[0].getBay(), bay);
    }

    // Nor one of a file that had come to rest, even if its modification time is put back.
    std::this_thread::sleep_for(100ms);
    controller.getVXData();
    const auto modified = std::filesystem::last_write_time(file);
    inController("/PhysicalDisks/0/Bay") = 999;
    save();
    std::filesystem::last_write_time(file, modified);
    EXPECT_EQ(controller.getAllPhysicalDisks()[0].getBay(), 999);
}

TEST_F(MachineFileTest, ThreadsSeeWholeVersionsWhileTheFileIsRewritten) {
    inController("/Enclosures/0/DriveBays") = 1;
    const VorplexArrayController& controller = startStorage();
    std::atomic<bool> done = false;
    const auto read = [&] {
        while (!done) {
            EXPECT_NE(mpMRAFactory(logger), nullptr);
            const auto hold = storage->holdReadings();
            const auto bays = static_cast<int>(controller.getAllEnclosures()[0].getDriveBays());
            EXPECT_EQ(controller.getAllPhysicalDisks()[0].getBay(), bays);
        }
    };
    logOf([&] {
        const std::jthread readers[] = {std::jthread(read), std::jthread(read), std::jthread(read)};
        for (int version = 2; version <= 200; ++version) {
            inController("/Enclosures/0/DriveBays") = version;
            inController("/PhysicalDisks/0/Bay") = version;
            save();
        }
        done = true;
    });
    EXPECT_EQ(controller.getAllPhysicalDisks()[0].getBay(), 200);
}

} // namespace
