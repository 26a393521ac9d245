// The array system: its properties, the roll-up of its status, and Identify.
#include "ComponentCases.h"

namespace VkrTest {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kClass = "VKR_VXArraySystem";

TEST(ArraySystem, PublishesItsTable) {
    Host host;
    expectTable(only(host.ei(kClass)), {"CreationClassName", "Name"},
                {{{"CreationClassName", "string", kClass},
                  {"ElementName", "string", "Vorplex Array in Slot 3"},
                  {"Name", "string", "VX0A1234"},
                  {"NameFormat", "string", "Other"},
                  {"OtherIdentifyingInfo", "string[]", {"VX0A1234"}},
                  {"IdentifyingDescriptions", "string[]", {"Other Vendor Specific Name"}}},
                 workingRows("Array is operating properly"),
                 {{"Dedicated", "uint16[]", {3, 15}}}});
}

TEST(ArraySystem, IsNamedByTheSerialNumberOrElseByTheLocation) {
    expectOfControllers(
        kClass,
        {
            {{{"ControllerSerialNumber", " VX 1 "}}, {{"Name", " VX 1 "}, {"ElementName", "Vorplex Array in Slot 1"}}},
            {{{"ControllerSerialNumber", ""}, {"Physloc", physloc(5, 7)}},
             {{"Name", "PCISLOT-7"}, {"OtherIdentifyingInfo", {"PCISLOT-7"}}}},
            {{{"ControllerSerialNumber", kAbsent}, {"Physloc", physloc(3, 9)}},
             {{"Name", "EMBEDDED-3"}, {"ElementName", "Vorplex Array Embedded"}}},
            {{{"ControllerSerialNumber", kAbsent}, {"Physloc", physloc(0, 0)}},
             {{"Name", "EXTERNAL-4"}, {"ElementName", "Vorplex Array External No Slot"}}},
            {{{"ControllerSerialNumber", kAbsent}, {"Physloc", physloc(0, 1)}},
             {{"Name", "EMBEDDED-5"}, {"ElementName", "Vorplex Array External No Slot"}}},
            {{{"ControllerSerialNumber", kAbsent}, {"Physloc", kAbsent}},
             {{"Name", "UNKNOWN-6"}, {"ElementName", "Vorplex Array Unknown No Slot"}}},
            {{{"ControllerSerialNumber", kAbsent}, {"Physloc", physloc(0x15, 8)}}, {{"Name", "PCISLOT-8"}}},
        });
}

TEST(ArraySystem, RollsEverythingBehindTheControllerUp) {
    struct RollUp {
        Value controller;
        int logicalDrive;
        int enclosure;
        int drive;
        int code;
        int health;
        const char* text;
    };
    const std::vector<RollUp> cases = {
        {1, 2, 2, 1, 2, 5, "Array is operating properly"},
        {4, 2, 2, 0x8005, 2, 5, "Array is operating properly"},
        {kAbsent, 2, 2, 1, 0, 0, "Array status is Unknown"},
        {1, 1, 2, 1, 0, 0, "Array status is Unknown"},
        {1, -1, 2, 1, 0, 0, "Array status is Unknown"},
        {2, 1, 2, 1, 3, 10, "Controller Non-Failure Problem"},
        {2, 0x8009, 3, 3, 3, 10, "Controller Non-Failure Problem"},
        {1, 0x8009, 3, 3, 3, 10, "Logical Drive Non-Failure Problem"},
        {kAbsent, 5, 2, 1, 3, 10, "Logical Drive Non-Failure Problem"},
        {1, 2, 3, 3, 3, 10, "Storage Enclosure Non-Failure Problem"},
        {1, 1, 0, 1, 3, 10, "Storage Enclosure Non-Failure Problem"},
        {1, 2, 2, 3, 3, 10, "Physical Drive Non-Failure Problem"},
        {kAbsent, 2, 2, 2, 3, 10, "Physical Drive Non-Failure Problem"},
        {3, 0x8009, 3, 3, 6, 20, "Controller Failure"},
        {0, 1, 2, 1, 6, 20, "Controller Failure"},
        {3, 3, 3, 3, 6, 20, "Logical Drive Failure"},
        {2, 4, 2, 1, 6, 20, "Logical Drive Failure"},
        {3, 3, 6, 3, 6, 20, "Storage Enclosure Failure"},
    };
    Machine machine = Machine::bare();
    for (const RollUp& each : cases) {
        // A healthy element follows each, and must not mask it.
        machine.addController({{"ControllerOperationalStatus", each.controller}})
            .addEnclosure(1, {{"OverallStatus", each.enclosure}})
            .addEnclosure(2)
            .addDrive(0, {{"Status", each.drive}})
            .addDrive(1)
            .addLogicalDrive(0, {0}, {}, {{"Status", each.logicalDrive}})
            .addLogicalDrive(1, {1});
    }
    Host host(machine);
    EXPECT_THAT(host.ei(kClass), testing::Each(HasValues({{"OperationalStatus", {2}}}))) << "before the first pass";

    host.work();
    const Instances systems = host.ei(kClass);
    ASSERT_EQ(systems.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THAT(systems[i], HasValues({{"OperationalStatus", {cases[i].code}},
                                           {"HealthState", cases[i].health},
                                           {"StatusDescriptions", {cases[i].text}}}));
    }
}

TEST(ArraySystem, TheTextFollowsThePresentCauseAndTheLogOnlyTheCode) {
    Machine machine = Machine::example();
    Host host(machine, verbose());
    host.subscribe();
    const auto passShows = [&](const char* text) {
        const std::size_t logged = host.log().size();
        host.save(machine);
        host.work();
        EXPECT_EQ(only(host.ei(kClass))["StatusDescriptions"], Value{text});
        return host.log().substr(logged);
    };

    machine.controller().setDrive(0, {{"Status", 2}});
    EXPECT_THAT(passShows("Physical Drive Non-Failure Problem"),
                AllOf(HasSubstr("Array System status changed. Old: 2 New 3"),
                      HasSubstr("Send Array System Status changed indication")));

    machine.controller().setDrive(0, {{"Status", 1}}).setEnclosure(1, {{"OverallStatus", 3}});
    EXPECT_THAT(passShows("Storage Enclosure Non-Failure Problem"), Not(HasSubstr("Array System")));

    machine.controller().setEnclosure(1, {{"OverallStatus", 2}});
    EXPECT_THAT(passShows("Array is operating properly"), HasSubstr("Array System status changed. Old: 3 New 2"));
}

class ArraySystemIdentify : public testing::Test {
protected:
    static Machine threeControllers() {
        Machine machine = Machine::bare();
        machine.addController().addDrives(2);
        machine.addController().addDrives(3);
        machine.addController({{"IdentifyFails", true}}).addDrives(1);
        return machine;
    }

