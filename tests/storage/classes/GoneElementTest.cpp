// Instances whose drive or logical drive has left the last snapshot. The worker removes them in the same pass, so a
// client cannot be made to meet one: these tests hold the objects themselves.
#include "EmptyController.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXDiskDrive.h"
#include "VKR_VXDiskDriveFirmware.h"
#include "VKR_VXDiskDriveLocation.h"
#include "VKR_VXDiskPhysicalPackage.h"
#include "VKR_VXMediaAccessStatData.h"
#include "VKR_VXStorageExtent.h"
#include "VKR_VXStorageRedundancySet.h"
#include "VKR_VXStorageSetting.h"
#include "VKR_VXStorageVolume.h"

#include <gmock/gmock.h>

namespace VKR {
namespace {

using testing::Property;

/// Throws the same status code that a gone element has.
class BrokenController final : public EmptyController {
    int identifyAllPhysicalDisks(std::uint32_t /*duration*/) override { throw CmpiStatus(CMPI_RC_ERROR_SYSTEM); }
};

auto failsWith(const std::string& text) {
    return testing::Throws<CmpiStatus>(
        testing::AllOf(Property(&CmpiStatus::getRC, CMPI_RC_ERROR_SYSTEM), Property(&CmpiStatus::getMsg, text)));
}

class GoneElement : public testing::Test {
protected:
    template <class Instance>
    Instance make() {
        const ControllerRef controller{1, &_controller};
        if constexpr (std::is_base_of_v<DriveInstance, Instance>) {
            return {Logger(), kNameSpace, controller, VorplexArrayPhysicalDisk()};
        } else {
            return {Logger(), kNameSpace, controller, VorplexArrayLogicalDisk(LogicalDiskReadings())};
        }
    }

    template <class Instance>
    void expectOnlyAPath(const std::string& text) {
        const auto instance = make<Instance>();
        EXPECT_EQ(instance.getPath().getClassName(), Instance::kClassName);
        EXPECT_THAT([&instance] { instance.getInstance(); }, failsWith(text)) << Instance::kClassName;
    }

private:
    EmptyController _controller;
};

TEST_F(GoneElement, KeepsItsPathButFailsGetInstance) {
    const std::string drive = "findPhysicalDiskInVector could not find drive based on serial #";
    expectOnlyAPath<VKR_VXDiskDrive>("getInstance," + drive + " or location");
    expectOnlyAPath<VKR_VXMediaAccessStatData>("getInstance," + drive + " or location");
    expectOnlyAPath<VKR_VXStorageExtent>("getInstance, " + drive + " or location");
    expectOnlyAPath<VKR_VXDiskPhysicalPackage>("getInstance, " + drive + " or location");
    expectOnlyAPath<VKR_VXDiskDriveLocation>("getInstance, " + drive + " or location");
    expectOnlyAPath<VKR_VXDiskDriveFirmware>("getInstance, " + drive);
    const std::string logical = "getInstance, findLogicalDiskInVector could not find logical based on serial #";
    expectOnlyAPath<VKR_VXStorageVolume>(logical);
    expectOnlyAPath<VKR_VXStorageSetting>(logical);
}

TEST_F(GoneElement, IsNotIdentified) {
    CmpiArgs args;
    args.addArg("Duration", std::uint32_t{5});
    EXPECT_EQ(make<VKR_VXStorageVolume>().invokeMethod("Identify", args), IdentifyResult::Failed);
    EXPECT_THAT([&] { make<VKR_VXDiskDrive>().invokeMethod("Identify", args); },
                failsWith("invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location"));
}

TEST_F(GoneElement, IsNotConfusedWithAControllerThatThrows) {
    BrokenController controller;
    CmpiArgs args;
    args.addArg("Duration", std::uint32_t{5});
    EXPECT_EQ(VKR_VXArraySystem(Logger(), kNameSpace, {1, &controller}).invokeMethod("Identify", args),
              IdentifyResult::BadCall);
}

TEST_F(GoneElement, HasLostItsRedundancy) {
    auto set = make<VKR_VXStorageRedundancySet>();
    set.manageDynamic(false);
    EXPECT_EQ(set.getInstance().getProperty("RedundancyStatus").as<std::uint16_t>(), 4);
}

} // namespace
} // namespace VKR
