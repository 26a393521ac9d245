// The base server's instance classes and associations, each against its whole table.
#include "BaseServerFixture.h"

#include <algorithm>
#include <ctime>
#include <map>

namespace VkrTest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kUuid = "5b0e7c52-31d4-4c0b-9a57-6f1d2e8a4c10";

const std::string kChassis =
    makePath("VKR_ComputerSystemChassis", {{"CreationClassName", "VKR_ComputerSystemChassis"}, {"Tag", "1"}});
const std::string kProviders = makePath("VKR_VKRSoftwareIdentity", {{"InstanceID", "QNV:VKR_VKRSoftwareIdentity-1"}});

std::string operatingSystemPath(const char* name = "Hypervisor") {
    return makePath("VKR_OperatingSystem", {{"CreationClassName", "VKR_OperatingSystem"},
                                            {"CSCreationClassName", "VKR_ComputerSystem"},
                                            {"CSName", kHostName},
                                            {"Name", name}});
}

/// The one instance of the path's class, which must have that path and answer to it.
Instance theInstance(Host& host, const std::string& path) {
    EXPECT_THAT(host.ein(classOf(path)), ElementsAre(path));
    EXPECT_EQ(host.gi(path).path, path);
    return only(host.ei(classOf(path)));
}

/// A server whose computer-system getters all fail.
Machine unreadableServer() {
    return Machine::bare().set({{"ComputerSystem", record({})}, {"Leds", {}}});
}

Value light(int type, int state) {
    return record({{"ComputerSystemLedType", type}, {"ComputerSystemLedState", state}});
}

TEST(ComputerSystem, PublishesItsTable) {
    Host host(Machine::bare().setComputerSystem({{"PrimaryOwnerPager", "101"},
                                                 {"SecondaryOwnerName", "Night shift"},
                                                 {"SecondaryOwnerContact", "night@example.com"},
                                                 {"SecondaryOwnerPager", "102"},
                                                 {"IncludedInSolution", true},
                                                 {"SolutionName", "Cluster A"}}));
    EXPECT_THAT(theInstance(host, kSystem), PropertiesAre({
                                                {"CreationClassName", "string", "VKR_ComputerSystem"},
                                                {"Name", "string", kHostName},
                                                {"ElementName", "string", kHostName},
                                                {"NameFormat", "string", "DNSName"},
                                                {"PrimaryOwnerName", "string", "Operations"},
                                                {"PrimaryOwnerContact", "string", "ops@example.com"},
                                                {"PrimaryOwnerPager", "string", "101"},
                                                {"SecondaryOwnerName", "string", "Night shift"},
                                                {"SecondaryOwnerContact", "string", "night@example.com"},
                                                {"SecondaryOwnerPager", "string", "102"},
                                                {"Roles", "string[]", {"not set"}},
                                                {"EnabledState", "uint16", 5},
                                                {"RequestedState", "uint16", 12},
                                                {"Status", "string", "OK"},
                                                {"Description", "string", kHostName},
                                                {"Caption", "string", kHostName},
                                                {"TimeOfLastStateChange", "datetime", "19700101000000.000000+000"},
                                                {"ResetCapability", "uint16", 4},
                                                {"Dedicated", "uint16[]", {0}},
                                                {"IdentifyingDescriptions",
                                                 "string[]",
                                                 {"CIM:GUID", "CIM:MAC", "CIM:Model:SerialNumber", "CIM:Tag",
                                                  "CIM:CorrelatableID", "QNV:ProductID", "QNV:VKRTarget"}},
                                                {"OtherIdentifyingInfo",
                                                 "string[]",
                                                 {kUuid, "02:00:00:00:04:17", "Q200 Rack Server:QS000417", "1",
                                                  "Q200-01:QS000417", "Q200-01", "x86-vmwarehost"}},
                                                {"Model", "string", "Q200 Rack Server"},
                                                {"SerialNumber", "string", "QS000417"},
                                                {"IdentifyingNumber", "string", kUuid},
                                                {"IncludedInSolution", "boolean", true},
                                                {"SolutionName", "string", "Cluster A"},
                                                {"LocationIndicator", "uint16", 3},
                                                {"OperationalStatus", "uint16[]", {2}},
                                                {"OperationalStatusClassNames", "string[]", {"VKR_ComputerSystem"}},
                                                {"StatusDescriptions", "string[]", {"OK"}},
                                                {"HealthState", "uint16", 0},
                                            }));
}

