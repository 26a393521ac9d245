#include "ChildProcess.h"
#include "HardwareFixture.h"
#include "HostDriver.h"

#include "MPMRA.h"
#include "MachineFile.h"

#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <malloc.h>
#include <mutex>
#include <regex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> trims = 0;
std::mutex fifoMutex;
/// The path whose next stat puts a FIFO in the file's place right after it, as a rename by another program can.
std::string fifoAfterStat;

} // namespace

// Takes the place of the C library's, for the library under test too.
extern "C" int stat(const char* file, struct stat* buf) noexcept {
    using Stat = int (*)(const char*, struct stat*);
    static const auto real = reinterpret_cast<Stat>(dlsym(RTLD_NEXT, "stat"));
    const int result = real(file, buf);
    const std::scoped_lock lock(fifoMutex);
    if (!fifoAfterStat.empty() && fifoAfterStat == file) {
        fifoAfterStat.clear();
        if (::unlink(file) != 0 || ::mkfifo(file, 0600) != 0) {
            std::abort();
        }
    }
    return result;
}

extern "C" int malloc_trim(std::size_t pad) noexcept {
    using Trim = int (*)(std::size_t);
    static const auto real = reinterpret_cast<Trim>(dlsym(RTLD_NEXT, "malloc_trim"));
    ++trims;
    return real(pad);
}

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

TEST_F(MachineFileTest, AnErrorIsPlacedByLineAndColumnWhateverWhiteSpaceComesBefore) {
    const std::string spaces(100'000, ' ');
    const std::pair<std::string, const char*> cases[] = {
        {"{\n  \"Leds\": [1    2]}", "not valid JSON at line 2, column 17"},
        {"{\"Leds\":\t\t\n\n\r\n   x}", "not valid JSON at line 4, column 4"},
        {"{}  \n\n  {}", "not valid JSON at line 3, column 3"},
        {"{\"Leds\": [" + spaces + "x]}", "not valid JSON at line 1, column 100011"},
        {"{\"Leds\": [" + spaces + "\n" + spaces + "]", "not valid JSON at line 2, column 100002"},
        {"{\"Leds\": [" + spaces + "]}", "accepted"},
    };
    for (const auto& [text, error] : cases) {
        write(text);
        EXPECT_EQ(loadError(), error) << text.substr(0, 20);
    }

    // Inside a text, white space is part of the value.
    write(R"({"Hypervisor": [{"ElementName": "a    b \"  \n  c", "LastStartTime": "  "}]})");
    const auto identities = VKR::hypervisorIdentities().value();
    EXPECT_EQ(identities.at(0).elementName, "a    b \"  \n  c");
    EXPECT_EQ(identities.at(0).lastStartTime, "  ");
}

Json copies(std::size_t count, const Json& element) {
    return Json(std::vector<Json>(count, element));
}

/// The list of `count` elements that `make(i)` gives.
template <class Make>
Json listOf(int count, Make make) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back(make(i));
    }
    return list;
}

TEST_F(MachineFileTest, AFileAtEveryLimitLoads) {
    const Json paths = copies(16, {{"Port", "1I"}, {"Box", 1}, {"Status", 2}});
    at("/ComputerSystem/PostErrorCodes") = copies(256, 1);
    at("/ComputerSystem/PostErrorMessages") = copies(256, "Fan failed");
    at("/ComputerSystem/Manufacturer") = std::string(4096, 'x');
    at("/Leds") = copies(64, Json::object());
    at("/SystemFirmware") = copies(256, Json::object());
    at("/Hypervisor") = copies(16, Json::object());
    at("/ManagementProcessors") = copies(16, {{"MPProtocols", copies(64, 1)}});
    machine["Controllers"].insert(machine["Controllers"].end(), 31, Json::object());
    inController("/VXPorts") = copies(64, "1I");
    inController("/Enclosures") = listOf(256, [&](int i) { return Json{{"EnclosureBoxNumber", i}, {"Paths", paths}}; });
    inController("/PhysicalDisks") = listOf(1024, [&](int i) { return Json{{"Id", i}, {"Bay", i}, {"Paths", paths}}; });
    inController("/LogicalDisks") = listOf(1024, [](int i) {
        return Json{{"SerialNumber", "LD" + std::to_string(i)}};
    });
    Json& logicalDisk = inController("/LogicalDisks/0");
    logicalDisk["DataDisks"] = copies(1024, 0);
    logicalDisk["SpareDisks"] = copies(1024, 1);
    logicalDisk["Replacements"] = copies(1024, {{"Spare", 1}, {"Replaced", 0}});

    const VorplexArrayController& controller = startStorage();
    EXPECT_EQ(controller.getAllPhysicalDisks().size(), 1024U);
    EXPECT_EQ(controller.getAllPhysicalDisks()[1023].getPaths().size(), 16U);
    EXPECT_EQ(controller.getAllLogicalDisks()[0].getDataDisks().size(), 1024U);
}

