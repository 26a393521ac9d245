// What the management-processor classes publish.
#include "Processors.h"

namespace VkrTest {
namespace {

using namespace testing;

// The number that ends the DeviceID, and the InstanceID of the firmware below, is that of the
// processor they belong to, counted from 1.
const std::string kController =
    R"(root/qnv:VKR_ManagementController.CreationClassName="VKR_ManagementController",)"
    R"(SystemCreationClassName="VKR_ComputerSystem",SystemName="testhost",DeviceID="QNV:VKR_ManagementController:1")";
const std::string kFirmware = R"(root/qnv:VKR_MPFirmware.InstanceID="QNV:VKR_MPFirmware:1")";

// Enumerates the class named in the path and requires exactly one instance, with this path and
// these properties. For a class with an instance per processor, the host must therefore have a
// single processor.
void expectOnly(Host& host, const std::string& path, const std::vector<Property>& properties) {
    const Instance instance = only(host.ei(classOf(path)));
    EXPECT_EQ(instance.path, path);
    EXPECT_THAT(instance, PropertiesAre(properties));
}

TEST(MPClasses, Processor) {
    Host host;
    // The two operational statuses belong to the processor and to its NIC, in that order, and the
    // descriptions follow the same order. The IPv4 address appears twice, as IPAddress and
    // IPv4Address. Of the license key only the last five characters stay readable.
    expectOnly(host, processorPath(1),
               {
                   {"Caption", "string", "Q200 Service Processor (Active)"},
                   {"Description", "string", "QN Management Processor - Q200 Service Processor"},
                   {"ElementName", "string", "Q200 Service Processor (Active)"},
                   {"HealthState", "uint16", 5},
                   {"EnabledState", "uint16", 2},
                   {"RequestedState", "uint16", 12},
                   {"EnabledDefault", "uint16", 2},
                   {"CreationClassName", "string", "VKR_ManagementProcessor"},
                   {"Name", "string", "QNV:VKR_ManagementProcessor:1"},
                   {"ResetCapability", "uint16", 4},
                   {"ControllerType", "uint16", 4},
                   {"OperationalStatus", "uint16[]", {2, 2}},
                   {"StatusDescriptions",
                    "string[]",
                    {"Management Processor Status: OK", "Management Processor NIC Status: OK"}},
                   {"Dedicated", "uint16[]", {14}},
                   {"HardwareVersion", "uint32", 3},
                   {"UniqueIdentifier", "string", "MP-QS000417"},
                   {"HostName", "string", "mp-417"},
                   {"IPv6Address", "string", "2001:db8::17"},
                   {"IPv6SubnetPrefixLength", "uint16", 64},
                   {"IPAddress", "string", "192.0.2.17"},
                   {"IPv4Address", "string", "192.0.2.17"},
                   {"IPv4SubnetMask", "string", "255.255.255.0"},
                   {"PermanentAddress", "string", "02:00:00:00:04:18"},
                   {"GatewayIPAddresses", "string[]", {"192.0.2.1", "2001:db8::1"}},
                   {"URL", "string", "https://192.0.2.17"},
                   {"SupportedProtocols", "uint16[]", {2, 3}},
                   {"NICCondition", "uint16[]", {2}},
                   {"ActiveLicense", "uint16", 2},
                   {"LicenseKey", "string", "XXXXX-XXXXX-XXXXX-00417"},
               });
}

TEST(MPClasses, ControllerAndFirmware) {
    Host host;
    // The controller shares caption, health and enabled state with its processor, but has a single
    // status: that of the NIC is not repeated here.
    expectOnly(host, kController,
               {
                   {"Caption", "string", "Q200 Service Processor (Active)"},
                   {"Description", "string", "QN Management Processor Controller - Q200 Service Processor"},
                   {"ElementName", "string", "Q200 Service Processor (Active)"},
                   {"HealthState", "uint16", 5},
                   {"EnabledState", "uint16", 2},
                   {"RequestedState", "uint16", 12},
                   {"EnabledDefault", "uint16", 2},
                   {"CreationClassName", "string", "VKR_ManagementController"},
                   {"SystemCreationClassName", "string", "VKR_ComputerSystem"},
                   {"SystemName", "string", kHostName},
                   {"DeviceID", "string", "QNV:VKR_ManagementController:1"},
                   {"ProtocolSupported", "uint16", 20},
                   {"OperationalStatus", "uint16[]", {2}},
                   {"StatusDescriptions", "string[]", {"Management Processor Controller Status: OK"}},
               });
    // The version text "1.32" is published whole and also split into 1 and 32. The identity value
    // is the element name with "QNV:" in front.
    expectOnly(host, kFirmware,
               {
                   {"Caption", "string", "Management Processor Firmware"},
                   {"Description", "string", "QN Management Processor Firmware"},
                   {"ElementName", "string", "Q200-SP"},
                   {"Name", "string", "Q200 Service Processor"},
                   {"HealthState", "uint16", 5},
                   {"InstanceID", "string", "QNV:VKR_MPFirmware:1"},
                   {"Manufacturer", "string", "Quarnell"},
                   {"IdentityInfoValue", "string[]", {"QNV:Q200-SP"}},
                   {"IdentityInfoType", "string[]", {"CIM:SoftwareFamily"}},
                   {"OperationalStatus", "uint16[]", {2}},
                   {"StatusDescriptions", "string[]", {"Management Processor Firmware Status: OK"}},
                   {"VersionString", "string", "1.32"},
                   {"MajorVersion", "uint16", 1},
                   {"MinorVersion", "uint16", 32},
                   {"ReleaseDate", "datetime", "20260101000000.000000+000"},
                   {"Classifications", "uint16[]", {10}},
                   {"ClassificationDescriptions", "string[]", {"QN Management Processor Firmware"}},
               });
}

TEST(MPClasses, CollectionViewAndAutoStart) {
    // Two different bad statuses show how the group is formed: failed gives 6, disconnected gives
    // 3, and the group takes 6.
    Host host(withNics({kNicFailed, kNicDisconnected}));
    expectOnly(host, kCollection,
               {
                   {"Description", "string", "QN Management Processor Collection"},
                   {"ElementName", "string", "Management Processor Collection"},
                   {"InstanceID", "string", "QNV:VKR_MPCollection:1"},
                   {"Caption", "string", "Management Processor Collection"},
                   {"GroupOperationalStatus", "uint16[]", {6}},
                   {"GroupStatusDescriptions", "string[]", {"Aggregate Management Processor Collection Status: Error"}},
               });
    // The member arrays run in parallel, so the same index means the same processor in each of
    // them. Here the second one has status 3 and is included.
    expectOnly(host, kView,
               {
                   {"InstanceID", "string", "QNV:VKR_MPConsolidatedStatusView:1"},
                   {"ElementName", "string", "Consolidated Status View for VKR_MPCollection"},
                   {"Caption", "string", "Consolidated Status View for VKR_MPCollection"},
                   {"GroupOperationalStatus", "uint16", 6},
                   {"GroupCreationClassName", "string", "VKR_MPCollection"},
                   {"MemberCreationClassNames", "string[]", {"VKR_ManagementProcessor", "VKR_ManagementProcessor"}},
                   {"MemberObjectPaths", "string[]", {processorPath(1), processorPath(2)}},
                   {"MemberOperationalStatus", "uint16[]", {6, 3}},
                   {"MemberStatusIncluded", "boolean[]", {true, true}},
               });
    expectOnly(host, R"(root/qnv:VKR_AutoStartMP.ProviderName="VKRMPLite")",
               {
                   {"ProviderName", "string", "VKRMPLite"},
                   {"WorkerMethodNameSpace", "string", "root/qnv"},
                   {"WorkerPollInterval", "uint16", 30},
                   {"WorkerPollIntervalStagger", "uint16", 30},
                   {"ProviderStartedHostname", "string", kHostName},
               });
}

TEST(MPClasses, Associations) {
    // The two keys stand in the order in which the class publishes its references, which differs
    // between the classes: the status view has Dependent first, the hosted collection Antecedent.
    // A case that leaves out extra expects nothing beyond the two references.
    struct Case {
        const char* className;
        Key first;
        Key second;
        std::vector<Property> extra;
    };
    const std::string processor = processorPath(1);
    const std::vector<Case> cases{
        {"VKR_MPControllerMP", {"GroupComponent", processor}, {"PartComponent", kController}},
        {"VKR_MPElementFirmwareIdentity",
         {"Antecedent", kFirmware},
         {"Dependent", processor},
         {{"UpgradeCondition", "uint16", 3}, {"ElementSoftwareStatus", "uint16[]", {6, 2}}}},
        {"VKR_MPInstalledFirmwareIdentity", {"System", processor}, {"InstalledSoftware", kFirmware}},
        {"VKR_MPHostedCollection", {"Antecedent", kSystem}, {"Dependent", kCollection}},
        {"VKR_MPComponentCS", {"GroupComponent", kSystem}, {"PartComponent", processor}},
        {"VKR_MPScopedConsolidatedStatusView", {"Dependent", kView}, {"Antecedent", kSystem}},
        {"VKR_MPMemberOfCollection",
         {"Collection", kCollection},
         {"Member", processor},
         {{"Included", "boolean", true}}},
    };
    Host host;
    for (const auto& [className, first, second, extra] : cases) {
        SCOPED_TRACE(className);
        std::vector<Property> properties{{first.name, "ref", first.value}, {second.name, "ref", second.value}};
        properties.insert(properties.end(), extra.begin(), extra.end());
        expectOnly(host, makePath(className, {first, second}), properties);
        // Walks the association from both ends, since each must lead to the other. The class
        // filter is needed because a processor or the system takes part in several of these
        // associations.
        EXPECT_THAT(pathsOf(host.ai(first.value, {"--assoc-class", className})), ElementsAre(second.value));
        EXPECT_THAT(pathsOf(host.ai(second.value, {"--assoc-class", className})), ElementsAre(first.value));
    }
}

TEST(MPClasses, EachProcessorHasInstancesOfItsOwn) {
    Host host(withNics({kNicOK, kNicOK, kNicOK}));
    expectConsistentModel(host);
    // The third processor must not reach the controller or firmware of the other two; only the
    // system and the collection are shared. Two associations link it to its firmware, yet the
    // firmware is expected once.
    EXPECT_THAT(host.ain(processorPath(3)),
                UnorderedElementsAre(EndsWith("Controller:3\""), EndsWith("Firmware:3\""), kSystem, kCollection));
}

TEST(MPClasses, StatusFollowsTheNicUnlessTheProcessorIsDisabled) {
    // One processor and what it should publish. The first status is the processor's own and the
    // second that of the NIC. A null nicText means that there is no NIC entry, neither as status
    // nor as description.
    struct Case {
        Value enabled;
        int nic;
        Value statuses;
        int health;
        std::string text;
        const char* nicText;
    };
    // A disabled NIC (3) or a shared one (4) leaves the processor OK, with 10 or 15 as the NIC's
    // own status. Disconnected (5) degrades it to 3 with health 10, and failed (6) gives 6 with
    // health 20. With MPEnabled 3 or absent the failed NIC is ignored and the processor stays OK,
    // while 6 still follows the NIC.
    const std::vector<Case> cases{
        {2, 3, {2, 10}, 5, "OK", "NIC is disabled"},
        {2, 4, {2, 15}, 5, "OK", "Not in use, MP is utilizing host NIC"},
        {2, 5, {3, 3}, 10, "Degraded", "NIC disconnected"},
        {2, 6, {6, 6}, 20, "Error", "NIC failed"},
        {2, 7, {0, 0}, 0, "Unknown", "Unknown"},
        {6, 6, {6, 6}, 20, "Error", "NIC failed"},
        {3, 6, {2}, 5, "OK", nullptr},
        {kAbsent, 6, {2}, 5, "OK", nullptr},
    };
    Machine machine = Machine::bare();
    // All the cases share one host as separate processors. The checks below rely on both
    // enumerations giving the processors in the order in which they were added.
    for (const Case& test : cases) {
        machine.addManagementProcessor({{"MPEnabled", test.enabled}, {"NicStatus", test.nic}, {"MPProductName", "P"}});
    }
    Host host(machine);
    const Instances processors = host.ei("VKR_ManagementProcessor");
    const Instances controllers = host.ei("VKR_ManagementController");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& test = cases[i];
        std::vector descriptions{"Management Processor Status: " + test.text};
        if (test.nicText) {
            descriptions.push_back("Management Processor NIC Status: " + std::string(test.nicText));
        }
        // Only 2 counts as active in the caption, so the case with 6 is inactive there although
        // its status follows the NIC. An absent MPEnabled is published as 3.
        const auto common = HasValues({{"Caption", test.enabled == 2 ? "P (Active)" : "P (Inactive)"},
                                       {"EnabledState", test.enabled == kAbsent ? Value(3) : test.enabled},
                                       {"HealthState", test.health}});
        // NICCondition gives the raw NIC status in every case, even where the processor's status
        // ignores it.
        EXPECT_THAT(processors.at(i), AllOf(common, HasValues({{"OperationalStatus", test.statuses},
                                                               {"StatusDescriptions", descriptions},
                                                               {"NICCondition", {test.nic}}})));
        // The controller takes over the first status and its text, and has no entry for the NIC in
        // any case.
        EXPECT_THAT(controllers.at(i),
                    AllOf(common, HasValues({{"OperationalStatus", {test.statuses.elements().front()}},
                                             {"StatusDescriptions",
                                              {"Management Processor Controller Status: " + test.text}}})));
    }
}

TEST(MPClasses, WhatCannotBeReadIsLeftOut) {
    // The first record has no fields at all, while the second has two that are present but empty.
    // The difference matters: an absent value drops its property, an empty one is published as
    // empty.
    Host host(Machine::bare().set(
        {{"ManagementProcessors", {record({}), record({{"MPIPv6GatewayAddr", ""}, {"MPProtocols", {}}})}}}));
    const Instances processors = host.ei("VKR_ManagementProcessor");
    // These are the names that remain, in order, when no field can be read. The addresses, the
    // host name and the license key are gone, but NICCondition stays.
    EXPECT_THAT(processors.at(0).names(),
                ElementsAre("Caption", "Description", "ElementName", "HealthState", "EnabledState", "RequestedState",
                            "EnabledDefault", "CreationClassName", "Name", "ResetCapability", "ControllerType",
                            "OperationalStatus", "StatusDescriptions", "Dedicated", "NICCondition"));
    // The caption is put together from an empty product name and the suffix for a processor that
    // is not enabled, so it begins with a space.
    EXPECT_THAT(processors.at(0), HasValues({{"Caption", " (Inactive)"}, {"ControllerType", 0}}));
    EXPECT_THAT(processors.at(1), HasValues({{"GatewayIPAddresses", {""}}, {"SupportedProtocols", {}}}));
    // kFirmware is that of processor 1, the record without fields. Its identity value is the bare
    // prefix.
    EXPECT_THAT(host.gi(kFirmware),
                HasValues({{"IdentityInfoValue", {"QNV:"}}, {"VersionString", kAbsent}, {"ReleaseDate", kAbsent}}));
}

TEST(MPClasses, FirmwareIsReadAnewForEachRequest) {
    Machine machine = Machine::example();
    Host host(machine);
    // Saved after the host was built and with no work in between, so the new values can only come
    // from reading again on the request.
    host.save(machine.setManagementProcessor(1, {{"MPFWVer", "2.5 beta"}, {"MPDate", 86400}}));
    // A version that is not plainly two numbers is still published as text, but gives no major or
    // minor number. The date counts seconds from the start of 1970: 86400 is one day, hence
    // January 2.
    EXPECT_THAT(host.gi(kFirmware), HasValues({{"VersionString", "2.5 beta"},
                                               {"MajorVersion", kAbsent},
                                               {"MinorVersion", kAbsent},
                                               {"ReleaseDate", "19700102000000.000000+000"}}));
}

TEST(MPClasses, LicenseKeyIsMaskedAndNeverLogged) {
    // Letters and digits become X, one for each character, while hyphens, spaces and underscores
    // stay. The last five characters stay readable only if the key has more than ten:
    // "SECRET78901" with eleven keeps 78901, "SECRET-890" with ten keeps none. The umlauts show
    // that characters are counted and not bytes: "SECRETäöüß" has ten characters but more bytes in
    // UTF-8, and is masked whole.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"SECRET-abc9 z_12-34", "XXXXXX-XXXX X_12-34"},
        {"SECRET78901", "XXXXXX78901"},
        {"SECRET-890", "XXXXXX-XXX"},
        {"SECRETäöüßé", "XXXXXXäöüßé"},
        {"SECRETäöüß", "XXXXXXXXXX"},
        {"", ""},
    };
    Machine machine = Machine::bare();
    std::vector<std::string> masked;
    for (const auto& [key, published] : cases) {
        machine.addManagementProcessor({{"MPLicenseKey", key}});
        masked.emplace_back(published);
    }
    Host host(machine, verbose());
    // The comparison is by position, so the keys must come back in the order in which their
    // processors were added.
    EXPECT_EQ(valuesOf(host.ei("VKR_ManagementProcessor"), "LicenseKey"), Value(masked));
    host.work();
    // The line about nicCond shows that the verbose output was really written. Without it, a log
    // that was simply empty would pass the check for the key.
    EXPECT_THAT(host.log(), AllOf(HasSubstr("nicCond from mpMRA is 2"), Not(HasSubstr("SECRET"))));
}