    Value identify(const char* system, const Words& arguments) {
        return _host.cm(makePath(kClass, {{"CreationClassName", kClass}, {"Name", system}}), "Identify", arguments);
    }

    Host _host{threeControllers()};
};

TEST_F(ArraySystemIdentify, LightsAllDrivesOfItsOwnController) {
    EXPECT_EQ(identify("VX2", {"Duration:uint32=5"}), 0);
    EXPECT_EQ(identify("VX1", {"Duration:uint32=429496729"}), 0);
    EXPECT_EQ(_host.identifyLog(),
              "controller=2 drives=0,1,2 duration=50\ncontroller=1 drives=0,1 duration=4294967290\n");
    EXPECT_EQ(identify("VX3", {"Duration:uint32=5"}), 2);
}

TEST_F(ArraySystemIdentify, ABadDurationLightsNothing) {
    for (const char* argument : {"Duration:uint32=429496730", "Duration:uint16=5", "Duration:string=5"}) {
        EXPECT_EQ(identify("VX1", {argument}), 17) << argument;
    }
    EXPECT_THAT(_host.log(), Not(HasSubstr("failed to extract")));
    EXPECT_EQ(identify("VX1", {}), 17);
    EXPECT_THAT(_host.log(), HasSubstr(":invokeMethod Identify, failed to extract Duration arg"));
    EXPECT_EQ(_host.identifyLog(), "");
}

} // namespace
} // namespace VkrTest
