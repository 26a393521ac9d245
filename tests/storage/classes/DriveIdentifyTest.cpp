// The method Identify of drives and volumes.
#include "HostDriver.h"

namespace VkrTest {
namespace {

using testing::HasSubstr;
using testing::Not;

// Passes the duration as text with its type attached, and returns the method's result, where 0
// means success in the tests below.
Value identify(Host& host, const std::string& path, const std::string& duration) {
    return host.cm(path, "Identify", {"Duration:uint32=" + duration});
}

// Covers single drives and volumes on both controllers. The largest accepted duration is
// 429496729, since ten times that, 4294967290, still fits in 32 bits.
TEST(DriveIdentify, LightsExactlyTheDrivesOfItsElement) {
    Host host(Machine::awkward());
    const Instances drives = host.ei("VKR_VXDiskDrive");
    const Instances volumes = host.ei("VKR_VXStorageVolume");
    EXPECT_EQ(identify(host, only(where(drives, "Name", "D1-1")).path, "5"), 0);
    EXPECT_EQ(identify(host, only(where(drives, "DeviceID", "2-1:3")).path, "429496729"), 0);
    EXPECT_EQ(identify(host, only(where(volumes, "Name", "LD2-1")).path, "30"), 0);
    EXPECT_EQ(identify(host, only(where(volumes, "Name", "LD1-2")).path, "0"), 0);
    // One line per call, in call order. Drive numbers count from zero, so bay 3 in "2-1:3" is
    // drive 2. A duration of 0 is still sent on.
    EXPECT_EQ(host.identifyLog(), "controller=1 drives=1 duration=50\n"
                                  "controller=2 drives=2 duration=4294967290\n"
                                  "controller=2 drives=0,1,2,3 duration=300\n"
                                  "controller=1 drives=6 duration=0\n");
}

TEST(DriveIdentify, AVolumeLeavesOutADriveThatWasJustPulled) {
    Machine machine = Machine::example();
    Host host(machine);
    machine.controller().removeDrive(1);
    host.save(machine);
    EXPECT_EQ(identify(host, host.ein("VKR_VXStorageVolume").at(0), "1"), 0);
    // The remaining drives keep their numbers: 0,2,3 and not 0,1,2.
    EXPECT_EQ(host.identifyLog(), "controller=1 drives=0,2,3 duration=10\n");
}

// The parameter is a class name, so each failure is tried on a drive and on a volume.
class DriveIdentifyFailure : public testing::TestWithParam<const char*> {};

TEST_P(DriveIdentifyFailure, ABadCallLightsNothing) {
    constexpr const char* kWarning = ":invokeMethod Identify, failed to extract Duration arg";
    Host host;
    const std::string path = host.ein(GetParam()).at(0);
    EXPECT_EQ(host.cm(path, "Locate", {"Duration:uint32=5"}), 17);
    // The value 5 would fit, but the type must be uint32.
    EXPECT_EQ(host.cm(path, "Identify", {"Duration:uint16=5"}), 17);
    // 4294967300 is five more than the largest 32-bit value.
    EXPECT_EQ(identify(host, path, "429496730"), 17) << "ten times this does not fit";
    // Must precede the call without arguments, which is the one that logs the warning; a wrong
    // type or an excessive value does not.
    EXPECT_THAT(host.log(), Not(HasSubstr(kWarning)));
    EXPECT_EQ(host.cm(path, "Identify"), 17);
    EXPECT_THAT(host.log(), HasSubstr(kWarning));
    EXPECT_EQ(host.identifyLog(), "");
}

TEST_P(DriveIdentifyFailure, TheControllerRefuses) {
    Machine machine = Machine::example();
    machine.controller().set({{"IdentifyFails", true}});
    Host host(machine);
    // The arguments are valid here, so a refusal by the controller gives 2 and not the 17 of a bad
    // call.
    EXPECT_EQ(identify(host, host.ein(GetParam()).at(0), "5"), 2);
}

INSTANTIATE_TEST_SUITE_P(, DriveIdentifyFailure, testing::Values("VKR_VXDiskDrive", "VKR_VXStorageVolume"));

} // namespace
} // namespace VkrTest
