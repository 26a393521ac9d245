// What each of the six senders puts into an alert.
#include "AlertSupport.h"

namespace VkrTest {
namespace {

using Table = std::vector<Property>;
using testing::ElementsAre;

// Joins the model with the PCI slot: makeMachine() puts controller 2 into slot 7 and leaves its
// model at the default. Traps of the controller's cache, of drives and of enclosures repeat this
// text, so a new slot there needs a new text here.
constexpr const char* kControllerLocation = "Vorplex Array V8 in Slot 7";

// Joins the blocks in the order given into one table, so that a test can state a whole alert as a
// row of named parts. The order follows the sender: a drive's texts stand before its record, those
// of a logical drive after it.
testing::Matcher<const Instance&> TableIs(std::initializer_list<Table> parts) {
    Table table;
    for (const Table& part : parts) {
        table.insert(table.end(), part.begin(), part.end());
    }
    return PropertiesAre(table);
}

// Identifier and time cannot be known beforehand, so just their names and types are given. The
// severity is the one field here that depends on the event.
Table opening(int severity) {
    return {{"IndicationIdentifier", "string", anyValue()},
            {"IndicationTime", "datetime", anyValue()},
            {"PerceivedSeverity", "uint16", severity},
            {"SystemName", "string", kHostName}};
}

Table element(const std::string& path) {
    return {{"AlertingManagedElement", "string", path}, {"AlertingElementFormat", "uint16", 2}};
}

// Summary and event number are pinned. Fields with anyValue() are listed for their name and type,
// so a reworded description or recommendation leaves these tests alone, while a reworded summary
// has to be changed here too.
Table recordOf(const char* event, const Value& summary) {
    return {{"Description", "string", anyValue()},
            {"EventID", "string", event},
            {"AlertType", "uint16", anyValue()},
            {"ProviderName", "string", "VKRVorplexArray"},
            {"RecommendedActions", "string[]", anyValue()},
            {"SystemCreationClassName", "string", "VKR_ComputerSystem"},
            {"Summary", "string", summary},
            {"EventCategory", "uint16", anyValue()},
            {"ProbableCause", "uint16", anyValue()},
            {"ProbableCauseDescription", "string", anyValue()},
            {"NetworkAddresses", "string[]", anyValue()}};
}

// The three lists run in parallel: the entries at one position give the name, type and value of
// one variable. A caller that adds a name must therefore add a type and a value at the same place.
Table variables(const Value& names, const Value& types, const Value& values) {
    return {{"VariableNames", "string[]", names},
            {"VariableTypes", "uint16[]", types},
            {"VariableValues", "string[]", values}};
}

// Completes the tail of an object identifier: "0.3015" becomes "1.3.6.1.4.1.47118.0.3015". Tails
// carry no leading dot.
std::string oid(const std::string& tail) {
    return "1.3.6.1.4.1.47118." + tail;
}

// One place in a trap: the property that the alert shows and the identifier that stands for it in
// IndicationOIDs.
struct MibVariable {
    /// Without a name, a variable that the trap leaves out.
    Property property;
    // Null marks the variable as left out, so a plain {} holds a place open in trap().
    const char* oid = nullptr;
};

// Builds the trap's part of an alert. Each variable given takes one place in IndicationOIDs,
// whereas a property is added just for those with an identifier. With 3040 and two trailing {},
// the list ends in "-1", "-1" and the table has no property for either.
Table trap(int number, int flags, std::initializer_list<MibVariable> mibVariables) {
    Table table{{"TrapID", "sint32", number}, {"zbtHoTrapFlags", "sint32", flags}, {"sysName", "string", kHostName}};
    // The first three places are fixed: the identifier of the trap itself, made from its number,
    // then two empty texts. The variables start at the fourth.
    Words oids{oid("0." + std::to_string(number)), "", ""};
    for (const MibVariable& variable : mibVariables) {
        // The "-1" keeps later variables at their places; skipping a variable that is left out
        // would shift all behind it.
        oids.push_back(variable.oid ? oid(variable.oid) : "-1");
        if (variable.oid) {
            table.push_back(variable.property);
        }
    }
    table.push_back({"IndicationOIDs", "string[]", oids});
    return table;
}

// Firmware and serial number carry a label before the colon, model and manufacturer do not. "VX2"
// is the name that controller 2 also has in its path.
Table controllerTexts() {
    return {{"HWLogicalLocation", "string", kControllerLocation},
            {"HWFirmwareVersion", "string", "Vorplex Array Controller:6.34"},
            {"HWManufacturer", "string", "QN"},
            {"HWSerialNumber", "string", "Vorplex Array Controller:VX2"},
            {"DeviceModel", "string", "Vorplex Array V8"}};
}

// Controller, cache and battery alerts share these variables, and just the first value tells them
// apart. The cache size is sent in bytes and as text, here the largest value that 32 unsigned bits
// can hold.
Table controllerVariables(const char* description) {
    return variables({"FailureDescription", "CacheSizeTotal", "CacheSerialNumber"}, {1, 5, 1},
                     {description, "4294967295", "VC2"});
}

// The 3 in the location and in "EN2-3" comes from addEnclosure(3), the 2 from the controller.
// Unlike the controller's texts, these hold neither firmware nor manufacturer.
Table enclosureTexts() {
    return {{"HWLogicalLocation", "string", "Port 1I Box 3"},
            {"HWSerialNumber", "string", "Vorplex Array Enclosure:EN2-3"},
            {"DeviceModel", "string", "Q200 Backplane"}};
}

/// All happens on controller 2, whose numbers all differ, so that none can stand in for another.
class AlertContentTest : public testing::Test {
protected:
    // smallMachine() already holds controller 1, so the one added here becomes number 2. Slot 7,
    // enclosure 3, bay 6 and logical drive 4 then show up in the expected texts, paths and
    // identifiers, and a mixed-up number makes a test fail.
    static Machine makeMachine() {
        Machine machine = smallMachine();
        machine.addController({{"PCISlotNumber", 7}, {"CacheSizeInBytes", 4294967295U}})
            .addEnclosure(3)
            .addDrive(0, {{"EnclosureBoxNumber", 3}, {"Bay", 6}, {"Paths", pathsOn({"1I", "2I"}, 3)}})
            .addLogicalDrive(4, {0});
        return machine;
    }