TEST_F(MachineFileTest, AListBeyondItsLimitIsRefusedBeforeTheRestIsRead) {
    const struct {
        const char* list;
        std::size_t most;
        Json element;
    } cases[] = {
        {"ComputerSystem.PostErrorCodes", 256, 1},
        {"ComputerSystem.PostErrorMessages", 256, "Fan failed"},
        {"Leds", 64, Json::object()},
        {"SystemFirmware", 256, Json::object()},
        {"Hypervisor", 16, Json::object()},
        {"ManagementProcessors", 16, Json::object()},
        {"ManagementProcessors[0].MPProtocols", 64, 1},
        {"Controllers", 32, Json::object()},
        {"Controllers[0].VXPorts", 64, "1I"},
        {"Controllers[0].Enclosures", 256, Json::object()},
        {"Controllers[0].Enclosures[0].Paths", 16, Json::object()},
        {"Controllers[0].PhysicalDisks", 1024, Json::object()},
        {"Controllers[0].PhysicalDisks[0].Paths", 16, Json::object()},
        {"Controllers[0].LogicalDisks", 1024, Json::object()},
        {"Controllers[0].LogicalDisks[0].DataDisks", 1024, 0},
        {"Controllers[0].LogicalDisks[0].SpareDisks", 1024, 0},
        {"Controllers[0].LogicalDisks[0].Replacements", 1024, Json::object()},
    };
    for (const auto& [list, most, element] : cases) {
        startOver();
        at(std::regex_replace(std::string("/") + list, std::regex(R"(\[(\d+)\]|\.)"), "/$1")) =
            copies(most + 1, element);
        // Read to its end, the file would be refused for this, or for its copies of one drive.
        machine["Fans"] = 1;
        save();
        EXPECT_EQ(loadError(), std::string(list) + ": more than " + std::to_string(most) + " elements");
    }
}

TEST_F(MachineFileTest, AFileBeyondTheOtherLimitsIsRefusedWhereItPassesThem) {
    std::string zeros(2 * 499'998 - 1, ',');
    for (std::size_t i = 0; i < zeros.size(); i += 2) {
        zeros[i] = '0';
    }
    const std::string text(4096, 'x');
    const std::string manufacturer = R"({"ComputerSystem": {"Manufacturer": ")";
    const std::pair<std::string, const char*> cases[] = {
        // The document, the list and its elements are 500,000 values.
        {R"({"Fans": [)" + zeros + "]}", "Fans: unknown field"},
        {R"({"Fans": [)" + zeros + ", 0]}", "Fans[499998]: more than 500000 values in the file"},
        {manufacturer + text + R"("}})", "accepted"},
        {manufacturer + text + R"(y"}})", "ComputerSystem.Manufacturer: longer than 4096 bytes"},
        // As written: what it stands for is shorter, but its escapes are not.
        {manufacturer + text.substr(4) + R"(\"\u00e9"}})", "ComputerSystem.Manufacturer: longer than 4096 bytes"},
        {R"({"ComputerSystem": {")" + text + R"(y": 1}})", "ComputerSystem: a name longer than 4096 bytes"},
        {R"({"Leds": [{}, -)" + text + "]}", "Leds[1]: longer than 4096 bytes"},
        {R"({"Leds": [)" + text + "]}", "not valid JSON at line 1, column 11"},
        {"{}\n\"" + text + "y\"", "not valid JSON at line 2, column 1"},
    };
    for (const auto& [contents, error] : cases) {
        startOver();
        write(contents);
        EXPECT_EQ(loadError(), error) << contents.substr(0, 40);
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

TEST_F(MachineFileTest, AFifoRenamedIntoPlaceIsRefusedWithoutWaitingForAWriter) {
    const VorplexArrayController& controller = startStorage();
    const int bay = controller.getAllPhysicalDisks()[0].getBay();
    // A change, so that the library reads the file after its stat.
    inController("/PhysicalDisks/0/Bay") = bay + 1;
    save();
    {
        const std::scoped_lock lock(fifoMutex);
        fifoAfterStat = file;
    }
    const std::string log = logOf([&] {
        auto reading = std::async(std::launch::async, [&] { return controller.getAllPhysicalDisks()[0].getBay(); });
        if (reading.wait_for(10s) == std::future_status::timeout) {
            ADD_FAILURE() << "the read waits for a writer of the FIFO";
            // Lets it go on, so that the test can end.
            ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_EQ(reading.get(), bay);
    });
    EXPECT_THAT(log, HasSubstr("not a regular file; the last good contents stay in force"));
}

// Freed, the text of a file read again unchanged fills the space that the last parse left, and stays resident.
TEST_F(MachineFileTest, EveryReadGivesTheMemoryThatItTookBack) {
    const VorplexArrayController& controller = startStorage();
    const auto touch = [&] { std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - 1h); };
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"a bad file", [&] { write("{"); }},
        {"the bad file read again", touch},
        {"a good file", [&] { save(); }},
        {"the good file read again", touch},
    };
    logOf([&] {
        for (const auto& [read, change] : reads) {
            change();
            const int before = trims;
            controller.getVXData();
            EXPECT_GT(trims, before) << read;
        }
    });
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

