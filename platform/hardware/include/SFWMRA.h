// The system-firmware data-access library.
#pragma once

#include "MRAResult.h"
#include "MRAWalk.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>

class Logger;

struct SystemFirmwareReadings {
    std::optional<std::string> caption;
    std::optional<std::string> elementName;
    std::optional<std::string> identityInfo;
    std::optional<std::string> version;
    std::optional<std::time_t> releaseDate;
    std::optional<bool> active;
};

class SFWMRADataObject {
public:
    int getSFWCaption(std::string& out) const { return deliverReading(_readings.caption, out); }
    int getSFWElementName(std::string& out) const { return deliverReading(_readings.elementName, out); }
    int getSFWIdentityInfo(std::string& out) const { return deliverReading(_readings.identityInfo, out); }
    int getSFWVersion(std::string& out) const { return deliverReading(_readings.version, out); }
    int getSFWReleaseDate(std::time_t& out) const { return deliverReading(_readings.releaseDate, out); }
    int getSFWActive(bool& out) const { return deliverReading(_readings.active, out); }

    /// For the library, which fills the record.
    SystemFirmwareReadings& readings() { return _readings; }

private:
    SystemFirmwareReadings _readings;
};

using SFWMRA = MRAWalk<SFWMRADataObject>;

/// The walk shows the firmware as it is at this call.
std::unique_ptr<SFWMRA> sfwMRAFactory(const Logger& logger);
