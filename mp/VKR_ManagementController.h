// A management processor as a device of the server.
#pragma once

#include "ProcessorInstance.h"

namespace VKR {

class VKR_ManagementController final : public ProcessorInstance {
public:
    static constexpr const char* kClassName = "VKR_ManagementController";

    VKR_ManagementController(const Logger& logger, const std::string& nameSpace, const ProcessorSource& source)
        : ProcessorInstance(logger, nameSpace, kClassName, source) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