TEST(HugeMachineFileTest, IsRefusedCheaplyWhileTheLastGoodOneStaysInForce) {
    VkrTest::Host host;
    host.work();
    const VkrTest::Instances drives = host.ei("VKR_VXDiskDrive");

    // The example server with a failed drive, and 15.7 million lights: valid JSON of 60 MiB.
    VkrTest::Machine machine = VkrTest::Machine::example().set({{"Leds", {}}});
    machine.controller().setDrive(1, {{"Status", 3}});
    const std::string text = machine.text();
    const std::size_t leds = text.find(R"("Leds":[])") + 8;
    std::string lights = "{}";
    for (int doubled = 0; doubled < 20; ++doubled) {
        lights += ", " + lights;
    }
    const std::filesystem::path huge = host.directory() / "huge.json";
    std::ofstream file(huge);
    file << text.substr(0, leds) << "{}";
    for (int part = 0; part < 15; ++part) {
        file << ", " << lights;
    }
    file << text.substr(leds);
    file.close();

    const VkrTest::ResourceUsage before = host.process().usage();
    std::filesystem::rename(huge, host.machineFile());
    host.work();
    const VkrTest::ResourceUsage after = host.process().usage();

    EXPECT_EQ(host.ei("VKR_VXDiskDrive"), drives);
    EXPECT_THAT(host.log(), HasSubstr("Leds: more than 64 elements; the last good contents stay in force"));
    // Read to its end under the sanitizers, such a file took 100 s and 2.3 GB, which stayed in use.
    EXPECT_LT(after.cpuSeconds - before.cpuSeconds, 20);
    EXPECT_LT(after.peakMB - before.residentMB, 256);
}

TEST(HugeMachineFileTest, WhiteSpaceBeforeAnErrorCostsLittleMoreThanItsOwnSize) {
    VkrTest::Host host;
    host.work();

    // The example server on one line, then 60 MiB of spaces on the next, where its end is broken.
    std::string text = VkrTest::Machine::example().text();
    text.back() = '\n';
    constexpr std::size_t kSpaces = 60 << 20;
    const std::filesystem::path huge = host.directory() / "huge.json";
    VkrTest::writeFile(huge, text + std::string(kSpaces, ' ') + "]");

    std::filesystem::rename(huge, host.machineFile());
    // At rest, so that one read takes it: the sanitizers would keep the memory of a first one.
    std::this_thread::sleep_for(100ms);
    const VkrTest::ResourceUsage before = host.process().usage();
    host.work();
    const VkrTest::ResourceUsage after = host.process().usage();

    EXPECT_THAT(host.log(), HasSubstr("not valid JSON at line 2, column " + std::to_string(kSpaces + 1)));
    // The parser would keep every space, and copy them all into its message: 400 MB under the sanitizers.
    EXPECT_LT(after.peakMB - before.residentMB, 96);
}

} // namespace