TEST(ComputerSystem, LeavesOutWhatCannotBeRead) {
    Host host(unreadableServer());
    const Instance system = host.gi(kSystem);
    EXPECT_THAT(system.names(),
                ElementsAre("CreationClassName", "Name", "ElementName", "NameFormat", "Roles", "EnabledState",
                            "RequestedState", "Status", "Description", "Caption", "TimeOfLastStateChange", "Dedicated",
                            "IdentifyingDescriptions", "OtherIdentifyingInfo", "OperationalStatus",
                            "OperationalStatusClassNames", "StatusDescriptions", "HealthState"));
    EXPECT_EQ(system["OtherIdentifyingInfo"], Value({"", "", ":", "1", "", "", "x86-vmwarehost"}));
}

TEST(ComputerSystem, RefreshesTheSolutionAndNothingElse) {
    Machine machine = Machine::bare().setComputerSystem({{"CanSystemBeReset", false}});
    Host host(machine);
    EXPECT_THAT(host.gi(kSystem),
                HasValues({{"IncludedInSolution", false}, {"SolutionName", kAbsent}, {"ResetCapability", 3}}));

    host.save(machine.setComputerSystem(
        {{"IncludedInSolution", true}, {"SolutionName", "Cluster B"}, {"SystemSerialNumber", "other"}}));
    const auto isRefreshed =
        HasValues({{"IncludedInSolution", true}, {"SolutionName", "Cluster B"}, {"SerialNumber", "QS000417"}});
    EXPECT_THAT(host.gi(kSystem), isRefreshed);

    host.save(machine.set({{"ComputerSystem", kAbsent}}));
    EXPECT_THAT(host.gi(kSystem), isRefreshed) << "a failed refresh keeps the last values";
}

TEST(ComputerSystem, ReadsTheLocateLightOnEveryRequest) {
    const Value stateless = record({{"ComputerSystemLedType", 1}});
    const Value typeless = record({{"ComputerSystemLedState", 1}});
    const struct {
        Value lights;
        Value indicator;
    } cases[] = {
        {{light(1, 1)}, 2},
        {{light(1, 2)}, 3},
        {{light(1, 3)}, 5},
        {{light(1, 9)}, 0},
        {{light(4, 2), light(1, 1), light(1, 3), light(4, 3)}, 2},
        {{light(4, 2), light(4, 3), light(2, 1)}, 5},
        {{light(4, 2), stateless, light(1, 1)}, 3},
        {{typeless, light(1, 3)}, 5},
        {{light(2, 1)}, kAbsent},
        {kAbsent, kAbsent},
    };
    Machine machine = Machine::bare();
    Host host(machine);
    for (const auto& [lights, indicator] : cases) {
        host.save(machine.set({{"Leds", lights}}));
        EXPECT_THAT(host.gi(kSystem), HasValues({{"LocationIndicator", indicator}})) << lights;
    }
    EXPECT_THAT(host.log(), testing::HasSubstr("error: VKRBaseServer:VKR_ComputerSystem: failed to get "
                                               "computerSystemLedMRA from factory"));
}

TEST(ComputerSystem, IsNotFoundUnderAnotherName) {
    Host host(Machine::bare());
    const Reply reply = host.send(
        {"gi", makePath("VKR_ComputerSystem", {{"CreationClassName", "VKR_ComputerSystem"}, {"Name", "other"}})});
    EXPECT_EQ(reply.status, 6);
    EXPECT_EQ(reply.message, "");
}

