// No machine file makes a read throw, so this runs the change detection on a controller of its own.
#include "ChangeDetection.h"
#include "EmptyController.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace VKR {
namespace {

VorplexArrayPhysicalDisk drive(const char* serialNumber) {
    PhysicalDiskReadings readings;
    readings.serialNumber = serialNumber;
    return VorplexArrayPhysicalDisk(readings);
}

/// It has gained an enclosure and a drive, and fails in the last of the three reads.
class FailingController : public EmptyController {
public:
    bool fails = true;

    EnclosureList getAllEnclosures() const override { return {VorplexArrayEnclosure(EnclosureReadings())}; }
    PhysicalDiskList getAllPhysicalDisks() const override { return {drive("old"), drive("new")}; }
    LogicalDiskList getAllLogicalDisks() const override {
        return fails ? throw std::runtime_error("no answer") : LogicalDiskList();
    }
    int getDiskVectorCount() const override { return 1; }
};

TEST(InterruptedDetectionTest, StoresNothingSoTheNextRunFindsTheSameChanges) {
    FailingController controller;
    controller.setLastAllPhysicalDisks({drive("old")});
    const Logger logger;
    const CmpiContext context(nullptr);
    ChangeDetection detection(logger, {1, &controller});

    EXPECT_THROW(detection.detect(false, context), std::runtime_error);
    EXPECT_TRUE(controller.getLastAllEnclosures().empty());
    EXPECT_EQ(controller.getLastAllPhysicalDisks().size(), 1U);

    controller.fails = false;
    const ControllerChanges changes = detection.detect(false, context);
    EXPECT_EQ(changes.newEnclosures.size(), 1U);
    ASSERT_EQ(changes.newPhysicalDisks.size(), 1U);
    EXPECT_EQ(changes.newPhysicalDisks[0].getSerialNumber(), "new");
    EXPECT_EQ(changes.previousPhysicalDisks.size(), 1U);

    const ControllerChanges none = detection.detect(false, context);
    EXPECT_TRUE(none.newPhysicalDisks.empty());
    EXPECT_EQ(none.currentPhysicalDisks.size(), 2U);
    EXPECT_EQ(none.previousPhysicalDisks.size(), 2U);
}

} // namespace
} // namespace VKR
