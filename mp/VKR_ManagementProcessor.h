// A management processor: its identity, network settings and status, and the conditions that it raises alerts for.
#pragma once

#include "MPIndication.h"
#include "ProcessorInstance.h"

#include <cstdint>
#include <vector>

namespace VKR {

class VKR_ManagementProcessor final : public ProcessorInstance {
public:
    static constexpr const char* kClassName = "VKR_ManagementProcessor";

    VKR_ManagementProcessor(const Logger& logger, const std::string& nameSpace, const ProcessorSource& source);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// As the hardware is now.
    operationalStatus getOpStatus() const { return readStatus().overall; }
    /// Its position in the EV filter, which may be too short for it.
    std::size_t getEVIndex() const { return _source.number - 1; }

    /// Whether it counts toward the collection's status.
    bool included() const { return _included; }
    void setIncluded(bool included) { _included = included; }

    /// The alerts that are due, for sendAlerts once the provider's lock is released. While indications are disabled
    /// nothing is looked at, so what begins meanwhile is reported afterwards.
    [[nodiscard]] std::vector<MPAlert> checkAlertConditions(bool indicationsEnabled);
    void sendAlerts(const CmpiContext& context, const std::vector<MPAlert>& alerts) const;

private:
    bool _included = true;
    std::uint16_t _hackerAttemptThreshold;
    bool _firstConditionCheck = true;
    bool _interfaceErrorReported = false;
};

} // namespace VKR