TEST(OperatingSystem, PublishesItsTable) {
    Host host(Machine::bare().setComputerSystem({{"OtherTypeDescription", "Type 1"}}));
    const std::time_t before = std::time(nullptr);
    const Instance system = theInstance(host, operatingSystemPath());
    EXPECT_THAT(system, PropertiesAre({
                            {"CSName", "string", kHostName},
                            {"CreationClassName", "string", "VKR_OperatingSystem"},
                            {"Name", "string", "Hypervisor"},
                            {"ElementName", "string", "Hypervisor"},
                            {"CSCreationClassName", "string", "VKR_ComputerSystem"},
                            {"OSType", "uint16", 39},
                            {"EnabledState", "uint16", 2},
                            {"RequestedState", "uint16", 0},
                            {"Status", "string", "OK"},
                            {"HealthState", "uint16", 5},
                            {"PrimaryStatus", "uint16", 1},
                            {"OperationalStatus", "uint16[]", {2}},
                            {"StatusDescriptions", "string[]", {"Operating System is operating properly"}},
                            {"Description", "string", "Bare-metal hypervisor"},
                            {"Version", "string", "5.1.0"},
                            {"Caption", "string", "Hypervisor 5.1.0"},
                            {"LastBootUpTime", "datetime", "20260301060000.000000+000"},
                            {"OtherTypeDescription", "string", "Type 1"},
                            {"LocalDateTime", "datetime", anyValue()},
                        }));

    std::tm local{};
    ASSERT_TRUE(strptime(system["LocalDateTime"].text().c_str(), "%Y%m%d%H%M%S", &local));
    EXPECT_GE(timegm(&local), before);
}

TEST(OperatingSystem, LeavesOutWhatCannotBeRead) {
    Host host(unreadableServer());
    EXPECT_THAT(theInstance(host, operatingSystemPath("undefined")), HasValues({{"Name", kAbsent},
                                                                                {"ElementName", kAbsent},
                                                                                {"OSType", 0},
                                                                                {"Description", kAbsent},
                                                                                {"Version", kAbsent},
                                                                                {"OtherTypeDescription", kAbsent}}));
}

TEST(OperatingSystem, SharesItsTypeWithTheProvidersIdentity) {
    for (const auto& [read, published] : {std::pair{2, 36}, {3, 0}}) {
        Host host(Machine::bare().setComputerSystem({{"OSType", read}}));
        EXPECT_EQ(host.gi(operatingSystemPath())["OSType"], published);
        EXPECT_EQ(host.gi(kProviders)["TargetOSTypes"], Value{published});
    }
}

TEST(OperatingSystem, TakesCaptionAndBootTimeFromTheRunningHypervisorAsFarAsItTells) {
    const auto image = [](const char* name, const Value& started) {
        return record({{"ElementName", name}, {"LastStartTime", started}});
    };
    const Value alternate = image("H 5.0 (Alt Boot Bank)", "20200101000000.000000+000");
    const Value running = image("H 5.1", "20260301070000.000000+060");
    const struct {
        Value images;
        const char* caption;
        Value bootTime;
    } cases[] = {
        {{alternate, running, image("H 5.2", "")}, "H 5.1", "20260301060000.000000+000"},
        {{image("alt boot bank", "")}, "alt boot bank", kAbsent},
        {{image("H", "yesterday")}, "H", kAbsent},
        {{image("H", "00000001000000.000000:000")}, "H", kAbsent},
        {{record({{"ElementName", "H"}})}, "H", kAbsent},
        {{record({{"LastStartTime", "20260301060000.000000+000"}})}, "", kAbsent},
        {{alternate}, "", kAbsent},
        {kAbsent, "", kAbsent},
    };
    for (const auto& [images, caption, bootTime] : cases) {
        Host host(Machine::bare().set({{"Hypervisor", images}}));
        EXPECT_THAT(host.gi(operatingSystemPath()), HasValues({{"Caption", caption}, {"LastBootUpTime", bootTime}}))
            << images;
    }
}

