// The pools, their capabilities and the collection of all array systems.
#include "HostDriver.h"

namespace VkrTest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// In the example server.
constexpr std::uint64_t kDiskBytes = 1172123568ULL * 512;
constexpr std::uint64_t kSsdBytes = 781422768ULL * 512;

TEST(PoolClasses, PoolProperties) {
    Host host;
    const auto pool = [](const char* id, const char* name, const char* poolId) {
        return PropertiesAre({
            {"InstanceID", "string", id},
            {"ElementName", "string", name},
            {"PoolID", "string", poolId},
            {"TotalManagedSpace", "uint64", 4 * kDiskBytes + kSsdBytes},
            {"RemainingManagedSpace", "uint64", kDiskBytes + kSsdBytes},
        });
    };
    EXPECT_THAT(only(host.ei("VKR_VXPrimordialPool")),
                pool("VKR_VXPrimordialPool-1", "Vorplex Array in Slot 3: Primordial Pool", "VX0A1234"));
    EXPECT_THAT(only(host.ei("VKR_VXStoragePool")),
                pool("VKR_VXStoragePool-1-1", "Vorplex Array in Slot 3: Array 1", "VX0A1234:1"));
}

TEST(PoolClasses, OnlyTheRemainingSpaceIsReadFresh) {
    Machine machine = Machine::example();
    Host host(machine);
    host.loadProviders();
    machine.controller().removeDrive(4);
    host.save(machine);
    EXPECT_THAT(only(host.ei("VKR_VXStoragePool")),
                HasValues({{"TotalManagedSpace", 4 * kDiskBytes + kSsdBytes}, {"RemainingManagedSpace", kDiskBytes}}));
    host.work();
    EXPECT_EQ(only(host.ei("VKR_VXStoragePool"))["TotalManagedSpace"], 4 * kDiskBytes);
}

TEST(PoolClasses, CapabilitiesProperties) {
    const auto capabilities = [](const char* id, const char* name) {
        return PropertiesAre({
            {"InstanceID", "string", id},
            {"ElementName", "string", name},
            {"ElementType", "uint16", 5},
            {"DeltaReservationDefault", "uint16", 0},
            {"DeltaReservationMax", "uint16", 0},
            {"DeltaReservationMin", "uint16", 0},
            {"DataRedundancyDefault", "uint16", 1},
            {"DataRedundancyMax", "uint16", 1},
            {"DataRedundancyMin", "uint16", 1},
            {"NoSinglePointOfFailure", "boolean", true},
            {"NoSinglePointOfFailureDefault", "boolean", true},
            {"PackageRedundancyDefault", "uint16", 1},
            {"PackageRedundancyMax", "uint16", 1},
            {"PackageRedundancyMin", "uint16", 0},
        });
    };
    EXPECT_THAT(Host().ei("VKR_VXStorageCapabilities"),
                ElementsAre(capabilities("VKR_VXStorageCapabilities-1", "Vorplex Array in Slot 3"),
                            capabilities("VKR_VXStorageCapabilities-1-1", "Vorplex Array in Slot 3: Array 1")));
}

TEST(PoolClasses, CapabilitiesFollowTheNumberOfDataDrives) {
    struct Case {
        int dataDrives;
        int data;
        bool noSinglePoint;
        int package;
    };
    const Case cases[] = {{0, 2, false, 0}, {1, 1, false, 0}, {2, 2, true, 1}, {4, 2, true, 2}, {7, 1, true, 2}};
    Machine machine = Machine::bare();
    for (const Case& c : cases) {
        machine.addController().addDrives(c.dataDrives, {{"Configuration", 2}}).addDrives(1, {{"Configuration", 3}});
    }
    const Instances capabilities = Host(machine).ei("VKR_VXStorageCapabilities");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_THAT(capabilities.at(2 * i), HasValues({{"DataRedundancyMax", c.data},
                                                       {"DataRedundancyMin", 1},
                                                       {"NoSinglePointOfFailure", c.noSinglePoint},
                                                       {"PackageRedundancyMax", c.package}}))
            << c.dataDrives;
    }
}