TEST(MPClasses, WithoutAKnownStatusTheGroupIsUnknownUntilItIsRecomputedAsOK) {
    // Covers both a machine without processors and one whose only NIC status is 0, which is not
    // known. Neither has a status from which the group could be formed.
    for (const std::vector<int>& nics : {std::vector<int>(), {0}}) {
        Host host(withNics(nics));
        // Status 6 is CMPI's "not found". Asking for an instance that does not exist must leave
        // the group status unknown.
        EXPECT_EQ(host.send({"gi", R"(VKR_MPCollection.InstanceID="other")"}).status, 6);
        // Has to come before the collection itself is fetched, because that request recomputes the
        // status and turns the 0 into 2.
        EXPECT_EQ(groupStatus(host), 0);
        EXPECT_THAT(host.gi(kCollection),
                    HasValues({{"GroupOperationalStatus", {2}},
                               {"GroupStatusDescriptions", {"Aggregate Management Processor Collection Status: OK"}}}));
        // The view shows the recomputed group status too, while the member keeps its own: with {0}
        // the group is OK and the member still unknown.
        EXPECT_THAT(host.gi(kView), HasValues({{"GroupOperationalStatus", 2}, {"MemberOperationalStatus", nics}}));
    }
}

TEST(MPClasses, WithoutTheLibraryThereIsNothingButTheHeartbeat) {
    // An absent list stands for a library that cannot be used, unlike an empty list, with which
    // the collection still exists.
    Host host(Machine::bare().set({{"ManagementProcessors", kAbsent}}), {.variables = {{"VKR_HEARTBEAT", "1"}}});
    EXPECT_THAT(host.ei("VKR_MPCollection"), IsEmpty());
    EXPECT_EQ(host.send({"gi", kCollection}).status, 6);
    // Modifying fails in the same way as getting, with "not found", since there is no membership
    // to change.
    EXPECT_EQ(host.send({"mi", memberPath(1), "Included:boolean=false"}).status, 6);
    host.subscribe();
    // The worker still runs without the library, and the heartbeat is the only event that it
    // sends.
    EXPECT_EQ(eventsOfWork(host), Value{"100"});
    EXPECT_THAT(host.log(), HasSubstr("failed to create MPMRA from factory!"));
}

TEST(MPClasses, PerformWorkIsTheOnlyMethod) {
    Host host;
    // The lower-case spelling is deliberate: method names are matched without regard to case.
    EXPECT_EQ(host.cm("VKR_AutoStartMP", "performwork"), 0);
    const Reply reply = host.send({"cm", "VKR_AutoStartMP", "Identify"});
    // 17 is CMPI's "method not found", and the message names the method that was asked for.
    EXPECT_EQ(reply.status, 17);
    EXPECT_EQ(reply.message, "Identify");
}

} // namespace
} // namespace VkrTest