TEST(Chassis, PublishesItsTable) {
    Host host(Machine::bare().setComputerSystem({{"SystemVirtualSerialNumber", "VS1"}, {"SystemVirtualUUID", "VU1"}}));
    EXPECT_THAT(theInstance(host, kChassis), PropertiesAre({
                                                 {"Caption", "string", "Physical Package for this system"},
                                                 {"Description", "string", "Physical Package for this system"},
                                                 {"ElementName", "string", "Q200 Rack Server"},
                                                 {"Name", "string", "Q200 Rack Server"},
                                                 {"OperationalStatus", "uint16[]", {2}},
                                                 {"StatusDescriptions", "string[]", {"System is Functional"}},
                                                 {"Status", "string", "OK"},
                                                 {"HealthState", "uint16", 5},
                                                 {"Tag", "string", "1"},
                                                 {"UserTracking", "string", "rack-4-u17"},
                                                 {"CreationClassName", "string", "VKR_ComputerSystemChassis"},
                                                 {"Manufacturer", "string", "Quarnell"},
                                                 {"Model", "string", "Q200 Rack Server"},
                                                 {"ProductID", "string", "Q200-01"},
                                                 {"SerialNumber", "string", "QS000417"},
                                                 {"VirtualSerialNumber", "string[]", {"VS1"}},
                                                 {"VirtualUUID", "string[]", {"VU1"}},
                                                 {"TPMModule", "uint16", 2},
                                                 {"Version", "string", "A2"},
                                                 {"PoweredOn", "boolean", true},
                                                 {"RemovalConditions", "uint16", 2},
                                                 {"PackageType", "uint16", 3},
                                                 {"ChassisPackageType", "uint16", 17},
                                                 {"ChassisTypeDescription", "string", "Main System Chassis"},
                                                 {"RackMountable", "uint16", 1},
                                             }));
}

TEST(Chassis, LeavesOutWhatIsEmptyOrCannotBeRead) {
    Host other(Machine::bare().setComputerSystem({{"ChassisType", 23}}));
    EXPECT_THAT(other.gi(kChassis), HasValues({{"VirtualSerialNumber", kAbsent},
                                               {"VirtualUUID", kAbsent},
                                               {"ChassisPackageType", 23},
                                               {"RackMountable", 2}}));

    Host unreadable(unreadableServer());
    const Instance chassis = unreadable.gi(kChassis);
    EXPECT_THAT(chassis.names(), ElementsAre("Caption", "Description", "ElementName", "OperationalStatus",
                                             "StatusDescriptions", "Status", "HealthState", "Tag", "CreationClassName",
                                             "PoweredOn", "RemovalConditions", "PackageType", "RackMountable"));
    EXPECT_THAT(chassis, HasValues({{"ElementName", "VKR_ComputerSystemChassis"}, {"RackMountable", 2}}));
    EXPECT_THAT(only(unreadable.ei("VKR_ComputerSystemPackage")).names(), ElementsAre("Antecedent", "Dependent"));
}

