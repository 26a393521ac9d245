// The view of a controller. It also tells when the views of its drives and logical drives must be made anew.
#pragma once

#include "ViewInstance.h"

namespace VKR {

class QNVC_VXController final : public ViewInstance {
public:
    static constexpr const char* kClassName = "QNVC_VXController";

    QNVC_VXController(const Logger& logger, const std::string& nameSpace, ControllerRef controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Whether the drives or logical drives may have changed since the last call, or since the view was made.
    bool needsRescan();

private:
    std::string caption(const Data& data) const;
    HealthState _getHealthState(const Data& data) const;
};

} // namespace VKR
