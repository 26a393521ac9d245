// Builders of indication instances. A property is named after its setter, and they come in the order they were set.
#pragma once

#include "CmpiTypes.h"

#include <cstdint>
#include <string>

namespace VKR {

/// Starts with a unique IndicationIdentifier, the IndicationTime and the PerceivedSeverity.
class CIMIndication {
public:
    CIMIndication(const char* className, const std::string& nameSpace, int perceivedSeverity);

    /// Counts the plug-in's indications from 1.
    std::uint64_t getId() const { return _id; }
    CmpiInstance getInstance() const { return _instance; }

protected:
    void set(const char* name, CmpiData value);

private:
    std::uint64_t _id;
    CmpiInstance _instance;
};

/// Adds the SystemName, and the properties of CIM_AlertIndication.
class CIMAlertIndication : public CIMIndication {
public:
    /// The AlertingElementFormat of an object path.
    static constexpr std::uint16_t kObjectPathFormat = 2;

    CIMAlertIndication(const char* className, const std::string& nameSpace, int perceivedSeverity);

    void setAlertingManagedElement(const std::string& text) { set("AlertingManagedElement", text); }
    void setAlertingElementFormat(std::uint16_t format) { set("AlertingElementFormat", format); }
    void setAlertType(std::uint16_t type) { set("AlertType", type); }
    void setDescription(const std::string& text) { set("Description", text); }
    void setEventID(const std::string& text) { set("EventID", text); }
    void setProviderName(const std::string& text) { set("ProviderName", text); }
    void setSystemCreationClassName(const std::string& text) { set("SystemCreationClassName", text); }
    void setRecommendedActions(const std::string& text) { set("RecommendedActions", makeStringArray({text})); }
};

/// Adds the properties of our own alert classes.
class QNAlertIndication : public CIMAlertIndication {
public:
    using CIMAlertIndication::CIMAlertIndication;

    void setSummary(const std::string& text) { set("Summary", text); }
    void setEventCategory(std::uint16_t category) { set("EventCategory", category); }
    void setOtherEventCategory(const std::string& text) { set("OtherEventCategory", text); }
    void setProbableCause(std::uint16_t cause) { set("ProbableCause", cause); }
    void setProbableCauseDescription(const std::string& text) { set("ProbableCauseDescription", text); }
    void setHWLogicalLocation(const std::string& text) { set("HWLogicalLocation", text); }
    void setHWPhysicalLocation(const std::string& text) { set("HWPhysicalLocation", text); }
    void setHWFirmwareVersion(const std::string& text) { set("HWFirmwareVersion", text); }
    void setHWManufacturer(const std::string& text) { set("HWManufacturer", text); }
    void setHWSerialNumber(const std::string& text) { set("HWSerialNumber", text); }
    void setDeviceModel(const std::string& text) { set("DeviceModel", text); }
    void setDeviceControllerLogicalLocation(const std::string& text) { set("DeviceControllerLogicalLocation", text); }
    /// Sets NetworkAddresses to those under which other machines reach this one. CMPI's context does not tell them.
    void setNetworkIPAddress();
};

} // namespace VKR
