// The properties that the systems, ports, endpoints, packages and locations of the storage model share.
#pragma once

#include "CmpiTypes.h"
#include "OperationalStatus.h"
#include "VorplexArrayControllerData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VKR {

enum class PortType : std::uint16_t { Other = 1, Embedded = 81, PCISlot = 82, SAS = 94 };
enum class UsageRestriction : std::uint16_t { FrontEndOnly = 2, NotRestricted = 4 };
enum class EndpointRole : std::uint16_t { Initiator = 2, Target = 3 };
/// The codes of ElementLocationTagDesc and LocationInfoDesc.
enum class LocationCode : std::uint16_t { Slot = 3, Port = 13, Placement = 19, Bay = 20, Duplex = 22, Controller = 23 };

/// "Other" in the value maps that have a property beside them to say what.
inline constexpr std::uint16_t kOtherType = 1;
inline constexpr std::string_view kNotAvailable = "N/A";
inline constexpr const char* kVendorSpecificName = "Other Vendor Specific Name";

/// The controller's operational status on CIM's scale.
operationalStatus toOperationalStatus(ControllerOperationalStatus status);
/// The same from its data; Unknown when it cannot be read.
operationalStatus controllerStatus(const VorplexArrayControllerData& data);

/// HealthState, OperationalStatus and a description that begins with the subject: "Array port Failed".
void addComponentStatus(CmpiInstance& instance, operationalStatus status, const std::string& subject);

/// CreationClassName to IdentifyingDescriptions of the array system and the array controller.
void addSystemIdentity(CmpiInstance& instance, std::string_view caption, std::string_view otherIdentifyingInfo);

/// ProtocolIFType and OtherTypeDescription.
void addSCSIProtocol(CmpiInstance& instance);
/// Role, then the status and state of an endpoint, which is always OK.
void addEndpointRole(CmpiInstance& instance, EndpointRole role);
/// Everything after the keys of the endpoint at either end of a SAS path.
void addSASEndpointProperties(CmpiInstance& instance, std::string_view caption, EndpointRole role);
/// PortType, ElementName and Caption.
void addSASPortIdentity(CmpiInstance& instance, std::string_view caption);

/// The text, or "N/A" for an empty one.
std::string_view orNotAvailable(std::string_view text);
/// PartNumber, Version, Description and RemovalConditions.
void addPackageProperties(CmpiInstance& instance, std::string_view description);

/// Caption, Description and ElementName, all the same.
void addCaptions(CmpiInstance& instance, std::string_view caption);

} // namespace VKR
