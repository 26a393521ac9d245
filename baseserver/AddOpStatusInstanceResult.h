// Adds the server's consolidated status to each computer system on its way to the client.
#pragma once

#include "CmpiTypes.h"

#include <cstdint>
#include <map>
#include <string>

namespace VKR {

/// The last status that each class has posted.
using GroupStatus = std::map<std::string, std::uint16_t>;

class AddOpStatusInstanceResult final : public CmpiInstanceResult {
public:
    /// Takes what it needs of the statuses at once: their lock can be released before the result is used.
    AddOpStatusInstanceResult(CmpiInstanceResult& wrapped, const GroupStatus& groupStatus);

    void addInstance(CmpiInstance instance) override;

private:
    CmpiInstanceResult& _wrappedResult;
    // Parallel: the computer system with the worst status, then each class with the status it posted.
    CmpiArray _groupOpStatus;
    CmpiArray _groupOpStatusClassNames;
};

} // namespace VKR
