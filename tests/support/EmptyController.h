// The base of a test's own storage controller, for what no machine file can make the library do.
#pragma once

#include "VorplexArrayController.h"

#include <gtest/gtest.h>

/// Has nothing, and expects no request to light a drive.
class EmptyController : public VorplexArrayController {
public:
    VorplexArrayControllerData getVXData() const override { return {}; }
    EnclosureList getAllEnclosures() const override { return {}; }
    PhysicalDiskList getAllPhysicalDisks() const override { return {}; }
    LogicalDiskList getAllLogicalDisks() const override { return {}; }
    bool getSupportsTrellCarrierAuthentication() const override { return false; }
    int getControllerDataCount() const override { return 0; }
    int getDiskVectorCount() const override { return 0; }
    int getPossibleSignificantDiskVectorChangeCount() const override { return getDiskVectorCount(); }
    int identifyAllPhysicalDisks(std::uint32_t duration) override { return identifyPhysicalDisks({}, duration); }
    int identifyPhysicalDisks(const PhysicalDiskList& /*disks*/, std::uint32_t /*duration*/) override {
        ADD_FAILURE() << "drives were lit";
        return 0;
    }
};