    // The first pass after subscribing is spent here, as it reports what is already bad and not
    // what changed. Afterwards each test sees just the alerts for its own changes.
    void SetUp() override {
        host.subscribe();
        host.work();
    }

    // Saves the changed machine, runs one pass and takes the single alert from it. Tests that
    // await several alerts, or none, call storageAlertsAfter() themselves.
    Instance alert() { return only(storageAlertsAfter(host, machine)); }

    // Members are initialized in the order of their declaration, and both the builder and the host
    // are made from the machine, so it has to stay first. Changes made through the builder reach
    // the host once the machine is saved.
    Machine machine = makeMachine();
    ControllerBuilder controller = machine.controller(2);
    Host host{machine};
};

// The identifiers of both variables end in 2, the number of the controller, while the slot, 7,
// travels as a value.
TEST_F(AlertContentTest, Controller) {
    controller.set({{"ControllerOperationalStatus", 3}});
    EXPECT_THAT(alert(),
                TableIs({opening(6), element(controllerPath("VX2")), controllerTexts(),
                         recordOf("2", "Array controller failed"), controllerVariables("ControllerStateChange"),
                         trap(3015, 16,
                              {{{"zbtDaCtrlrSlot", "sint32", 7}, "3.2.2.1.1.5.2"},
                               {{"zbtDaCtrlrBoardStatus", "sint32", 3}, "3.2.2.1.1.10.2"}})}));
}

TEST_F(AlertContentTest, CacheAndBattery) {
    // Both traps share five leading variables and differ in the last two. The battery's trap
    // leaves status and error code out, so its list ends in two "-1"; the cache's trap fills them.
    // The memory is in units of 1024 bytes, rounded down: 4294967295 / 1024 gives 4194303.
    const auto acceleratorTrap = [](int number, int flags, const MibVariable& status, const MibVariable& error) {
        return trap(number, flags,
                    {{{"zbtDaCtrlrHwLocation", "string", kControllerLocation}, "3.2.2.1.1.20.2"},
                     {{"zbtDaCtrlrModel", "string", "27"}, "3.2.2.1.1.2.2"},
                     {{"ztbDaAccelCtrlrIndex", "sint32", 2}, "3.2.2.2.1.1.2"},
                     {{"zbtDaAccelSerialNumber", "string", "VC2"}, "3.2.2.2.1.11.2"},
                     {{"zbtDaAccelTotalMemory", "sint32", 4194303}, "3.2.2.2.1.12.2"},
                     status,
                     error});
    };
    // Both readings change in one pass, which yields two alerts, the battery's first. On a first
    // run the order is the other way round, as FirstRunTest shows.
    controller.set({{"CacheStatus", 2}, {"BatteryStatus", 2}});
    EXPECT_THAT(
        storageAlertsAfter(host, machine),
        ElementsAre(
            TableIs({opening(5), element(controllerPath("VX2")), controllerTexts(),
                     recordOf("8", "Cache battery failed"), controllerVariables("ControllerBatteryStateChange"),
                     acceleratorTrap(3040, 16, {}, {})}),
            TableIs({opening(4), element(controllerPath("VX2")), controllerTexts(),
                     recordOf("10", "Controller cache degraded"), controllerVariables("ControllerCacheStateChange"),
                     acceleratorTrap(3038, 12, {{"zttDaAccelStatus", "sint32", 4}, "3.2.2.2.1.2.2"},
                                     {{"zbtDaAccelErrCode", "sint32", 2}, "3.2.2.2.1.5.2"})})));
}

TEST_F(AlertContentTest, ControllerWhoseReadingsFail) {
    // The status still changes while the other readings vanish. Texts made from one reading drop
    // out of the alert, but the location falls back to "Unknown", the slot to 0, the cache size to
    // "0" and the serial number to an empty text, so that VariableValues keeps its three places.
    controller.set({{"ControllerOperationalStatus", 3},
                    {"Model", kAbsent},
                    {"PCISlotNumber", kAbsent},
                    {"FWVersion", kAbsent},
                    {"Manufacturer", kAbsent},
                    {"CacheSizeInBytes", kAbsent},
                    {"CacheSerialNumber", kAbsent},
                    {"CacheStatus", kAbsent},
                    {"BatteryStatus", kAbsent}});
    EXPECT_THAT(alert(), HasValues({{"HWLogicalLocation", "Vorplex Array in Slot Unknown"},
                                    {"HWFirmwareVersion", kAbsent},
                                    {"HWManufacturer", kAbsent},
                                    {"DeviceModel", kAbsent},
                                    {"VariableValues", {"ControllerStateChange", "0", ""}},
                                    {"zbtDaCtrlrSlot", 0}}));
}

TEST_F(AlertContentTest, LogicalDrive) {
    // Logical drives count from 0 in their names and from 1 in texts and traps: drive 4 is "LD2-4"
    // in the path, but "Logical Volume 5" and index 5, and its identifiers end in 2.5 for
    // controller and index.
    controller.setLogicalDrive(4, {{"Status", 0x8004}});
    EXPECT_THAT(alert(),
                TableIs({opening(5),
                         element(volumePath("VX2", "LD2-4")),
                         recordOf("3", "Logical drive degraded"),
                         {{"HWLogicalLocation", "string", "Logical Volume 5 (RAID 5)"}},
                         variables({"FailureDescription"}, {1}, {"StorageVolumeStateChange"}),
                         {{"DeviceOperationalStatus", "uint16[]", {3, 0x8004}},
                          {"DeviceOperationalStatusPrevious", "uint16[]", {2}}},
                         trap(3034, 12,
                              {{{"zbtDaCtrlrHwLocation", "string", "Logical Volume 5 (RAID 5)"}, "3.2.2.1.1.20.2"},
                               {{"zbtDaLogDrvCtlrIndex", "sint32", 2}, "3.2.3.1.1.1.2.5"},
                               {{"ztbDaLogDrvIndex", "sint32", 5}, "3.2.3.1.1.2.2.5"},
                               {{"zbtDaLogDrvStatus", "sint32", 5}, "3.2.3.1.1.4.2.5"}})}));

    // Status 1 raises no alert, yet it is remembered: the alert for status 2 then gives 0 as the
    // previous status, and not the values of the degraded state before it.
    controller.setLogicalDrive(4, {{"Status", 1}});
    EXPECT_THAT(storageAlertsAfter(host, machine), testing::IsEmpty());
    controller.setLogicalDrive(4, {{"Status", 2}});
    EXPECT_EQ(alert()["DeviceOperationalStatusPrevious"], std::vector{0});
}

TEST_F(AlertContentTest, Drive) {
    constexpr const char* kLocation = "Physical Volume Port 1I,2I Box 3 Bay 6";
    // The path joins the model without its blanks and the serial number: "QK 600 SAS" and "D2-0"
    // give "QK600SAS-D2-0". The index 196614 is 3 * 65536 + 6, from box 3 and bay 6, and also ends
    // the identifiers. Interface 3 is sent as "3" among the variables but as type 4 in the trap.
    // The closing {} is the place for the wear status.
    controller.setDrive(0, {{"Status", 3}, {"LastFailureReason", 20}});
    EXPECT_THAT(alert(), TableIs({opening(6),
                                  element(drivePath("VX2", "QK600SAS-D2-0")),
                                  {{"HWFirmwareVersion", "string", "Vorplex Array Physical Drive:2.14"},
                                   {"HWLogicalLocation", "string", kLocation},
                                   {"HWPhysicalLocation", "string", "6"},
                                   {"DeviceControllerLogicalLocation", "string", kControllerLocation},
                                   {"HWSerialNumber", "string", "Vorplex Array Physical Disk:D2-0"},
                                   {"DeviceModel", "string", "QK 600 SAS"}},
                                  recordOf("2", "Physical drive failed"),
                                  variables({"FailureDescription", "DriveInterface", "LastFailureDescription"},
                                            {1, 4, 1}, {"DiskDriveStatusChange", "3", "Failure Code 20"}),
                                  trap(3046, 16,
                                       {{{"zbtDaCntlrHwLocation", "string", kControllerLocation}, "3.2.2.1.1.20.2"},
                                        {{"zbtDaPhyDrvCntlrIndex", "sint32", 2}, "3.2.5.1.1.1.2.196614"},
                                        {{"zbtDaPhyDrvIndex", "sint32", 196614}, "3.2.5.1.1.2.2.196614"},
                                        {{"zbtDaPhyDrvLocationString", "string", kLocation}, "3.2.5.1.1.64.2.196614"},
                                        {{"zbtDaPhyDrvType", "sint32", 4}, "3.2.5.1.1.60.2.196614"},
                                        {{"zbtDaPhyDrvModel", "string", "QK 600 SAS"}, "3.2.5.1.1.3.2.196614"},
                                        {{"zbtDaPhyDrvFWRev", "string", "2.14"}, "3.2.5.1.1.4.2.196614"},
                                        {{"zbtDaPhyDrvSerialNum", "string", "D2-0"}, "3.2.5.1.1.51.2.196614"},
                                        {{"zbtDaPhyDrvFailureCode", "sint32", 20}, "3.2.5.1.1.55.2.196614"},
                                        {{"zbtDaPhyDrvStatus", "sint32", 3}, "3.2.5.1.1.37.2.196614"},
                                        {{"zbtDaPhyDrvBusNumber", "sint32", 3}, "3.2.5.1.1.50.2.196614"},
                                        {}})}));
}

TEST_F(AlertContentTest, WearOfADriveWithoutAGauge) {
    // A change of wear alone raises the alert, here without SupportsGasGauge. Interface 2 becomes
    // type 3 in the trap, and with no failure reason set the last variable reads "None".
    controller.setDrive(0, {{"SSDWearStatus", 3}, {"Interface", 2}});
    const Instance wear = alert();
    EXPECT_THAT(wear,
                HasValues({{"VariableValues", {"DiskDriveSSDStatusChange", "2", "None"}}, {"zbtDaPhyDrvType", 3}}));
    // The last place, which holds "-1" when a drive fails, now carries the identifier of the wear
    // status.
    EXPECT_EQ(wear["IndicationOIDs"].elements().back(), oid("3.2.5.1.1.73.2.196614"));
}

TEST_F(AlertContentTest, DriveWithAPlaceholderSerialNumberAndOddReadings) {
    // Adding a drive raises no alert, so a second change is needed to get one. The placeholder is
    // kept out of HWSerialNumber but goes into the trap as it is, and interface 7 falls back to
    // type 1.
    controller.addDrive(1, {{"SerialNumber", "xNoSerialNum1"}, {"Interface", 7}, {"EnclosureBoxNumber", 2147483647}});
    EXPECT_THAT(storageAlertsAfter(host, machine), testing::IsEmpty());
    controller.setDrive(1, {{"Status", 2}});
    EXPECT_THAT(
        alert(),
        HasValues({{"HWSerialNumber", kAbsent}, {"zbtDaPhyDrvSerialNum", "xNoSerialNum1"}, {"zbtDaPhyDrvType", 1}}));
}

TEST_F(AlertContentTest, Enclosure) {
    // Fans and power supply share this trap layout, property name and status value; number, flags
    // and the identifier of the status tell them apart. Enclosure 3 has the index 4, so the
    // identifiers end in 2.4.
    const auto enclosureTrap = [](int number, int flags, const char* statusOid) {
        return trap(number, flags,
                    {{{"zbtSsBoxCntlrHwLocation", "string", kControllerLocation}, "8.2.1.1.18.2.4"},
                     {{"zbtSsBoxCntlrIndex", "sint32", 2}, "8.2.1.1.1.2.4"},
                     {{"zbtSsBoxBusIndex", "sint32", 4}, "8.2.1.1.2.2.4"},
                     {{"zbtSsBoxVendor", "string", "QN"}, "8.2.1.1.6.2.4"},
                     {{"zbtSsBoxModel", "string", "Q200 Backplane"}, "8.2.1.1.4.2.4"},
                     {{"zbtSsBoxSerialNumber", "string", "EN2-3"}, "8.2.1.1.17.2.4"},
                     {{"zbtSsBoxFanorPowerSupplyStatus", "sint32", 3}, statusOid},
                     {{"zbtSsBoxLocationString", "string", "Port 1I Box 3"}, "8.2.1.1.23.2.4"}});
    };
    const Table processor = element(processorPath("2-3"));
    // Three parts go bad in one pass, and each sends its own alert in the fixed order fans, power
    // supply, temperature. The temperature's trap has a single variable.
    controller.setEnclosure(3, {{"FanStatus", 0x8003}, {"PowerSupplyStatus", 0x8007}, {"TempSensorStatus", 0x800A}});
    EXPECT_THAT(
        storageAlertsAfter(host, machine),
        ElementsAre(TableIs({opening(6), processor, enclosureTexts(), recordOf("6", "Enclosure fans failed"),
                             enclosureTrap(8029, 16, "8.2.1.1.7.2.4")}),
                    TableIs({opening(5), processor, enclosureTexts(), recordOf("3", "Enclosure power supply failed"),
                             enclosureTrap(8031, 12, "8.2.1.1.11.2.4")}),
                    TableIs({opening(5), processor, enclosureTexts(), recordOf("8", "Enclosure temperature high"),
                             trap(8010, 12, {{{"zbtVXEncTempTrapStatus", "sint32", 3}, "8.2.1.1.9.2.4"}})})));
}

TEST(HeartbeatTest, IsSentOnEachPassWhileIndicationsAreEnabled) {
    Host host(Machine::bare(), {.variables = {{"VKR_HEARTBEAT", "1"}}});
    // Each call runs a pass, so the number of calls matters. The alerts are filtered here and not
    // through storageAlerts(), which looks up the element that an alert names: a heartbeat names
    // none.
    const auto heartbeats = [&] { return where(host.work(), "ProviderName", "VKRVorplexArray"); };
    EXPECT_THAT(heartbeats(), testing::IsEmpty());

    host.subscribe();
    // The list has ten places though no variable is sent: "-1" in the first, where a trap has its
    // own identifier, and no value in the other nine.
    std::vector<Value> oids(10, kAbsent);
    oids[0] = "-1";
    // The count starts at 1 although a pass without a subscriber has gone before, so it counts
    // heartbeats sent and not passes.
    for (const char* summary : {"Storage heartbeat 1", "Storage heartbeat 2"}) {
        const Instance heartbeat = only(heartbeats());
        EXPECT_EQ(classOf(heartbeat.path), "VKR_VorplexArrayIndication");
        EXPECT_THAT(heartbeat, TableIs({opening(2), recordOf("100", summary), {{"IndicationOIDs", "string[]", oids}}}));
    }
}

} // namespace
} // namespace VkrTest