TEST(ProvidersIdentity, PublishesItsTable) {
    Host host(Machine::bare());
    EXPECT_THAT(theInstance(host, kProviders),
                PropertiesAre({
                    {"InstanceID", "string", "QNV:VKR_VKRSoftwareIdentity-1"},
                    {"Name", "string", "qn-vkr-limited"},
                    {"ElementName", "string", "qn-vkr-limited"},
                    {"Caption", "string", "QN Halvard Management Limited WBEM Providers"},
                    {"Description", "string",
                     "QN Halvard Management Limited WBEM Providers provides only a subset of the full provider "
                     "capability from QN Halvard Management WBEM Providers for use on systems that are not managed "
                     "using the full QN Halvard Management WBEM Providers."},
                    {"VersionString", "string", "02.10.70"},
                    {"MajorVersion", "uint16", 2},
                    {"MinorVersion", "uint16", 10},
                    {"RevisionNumber", "uint16", 70},
                    {"IsEntity", "boolean", true},
                    {"Manufacturer", "string", "Quarnell Company"},
                    {"Classifications", "uint16[]", {5}},
                    {"Status", "string", "OK"},
                    {"HealthState", "uint16", 5},
                    {"OperationalStatus", "uint16[]", {2}},
                    {"StatusDescriptions", "string[]", {"VKR is installed properly"}},
                    {"TargetOSTypes", "uint16[]", {39}},
                    {"IdentityInfoValue", "string[]", {"QNV:qn-vkr-limited", "System Management"}},
                    {"IdentityInfoType", "string[]", {"CIM:SoftwareFamily", "QNV:SoftwareCategory"}},
                }));
}

TEST(SystemFirmware, PublishesItsTable) {
    Host host(Machine::bare().setFirst("SystemFirmware", {{"SFWCaption", "Main ROM"}, {"SFWVersion", "2.40.7"}}));
    EXPECT_THAT(theInstance(host, firmwarePath(1)),
                PropertiesAre({
                    {"InstanceID", "string", "QNV:VKR_SystemFirmware:1"},
                    {"HealthState", "uint16", 5},
                    {"Manufacturer", "string", "QN"},
                    {"IsEntity", "boolean", true},
                    {"Classifications", "uint16[]", {11}},
                    {"ClassificationDescriptions", "string[]", {"System Firmware"}},
                    {"OperationalStatus", "uint16[]", {2}},
                    {"StatusDescriptions", "string[]", {"System Firmware Status: OK"}},
                    {"Caption", "string", "Main ROM"},
                    {"Name", "string", "System ROM"},
                    {"ElementName", "string", "System ROM"},
                    {"Description", "string", "System ROM"},
                    {"VersionString", "string", "2.40.7"},
                    {"MajorVersion", "uint16", 2},
                    {"MinorVersion", "uint16", 40},
                    {"IdentityInfoValue", "string[]", {"QNV:Q200"}},
                    {"IdentityInfoType", "string[]", {"CIM:SoftwareFamily"}},
                    {"ReleaseDate", "datetime", "20260101000000.000000+000"},
                }));
}

TEST(SystemFirmware, NumbersItsRecordsAndKeepsThemApart) {
    const Value records{record({{"SFWVersion", "1.0"}, {"SFWActive", true}}),
                        record({{"SFWVersion", "P70 beta"}, {"SFWActive", false}}), record({})};
    Host host(Machine::bare().set({{"SystemFirmware", records}}));

    const Instances firmware = host.ei("VKR_SystemFirmware");
    ASSERT_THAT(pathsOf(firmware), ElementsAre(firmwarePath(1), firmwarePath(2), firmwarePath(3)));
    EXPECT_THAT(firmware[1],
                HasValues({{"VersionString", "P70 beta"}, {"MajorVersion", kAbsent}, {"MinorVersion", kAbsent}}));
    EXPECT_THAT(firmware[2].names(),
                ElementsAre("InstanceID", "HealthState", "Manufacturer", "IsEntity", "Classifications",
                            "ClassificationDescriptions", "OperationalStatus", "StatusDescriptions"));
    EXPECT_EQ(valuesOf(host.ei("VKR_SystemElementFirmwareIdentity"), "ElementSoftwareStatus"),
              Value({{6, 2}, {6, 4}, {6, 2}}));
}

TEST(BaseServerAutoStart, PublishesItsTable) {
    Host host(Machine::bare());
    EXPECT_THAT(theInstance(host, makePath("VKR_AutoStartBaseServer", {{"ProviderName", "VKRBaseServer"}})),
                PropertiesAre({
                    {"ProviderName", "string", "VKRBaseServer"},
                    {"WorkerMethodNameSpace", "string", "root/qnv"},
                    {"WorkerPollInterval", "uint16", 30},
                    {"WorkerPollIntervalStagger", "uint16", 0},
                    {"ProviderStartedHostname", "string", kHostName},
                }));
}

