// The base of the three instances that each management processor has: processor, controller and firmware.
#pragma once

#include "CmpiManagedInstance.h"
#include "MPMRA.h"

#include <cstddef>
#include <string>

namespace VKR {

/// One processor of the data-access library's walk.
struct ProcessorSource {
    MPMRADataObject record;
    /// From 1.
    std::size_t number;
    const MPMRA* mpMRA;
};

/// A processor's state at one moment.
struct ProcessorStatus {
    MPEnabledState enabled;
    NicStatus nic;
    operationalStatus overall;
    operationalStatus nicStatus;
    /// Null for a disabled processor, whose NIC does not count.
    const char* nicText;
};

class ProcessorInstance : public CmpiManagedInstance {
protected:
    ProcessorInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                      ProcessorSource source);

    /// The key that tells the class's instances apart.
    std::string identifier() const;
    /// Asks the hardware for the NIC's condition.
    ProcessorStatus readStatus() const;
    /// Caption to EnabledDefault, with which processor and controller both begin.
    void addLeadingProperties(CmpiInstance& instance, const char* descriptionPrefix,
                              const ProcessorStatus& status) const;

    /// The object's own copy.
    ProcessorSource _source;
};

} // namespace VKR
