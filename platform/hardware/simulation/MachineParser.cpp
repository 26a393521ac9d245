/*
 * Turns the text of a machine file into typed records. parseMachine parses the text under kLimits
 * and hands the document to the read overload for Machine. From there each record type has an
 * overload of its own, and a row of its field table calls read again for the type of the member,
 * down to the plain values in FieldReader.h. A Node goes along on the way down, so that an error
 * can name its place. Clashes between elements are looked for last, once the records are complete,
 * and a failure throws, so no partial machine is returned.
 */
#include "MachineParser.h"

#include "FieldReader.h"
#include "IdentityCheck.h"

// The overloads of read are found through their Node argument, which an unnamed namespace would prevent.
namespace VKR::Simulation {

// Being no template, this overload wins over the one for std::optional in FieldReader.h, which
// would accept negative times. It is chosen by the member's type and not by the field's name. Both
// bounds are included: 0 and 253402300799 pass, -1 and 253402300800 are refused.
static void read(const Node& node, std::optional<std::time_t>& out) {
    // A CIM datetime counts from 1970 and has four digits for the year.
    constexpr std::int64_t kEndOfYear9999 = 253402300799;
    // readInteger takes its bounds as time_t, so the upper one has to fit in that type. With a
    // 64-bit time_t the end of the year 9999 is the smaller; with a 32-bit one it is the type's
    // own maximum.
    constexpr auto kLatest = std::min<std::int64_t>(kEndOfYear9999, std::numeric_limits<std::time_t>::max());
    out = readInteger<std::time_t>(node, 0, kLatest);
}

// Each row pairs a name in the file with a member, and the member's type picks the read overload,
// so a change of that type also changes what the file may hold. Names are compared exactly:
// "TPMStatus" is read, "tpmStatus" is an unknown field.
static void read(const Node& node, ComputerSystemReadings& out) {
    // The element type has to be written out: each row is a `field` of a different type and
    // becomes a Field only by conversion.
    static constexpr Field<ComputerSystemReadings> kFields[] = {
        field<&ComputerSystemReadings::manufacturer>("Manufacturer"),
        field<&ComputerSystemReadings::systemProductName>("SystemProductName"),
        field<&ComputerSystemReadings::systemProductID>("SystemProductID"),
        field<&ComputerSystemReadings::systemSerialNumber>("SystemSerialNumber"),
        field<&ComputerSystemReadings::systemUUID>("SystemUUID"),
        field<&ComputerSystemReadings::systemMACAddress>("SystemMACAddress"),
        field<&ComputerSystemReadings::systemCorrelatableId>("SystemCorrelatableId"),
        field<&ComputerSystemReadings::systemAssetTag>("SystemAssetTag"),
        field<&ComputerSystemReadings::systemHWVersion>("SystemHWVersion"),
        field<&ComputerSystemReadings::systemVirtualSerialNumber>("SystemVirtualSerialNumber"),
        field<&ComputerSystemReadings::systemVirtualUUID>("SystemVirtualUUID"),
        field<&ComputerSystemReadings::chassisType>("ChassisType"),
        field<&ComputerSystemReadings::chassisTypeText>("ChassisTypeText"),
        field<&ComputerSystemReadings::tpmStatus>("TPMStatus"),
        field<&ComputerSystemReadings::canSystemBeReset>("CanSystemBeReset"),
        field<&ComputerSystemReadings::primaryOwnerName>("PrimaryOwnerName"),
        field<&ComputerSystemReadings::primaryOwnerContact>("PrimaryOwnerContact"),
        field<&ComputerSystemReadings::primaryOwnerPager>("PrimaryOwnerPager"),
        field<&ComputerSystemReadings::secondaryOwnerName>("SecondaryOwnerName"),
        field<&ComputerSystemReadings::secondaryOwnerContact>("SecondaryOwnerContact"),
        field<&ComputerSystemReadings::secondaryOwnerPager>("SecondaryOwnerPager"),
        field<&ComputerSystemReadings::includedInSolution>("IncludedInSolution"),
        field<&ComputerSystemReadings::solutionName>("SolutionName"),
        field<&ComputerSystemReadings::hostOSName>("HostOSName"),
        field<&ComputerSystemReadings::hostOSDescription>("HostOSDescription"),
        field<&ComputerSystemReadings::hostOSVersion>("HostOSVersion"),
        field<&ComputerSystemReadings::osType>("OSType"),
        field<&ComputerSystemReadings::otherTypeDescription>("OtherTypeDescription"),
        field<&ComputerSystemReadings::shutdownCause>("ShutdownCause"),
        field<&ComputerSystemReadings::postErrOccurred>("PostErrOccurred"),
        field<&ComputerSystemReadings::postErrorCodes>("PostErrorCodes"),
        field<&ComputerSystemReadings::postErrorMessages>("PostErrorMessages"),
    };
    // A name without a row is an error, so a misspelt field is reported and does not just leave
    // its member at the initial value.
    readFields(node, out, kFields);
}

// Runs once for each element of the Leds list, on a record that readList has just
// value-initialised.
static void read(const Node& node, LedReadings& out) {
    static constexpr Field<LedReadings> kFields[] = {
        field<&LedReadings::type>("ComputerSystemLedType"),
        field<&LedReadings::state>("ComputerSystemLedState"),
    };
    readFields(node, out, kFields);
}

// No row is mandatory: an element written as {} is accepted and gives a record with its initial
// values.
static void read(const Node& node, SystemFirmwareReadings& out) {
    static constexpr Field<SystemFirmwareReadings> kFields[] = {
        field<&SystemFirmwareReadings::caption>("SFWCaption"),
        field<&SystemFirmwareReadings::elementName>("SFWElementName"),
        field<&SystemFirmwareReadings::identityInfo>("SFWIdentityInfo"),
        field<&SystemFirmwareReadings::version>("SFWVersion"),
        field<&SystemFirmwareReadings::releaseDate>("SFWReleaseDate"),
        field<&SystemFirmwareReadings::active>("SFWActive"),
    };
    readFields(node, out, kFields);
}

// The records made here are the ones that hypervisorIdentities in MachineFile.cpp gives to its
// callers.
static void read(const Node& node, HypervisorIdentity& out) {
    static constexpr Field<HypervisorIdentity> kFields[] = {
        field<&HypervisorIdentity::elementName>("ElementName"),
        field<&HypervisorIdentity::lastStartTime>("LastStartTime"),
    };
    readFields(node, out, kFields);
}

// A bad value, in MPLicenseKey for example, is reported by its path and the expected kind only, as
// the checks in FieldReader.h do not put the value in the message.
static void read(const Node& node, ManagementProcessorReadings& out) {
    static constexpr Field<ManagementProcessorReadings> kFields[] = {
        field<&ManagementProcessorReadings::nicStatus>("NicStatus"),
        field<&ManagementProcessorReadings::productName>("MPProductName"),
        field<&ManagementProcessorReadings::type>("MPType"),
        field<&ManagementProcessorReadings::enabled>("MPEnabled"),
        field<&ManagementProcessorReadings::hwVer>("MPHWVer"),
        field<&ManagementProcessorReadings::uid>("MPUID"),
        field<&ManagementProcessorReadings::firmwareFamily>("MPFirmwareFamily"),
        field<&ManagementProcessorReadings::fwVer>("MPFWVer"),
        field<&ManagementProcessorReadings::date>("MPDate"),
        field<&ManagementProcessorReadings::hostName>("MPHostName"),
        field<&ManagementProcessorReadings::url>("MPURL"),
        field<&ManagementProcessorReadings::protocols>("MPProtocols"),
        field<&ManagementProcessorReadings::permanentAddr>("MPPermanentAddr"),
        field<&ManagementProcessorReadings::ipv4Addr>("MPIPv4Addr"),
        field<&ManagementProcessorReadings::ipv4SubnetMask>("MPIPv4SubnetMask"),
        field<&ManagementProcessorReadings::ipv4GatewayAddr>("MPIPv4GatewayAddr"),
        field<&ManagementProcessorReadings::ipv6Addr>("MPIPv6Addr"),
        field<&ManagementProcessorReadings::ipv6SubnetPrefixLength>("MPIPv6SubnetPrefixLength"),
        field<&ManagementProcessorReadings::ipv6GatewayAddr>("MPIPv6GatewayAddr"),
        field<&ManagementProcessorReadings::license>("MPLicense"),
        field<&ManagementProcessorReadings::licenseKey>("MPLicenseKey"),
        field<&ManagementProcessorReadings::hackerAttemptThreshold>("MPHackerAttemptThreshold"),
        field<&ManagementProcessorReadings::hackerAttemptThresholdExceeded>("MPHackerAttemptThresholdExceeded"),
        field<&ManagementProcessorReadings::selfTestError>("MPSelfTestError"),
        field<&ManagementProcessorReadings::interfaceError>("MPInterfaceError"),
    };
    readFields(node, out, kFields);
    // Not a field of the file but the element's place in the ManagementProcessors list, counted
    // from 0, so the second processor gets 1. Reordering the list in the file therefore renumbers
    // the processors.
    out.position = node.position;
}

// Fills the readings and not a VorplexArrayPhysicalPath, which takes them in its constructor and
// has no setters.
static void read(const Node& node, PhysicalPathReadings& out) {
    static constexpr Field<PhysicalPathReadings> kFields[] = {
        field<&PhysicalPathReadings::port>("Port"),
        field<&PhysicalPathReadings::box>("Box"),
        field<&PhysicalPathReadings::status>("Status"),
    };
    readFields(node, out, kFields);
}

// The general overload for vectors would need a default constructor for the element, which
// VorplexArrayPhysicalPath does not have. This one matches PhysicalPaths exactly, so it is
// preferred, and has each element read as PhysicalPathReadings and then made into a path.
static void read(const Node& node, PhysicalPaths& out) {
    out = readList<PhysicalPathReadings, VorplexArrayPhysicalPath>(node);
}

// Two enclosures with the same EnclosureBoxNumber pass here, since only one element is in view;
// checkIdentities refuses them later.
static void read(const Node& node, EnclosureReadings& out) {
    static constexpr Field<EnclosureReadings> kFields[] = {
        field<&EnclosureReadings::enclosureBoxNumber>("EnclosureBoxNumber"),
        field<&EnclosureReadings::boxNumber>("BoxNumber"),
        field<&EnclosureReadings::serialNumber>("SerialNumber"),
        field<&EnclosureReadings::manufacturer>("Manufacturer"),
        field<&EnclosureReadings::model>("Model"),
        field<&EnclosureReadings::fwVersion>("FWVersion"),
        field<&EnclosureReadings::paths>("Paths"),
        field<&EnclosureReadings::overallStatus>("OverallStatus"),
        field<&EnclosureReadings::fanStatus>("FanStatus"),
        field<&EnclosureReadings::powerSupplyStatus>("PowerSupplyStatus"),
        field<&EnclosureReadings::tempSensorStatus>("TempSensorStatus"),
        field<&EnclosureReadings::backplaneSpeed>("BackplaneSpeed"),
        field<&EnclosureReadings::driveBays>("DriveBays"),
        field<&EnclosureReadings::duplexLocation>("DuplexLocation"),
    };
    readFields(node, out, kFields);
}

// Has no field table, because the names stand in kNames and the values in `counters`. The position
// of a name is the index of its counter: the third name fills counters[2]. The two must therefore
// keep the same order, and each name needs a counter. A counter that the file leaves out keeps its
// initial value.
static void read(const Node& node, VorplexArrayDiskStatistics& out) {
    readMembers(node, [&out](const Node& member) {
        const auto& names = VorplexArrayDiskStatistics::kNames;
        const auto* found = std::find(names.begin(), names.end(), member.name);
        if (found == names.end()) {
            // Makes readMembers report an unknown field at this member's path.
            return false;
        }
        // at() checks the index, so a name without a counter would throw std::out_of_range and not
        // write past the end.
        read(member, out.counters.at(static_cast<std::size_t>(found - names.begin())));
        return true;
    });
}

// Numbers are checked against the range of the member's type and not against the names of an enum,
// so Status also takes a number without a name. JSON has no hexadecimal, so WornOut, 0x8006, is
// written as 32774. DiskStatistics is optional, and its member is filled as soon as the name is
// there: {} gives a drive that keeps statistics, a missing name one that does not, and null is
// refused as not being an object.
static void read(const Node& node, PhysicalDiskReadings& out) {
    static constexpr Field<PhysicalDiskReadings> kFields[] = {
        field<&PhysicalDiskReadings::id>("Id"),
        field<&PhysicalDiskReadings::serialNumber>("SerialNumber"),
        field<&PhysicalDiskReadings::model>("Model"),
        field<&PhysicalDiskReadings::manufacturer>("Manufacturer"),
        field<&PhysicalDiskReadings::firmWareRevision>("FirmWareRevision"),
        field<&PhysicalDiskReadings::enclosureBoxNumber>("EnclosureBoxNumber"),
        field<&PhysicalDiskReadings::box>("Box"),
        field<&PhysicalDiskReadings::bay>("Bay"),
        field<&PhysicalDiskReadings::paths>("Paths"),
        field<&PhysicalDiskReadings::status>("Status"),
        field<&PhysicalDiskReadings::lastFailureReason>("LastFailureReason"),
        field<&PhysicalDiskReadings::configuration>("Configuration"),
        field<&PhysicalDiskReadings::isActiveSpare>("IsActiveSpare"),
        field<&PhysicalDiskReadings::blockSize>("BlockSize"),
        field<&PhysicalDiskReadings::totalBlocks>("TotalBlocks"),
        field<&PhysicalDiskReadings::remainingBlocks>("RemainingBlocks"),
        field<&PhysicalDiskReadings::interface>("Interface"),
        field<&PhysicalDiskReadings::placement>("Placement"),
        field<&PhysicalDiskReadings::driveRotationalSpeed>("DriveRotationalSpeed"),
        field<&PhysicalDiskReadings::negotiatedWidth>("NegotiatedWidth"),
        field<&PhysicalDiskReadings::negotiatedSpeed>("NegotiatedSpeed"),
        field<&PhysicalDiskReadings::isHotSwappable>("IsHotSwappable"),
        field<&PhysicalDiskReadings::totalPowerOnHours>("TotalPowerOnHours"),
        field<&PhysicalDiskReadings::supportsGasGauge>("SupportsGasGauge"),
        field<&PhysicalDiskReadings::ssdWearStatus>("SSDWearStatus"),
        field<&PhysicalDiskReadings::percentEnduranceUsed>("PercentEnduranceUsed"),
        field<&PhysicalDiskReadings::lifeRemaining>("LifeRemaining"),
        field<&PhysicalDiskReadings::trellCarrierAuthStatus>("TrellCarrierAuthStatus"),
        field<&PhysicalDiskReadings::trellCarrierOtherAuthStatus>("TrellCarrierOtherAuthStatus"),
        field<&PhysicalDiskReadings::trellCarrierAppFWRev>("TrellCarrierAppFWRev"),
        field<&PhysicalDiskReadings::trellCarrierBootLoaderFWRev>("TrellCarrierBootLoaderFWRev"),
        field<&PhysicalDiskReadings::diskStatistics>("DiskStatistics"),
    };
    readFields(node, out, kFields);
}

// Both are drive ids, and one that is left out stays 0.
static void read(const Node& node, DiskReplacement& out) {
    static constexpr Field<DiskReplacement> kFields[] = {
        field<&DiskReplacement::spare>("Spare"),
        field<&DiskReplacement::replaced>("Replaced"),
    };
    readFields(node, out, kFields);
}

// The id lists are read by the general overload for vectors, which checks each element by itself:
// in [3, "4"] the second is refused, with a path that ends in DataDisks[1]. Whether a drive with
// such an id exists is not checked, in keeping with getDataDisks, which may name absent drives.
static void read(const Node& node, LogicalDiskReadings& out) {
    static constexpr Field<LogicalDiskReadings> kFields[] = {
        field<&LogicalDiskReadings::serialNumber>("SerialNumber"),
        field<&LogicalDiskReadings::logicalVolumeNumber>("LogicalVolumeNumber"),
        field<&LogicalDiskReadings::driveLabel>("DriveLabel"),
        field<&LogicalDiskReadings::osName>("OSName"),
        field<&LogicalDiskReadings::status>("Status"),
        field<&LogicalDiskReadings::tolerance>("Tolerance"),
        field<&LogicalDiskReadings::blockSize>("BlockSize"),
        field<&LogicalDiskReadings::totalBlocks>("TotalBlocks"),
        field<&LogicalDiskReadings::consumedPhysicalBytes>("ConsumedPhysicalBytes"),
        field<&LogicalDiskReadings::stripeSize>("StripeSize"),
        field<&LogicalDiskReadings::acceleratorStatus>("AcceleratorStatus"),
        field<&LogicalDiskReadings::deleteable>("Deleteable"),
        field<&LogicalDiskReadings::percentComplete>("PercentComplete"),
        field<&LogicalDiskReadings::dataDisks>("DataDisks"),
        field<&LogicalDiskReadings::spareDisks>("SpareDisks"),
        field<&LogicalDiskReadings::atLeastOneSpareAvailable>("AtLeastOneSpareAvailable"),
        field<&LogicalDiskReadings::replacements>("Replacements"),
    };
    readFields(node, out, kFields);
}

// The parts of a location are elements of a byte array, which a pointer to member cannot name, so
// these rows hold their own functions in place of `field`. The value has to fit the type of one
// such element, and the other bytes stay as they were.
static void read(const Node& node, physloc_t& out) {
    static constexpr Field<physloc_t> kFields[] = {
        {"Kind", [](const Node& kind, physloc_t& to) { read(kind, to.bytes[physloc_t::kKindByte]); }},
        {"Slot", [](const Node& slot, physloc_t& to) { read(slot, to.bytes[physloc_t::kSlotByte]); }},
    };
    readFields(node, out, kFields);
}

/// In the file, a controller's own readings and the rest are one object.
struct ControllerFields : ControllerReadings {
    bool supportsCarrierAuthentication = false;
    bool identifyFails = false;
    // Held as readings because the drive classes take theirs at construction and cannot be filled
    // field by field.
    std::vector<EnclosureReadings> enclosures;
    std::vector<PhysicalDiskReadings> physicalDisks;
    std::vector<LogicalDiskReadings> logicalDisks;
};

// Rows for the base and for the derived record can stand in one table, since a pointer to a member
// of the base also applies to the derived object. A name in the file need not match its member:
// SupportsTrellCarrierAuthentication fills supportsCarrierAuthentication.
static void read(const Node& node, ControllerFields& out) {
    static constexpr Field<ControllerFields> kFields[] = {
        field<&ControllerReadings::controllerSerialNumber>("ControllerSerialNumber"),
        field<&ControllerReadings::manufacturer>("Manufacturer"),
        field<&ControllerReadings::model>("Model"),
        field<&ControllerReadings::fwVersion>("FWVersion"),
        field<&ControllerReadings::controllerType>("ControllerType"),
        field<&ControllerReadings::physloc>("Physloc"),
        field<&ControllerReadings::pciSlotNumber>("PCISlotNumber"),
        field<&ControllerReadings::vxPorts>("VXPorts"),
        field<&ControllerReadings::controllerOperationalStatus>("ControllerOperationalStatus"),
        field<&ControllerReadings::controllerStatus>("ControllerStatus"),
        field<&ControllerReadings::rdgSupportedType>("RDGSupportedType"),
        field<&ControllerReadings::rebuildPriority>("RebuildPriority"),
        field<&ControllerReadings::expandPriority>("ExpandPriority"),
        field<&ControllerReadings::numberOfSASPorts>("NumberOfSASPorts"),
        field<&ControllerReadings::numberOfSASInternalPorts>("NumberOfSASInternalPorts"),
        field<&ControllerReadings::numberOfSASExternalPorts>("NumberOfSASExternalPorts"),
        field<&ControllerReadings::numberOfSCSIBuses>("NumberOfSCSIBuses"),
        field<&ControllerReadings::cacheBoardPresent>("CacheBoardPresent"),
        field<&ControllerReadings::cacheSerialNumber>("CacheSerialNumber"),
        field<&ControllerReadings::cacheSizeInBytes>("CacheSizeInBytes"),
        field<&ControllerReadings::cacheStatus>("CacheStatus"),
        field<&ControllerReadings::cacheState>("CacheState"),
        field<&ControllerReadings::cacheReadPercent>("CacheReadPercent"),
        field<&ControllerReadings::cacheWritePercent>("CacheWritePercent"),
        field<&ControllerReadings::cacheParityReadErrors>("CacheParityReadErrors"),
        field<&ControllerReadings::cacheParityWriteErrors>("CacheParityWriteErrors"),
        field<&ControllerReadings::cacheHasBattery>("CacheHasBattery"),
        field<&ControllerReadings::cacheBackupPowerSource>("CacheBackupPowerSource"),
        field<&ControllerReadings::batteryStatus>("BatteryStatus"),
        field<&ControllerFields::supportsCarrierAuthentication>("SupportsTrellCarrierAuthentication"),
        field<&ControllerFields::identifyFails>("IdentifyFails"),
        field<&ControllerFields::enclosures>("Enclosures"),
        field<&ControllerFields::physicalDisks>("PhysicalDisks"),
        field<&ControllerFields::logicalDisks>("LogicalDisks"),
    };
    readFields(node, out, kFields);
}

// Constructs one Element from each of the readings and moves them in, so the caller's vector keeps
// its length but its records are used up. The order is kept, so a position in the result is also
// the position in the file, which checkIdentities relies on for its paths.
template <class Element, class Readings>
static ElementList<Element> listOf(std::vector<Readings>& readings) {
    return ElementList<Element>(
        std::vector<Element>(std::move_iterator(readings.begin()), std::move_iterator(readings.end())));
}

// Reads the flat object first and divides it afterwards, so a failure while reading leaves `out`
// as it was.
static void read(const Node& node, Controller& out) {
    ControllerFields fields;
    read(node, fields);
    out.supportsCarrierAuthentication = fields.supportsCarrierAuthentication;
    out.identifyFails = fields.identifyFails;
    out.enclosures = listOf<VorplexArrayEnclosure>(fields.enclosures);
    out.physicalDisks = listOf<VorplexArrayPhysicalDisk>(fields.physicalDisks);
    out.logicalDisks = listOf<VorplexArrayLogicalDisk>(fields.logicalDisks);
    // The cast picks the base part, which holds the controller's own readings. Moving the three
    // lists out above has not touched it.
    out.data = VorplexArrayControllerData(static_cast<const ControllerReadings&>(fields));
}

// An empty section differs from a missing one: "Controllers": [] gives an optional that holds an
// empty list, and without the name the optional itself stays empty.
static void read(const Node& node, Machine& out) {
    static constexpr Field<Machine> kFields[] = {
        field<&Machine::computerSystem>("ComputerSystem"),
        field<&Machine::leds>("Leds"),
        field<&Machine::systemFirmware>("SystemFirmware"),
        field<&Machine::hypervisor>("Hypervisor"),
        field<&Machine::managementProcessors>("ManagementProcessors"),
        field<&Machine::controllers>("Controllers"),
    };
    readFields(node, out, kFields);
}

// Far above any real server, and listed in docs/machine-file.md.
static constexpr std::pair<std::string_view, std::size_t> kMostElements[] = {
    {"ComputerSystem.PostErrorCodes", 256},
    {"ComputerSystem.PostErrorMessages", 256},
    {"Leds", 64},
    {"SystemFirmware", 256},
    {"Hypervisor", 16},
    {"ManagementProcessors", 16},
    {"ManagementProcessors[].MPProtocols", 64},
    {"Controllers", 32},
    {"Controllers[].VXPorts", 64},
    {"Controllers[].Enclosures", 256},
    {"Controllers[].Enclosures[].Paths", 16},
    {"Controllers[].PhysicalDisks", 1024},
    {"Controllers[].PhysicalDisks[].Paths", 16},
    {"Controllers[].LogicalDisks", 1024},
    {"Controllers[].LogicalDisks[].DataDisks", 1024},
    {"Controllers[].LogicalDisks[].SpareDisks", 1024},
    {"Controllers[].LogicalDisks[].Replacements", 1024},
};

// While the file is read, its text, its values and their records each cost up to about its own size, and a value some
// two hundred bytes more: no file costs more than about three times its size (docs/machine-file.md).
static constexpr JsonLimits kLimits{.lists = kMostElements, .values = 500'000, .tokenBytes = 4096};

// Takes the text by value, so that it owns the buffer and can release it midway. A caller should
// move its string in, since a copy kept outside would stay in memory through the whole read.
Machine parseMachine(std::string text) {
    // The limits are given here and nowhere later: readList reserves room for as many elements as
    // the document has. The document has to outlive the call of read, because the Nodes hold
    // references into it.
    const nlohmann::json document = parseStrictJson(text, kLimits);
    // Not needed any more, and the records may take as much again.
    std::string().swap(text);
    Machine machine;
    // The root has no parent and so an empty path. The path of a member then starts with its own
    // name, as in Controllers[0].Model, and a document that is no object is reported without a
    // field.
    read(Node{.value = document}, machine);
    // Has to follow the read, as a clash can be between elements of different controllers. A file
    // without the section has nothing to compare.
    if (machine.controllers) {
        checkIdentities(*machine.controllers);
    }
    return machine;
}

} // namespace VKR::Simulation