TEST(BaseServerAssociations, PublishTheirTablesAndLeadBothWays) {
    const std::string os = operatingSystemPath();
    const std::string firmware = firmwarePath(1);
    const struct {
        const char* name;
        Key first;
        Key second;
        std::vector<Property> extras;
    } associations[] = {
        {"VKR_RunningOS", {"Antecedent", os}, {"Dependent", kSystem}, {}},
        {"VKR_InstalledOS", {"PartComponent", os}, {"GroupComponent", kSystem}, {}},
        {"VKR_ComputerSystemPackage",
         {"Antecedent", kChassis},
         {"Dependent", kSystem},
         {{"PlatformGUID", "string", kUuid}}},
        {"VKR_VKRInstalledSoftwareIdentity", {"InstalledSoftware", kProviders}, {"System", kSystem}, {}},
        {"VKR_SystemElementFirmwareIdentity",
         {"Antecedent", firmware},
         {"Dependent", kSystem},
         {{"UpgradeCondition", "uint16", 3}, {"ElementSoftwareStatus", "uint16[]", {6, 2}}}},
        {"VKR_SystemInstalledFirmwareIdentity", {"System", kSystem}, {"InstalledSoftware", firmware}, {}},
    };
    Host host(Machine::bare());
    for (const auto& [name, first, second, extras] : associations) {
        SCOPED_TRACE(name);
        std::vector<Property> table{{first.name, "ref", first.value}, {second.name, "ref", second.value}};
        table.insert(table.end(), extras.begin(), extras.end());
        const std::string path = makePath(name, {first, second});

        EXPECT_THAT(theInstance(host, path), PropertiesAre(table));
        EXPECT_THAT(pathsOf(host.ai(first.value, {"--assoc-class", name})), ElementsAre(second.value));
        EXPECT_THAT(host.ain(second.value, {"--assoc-class", name}), ElementsAre(first.value));
        EXPECT_THAT(host.rin(kSystem, {"--result-class", name}), ElementsAre(path));
    }
}

/// Each of the base server's classes with the number of its instances: one of each system object, two of each
/// firmware object.
std::map<std::string, std::size_t> instanceCounts(Host& host) {
    std::map<std::string, std::size_t> counts;
    for (const char* className :
         {"VKR_ComputerSystem", "VKR_OperatingSystem", "VKR_RunningOS", "VKR_InstalledOS", "VKR_ComputerSystemChassis",
          "VKR_ComputerSystemPackage", "VKR_VKRSoftwareIdentity", "VKR_VKRInstalledSoftwareIdentity",
          "VKR_SystemFirmware", "VKR_SystemElementFirmwareIdentity", "VKR_SystemInstalledFirmwareIdentity"}) {
        counts[className] = host.ein(className).size();
    }
    return counts;
}

std::map<std::string, std::size_t> firmwareAlone() {
    return {{"VKR_ComputerSystem", 0},
            {"VKR_OperatingSystem", 0},
            {"VKR_RunningOS", 0},
            {"VKR_InstalledOS", 0},
            {"VKR_ComputerSystemChassis", 0},
            {"VKR_ComputerSystemPackage", 0},
            {"VKR_VKRSoftwareIdentity", 0},
            {"VKR_VKRInstalledSoftwareIdentity", 0},
            {"VKR_SystemFirmware", 2},
            {"VKR_SystemElementFirmwareIdentity", 2},
            {"VKR_SystemInstalledFirmwareIdentity", 2}};
}

std::map<std::string, std::size_t> everything() {
    std::map<std::string, std::size_t> counts = firmwareAlone();
    for (auto& [className, count] : counts) {
        count = std::max<std::size_t>(count, 1);
    }
    return counts;
}