TEST(PoolClasses, NamesOfControllersOutsideASlot) {
    Machine machine = Machine::bare();
    machine.addController({{"Physloc", record({{"Kind", 1}})}, {"PCISlotNumber", 0}});
    machine.addController({{"Physloc", record({{"Kind", 0}})}, {"PCISlotNumber", -1}});
    machine.addController({{"Physloc", kAbsent}, {"PCISlotNumber", kAbsent}, {"ControllerSerialNumber", kAbsent}});
    Host host(machine);

    EXPECT_THAT(
        host.ei("VKR_VXStoragePool"),
        ElementsAre(HasValues({{"ElementName", "Vorplex Array Embedded: Array 1"}}),
                    HasValues({{"ElementName", "Vorplex Array External No Slot: Array 1"},
                               {"InstanceID", "VKR_VXStoragePool-2-1"}}),
                    HasValues({{"ElementName", "Vorplex Array Unknown No Slot: Array 1"}, {"PoolID", kAbsent}})));
    EXPECT_EQ(
        valuesOf(host.ei("VKR_VXStorageCapabilities"), "ElementName"),
        Value({"Vorplex Array Embedded 1", "Vorplex Array Embedded 1: Array 1", "Vorplex Array External 2",
               "Vorplex Array External 2: Array 1", "Vorplex Array UNKNOWN-3", "Vorplex Array UNKNOWN-3: Array 1"}));
}

TEST(ArrayCollection, Properties) {
    const char* caption = "Storage Array Consolidated Status";
    EXPECT_THAT(only(Host().ei("VKR_VXStorageSpecificCollection")),
                PropertiesAre({
                    {"InstanceID", "string", "VKR_VXStorageSpecificCollection-1"},
                    {"Caption", "string", caption},
                    {"Description", "string", caption},
                    {"ElementName", "string", caption},
                    {"GroupOperationalStatus", "uint16[]", {2}},
                    {"GroupStatusDescriptions", "string[]", {"Storage Arrays are operating properly"}},
                }));
}

TEST(ArrayCollection, HasTheWorstStatusOfItsArraySystems) {
    Machine machine = Machine::bare();
    machine.addController();
    machine.addController();
    Host host(machine, verbose());
    const auto collectionWith = [&](const Value& first, const Value& second) {
        machine.controller(1).set({{"ControllerOperationalStatus", first}});
        machine.controller(2).set({{"ControllerOperationalStatus", second}});
        host.save(machine);
        host.work();
        return only(host.ei("VKR_VXStorageSpecificCollection"));
    };
    const auto status = [](int code, const char* text) {
        return HasValues({{"GroupOperationalStatus", {code}}, {"GroupStatusDescriptions", {text}}});
    };
    const auto degraded = status(3, "One or more of the Array Controllers are not OK but not failed, one or more of "
                                    "the Storage Enclosures are not OK but not failed, one or more of the physical "
                                    "drives are not OK or one or more of the logical drives are not OK but not failed");
    const auto failed = status(6, "One or more of the Array Controllers have failed, one or more of the Storage "
                                  "Enclosures have failed, one or more of the logical drives have failed");

    EXPECT_THAT(collectionWith(1, 2), degraded);
    EXPECT_THAT(host.log(),
                AllOf(HasSubstr("Controller Operational Status bad, 3"), Not(HasSubstr("Send Controller"))));
    host.subscribe();
    EXPECT_THAT(collectionWith(3, 2), failed);
    EXPECT_THAT(collectionWith(1, 1), status(2, "Storage Arrays are operating properly"));
    EXPECT_THAT(collectionWith(1, kAbsent), failed) << "a status that cannot be read";
    EXPECT_THAT(host.log(), HasSubstr("Send Controller Operational Status change, Old: 6 New: 2"));
}

} // namespace
} // namespace VkrTest
