// The server itself, where the associations of all three providers end. AddOpStatusInstanceResult adds its status.
#pragma once

#include "CmpiManagedInstance.h"
#include "ComputerSystemMRA.h"

#include <mutex>

namespace VKR {

class VKR_ComputerSystem final : public CmpiManagedInstance {
public:
    static constexpr const char* kClassName = kComputerSystemClassName;

    VKR_ComputerSystem(const Logger& logger, const std::string& nameSpace, ComputerSystemMRADataObject data,
                       const ComputerSystemMRA& mra);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    /// A copy of the data, with the solution as it is now.
    ComputerSystemMRADataObject refreshedData() const;

    const ComputerSystemMRA& _mra;
    /// Requests come on several threads, and each refreshes the data.
    mutable std::mutex _dataMutex;
    mutable ComputerSystemMRADataObject _data;
};

} // namespace VKR
