// The data-access library of the server's lights.
#pragma once

#include "MRAResult.h"
#include "MRAWalk.h"

#include <cstdint>
#include <memory>
#include <optional>

class Logger;

enum class LedType : std::int32_t { Locate = 1, SecondaryLocate = 4 };
enum class LedState : std::int32_t { On = 1, Off = 2, Blinking = 3 };

struct LedReadings {
    std::optional<LedType> type;
    std::optional<LedState> state;
};

class ComputerSystemMRALedDataObject {
public:
    int getComputerSystemLedType(LedType& out) const { return deliverReading(_readings.type, out); }
    int getComputerSystemLedState(LedState& out) const { return deliverReading(_readings.state, out); }

    /// For the library, which fills the record.
    LedReadings& readings() { return _readings; }

private:
    LedReadings _readings;
};

using ComputerSystemLedMRA = MRAWalk<ComputerSystemMRALedDataObject>;

/// The walk shows the lights as they are at this call.
std::unique_ptr<ComputerSystemLedMRA> computerSystemLedMRAFactory(const Logger& logger);