TEST(BaseServerCreation, MakesTheSystemObjectsOnceTheSystemCanBeRead) {
    const Machine server = Machine::bare().add("SystemFirmware");
    Host host(Machine(server).set({{"ComputerSystem", kAbsent}}), verbose());
    EXPECT_THAT(host.ein("VKR_SystemFirmware"), ElementsAre(firmwarePath(1), firmwarePath(2)));
    EXPECT_THAT(pathsOf(host.ri(firmwarePath(2))),
                UnorderedElementsAre(testing::HasSubstr("VKR_SystemElementFirmwareIdentity"),
                                     testing::HasSubstr("VKR_SystemInstalledFirmwareIdentity")));
    // The computer system is asked of the broker, which comes back into this provider for it.
    EXPECT_THAT(host.ai(firmwarePath(1)), IsEmpty());
    EXPECT_EQ(instanceCounts(host), firmwareAlone());
    EXPECT_THAT(host.log(), testing::HasSubstr("error: VKRBaseServer: failed to create _computerSystemMRA"));

    host.save(server);
    EXPECT_THAT(host.ein("VKR_ComputerSystem"), ElementsAre(kSystem));
    EXPECT_EQ(instanceCounts(host), everything());
    EXPECT_EQ(only(host.ai(firmwarePath(2), {"--assoc-class", "VKR_SystemElementFirmwareIdentity"})).path, kSystem);
    EXPECT_THAT(host.ain(kSystem, {"--result-class", "VKR_SystemFirmware"}),
                UnorderedElementsAre(firmwarePath(1), firmwarePath(2)));
    EXPECT_EQ(host.gi(kSystem)["SerialNumber"], "QS000417");

    const std::size_t logStart = host.log().size();
    host.save(Machine(server).set({{"ComputerSystem", kAbsent}}));
    EXPECT_EQ(instanceCounts(host), everything());
    EXPECT_THAT(host.log().substr(logStart), testing::Not(testing::HasSubstr("_cmpiManagedInstanceFactory")))
        << "once there is a computer system, nothing is made again";
    expectConsistentModel(host);
}

TEST(BaseServerCreation, IsTriedAgainByTheWorkerToo) {
    const Machine server = Machine::bare().add("SystemFirmware");
    Host host(Machine(server).set({{"ComputerSystem", kAbsent}}));
    host.subscribe();
    EXPECT_EQ(valuesOf(performWork(host), "EventID"), Value{"1"});

    host.save(Machine(server).setComputerSystem({{"ShutdownCause", 2}}));
    EXPECT_EQ(valuesOf(performWork(host), "EventID"), Value{"201"}) << "the worker read the system itself";
    EXPECT_EQ(instanceCounts(host), everything());
}

TEST(BaseServerCreation, IsTriedAgainUntilTheComputerSystemIsThere) {
    Host host(Machine::bare().set(
        {{"ComputerSystem", kAbsent}, {"SystemFirmware", kAbsent}, {"ManagementProcessors", kAbsent}}));
    EXPECT_THAT(host.ein("VKR_ComputerSystem"), IsEmpty());
    EXPECT_EQ(host.send({"gi", kSystem}).status, 6);
    for (const char* missing : {"MPMRA", "_computerSystemMRA", "System Firmware MRA"}) {
        EXPECT_THAT(host.log(), testing::HasSubstr("error: VKRBaseServer: failed to create " + std::string(missing) +
                                                   " from factory!"));
    }

    host.save(Machine::bare().setFirst("Hypervisor", {{"ElementName", "Later"}}));
    EXPECT_EQ(host.gi(operatingSystemPath())["Caption"], "Hypervisor 5.1.0") << "the identity is read only once";

    host.save(Machine::bare().add("SystemFirmware"));
    EXPECT_THAT(host.ein("VKR_SystemFirmware"), ElementsAre(firmwarePath(1)));
}

} // namespace
} // namespace VkrTest
