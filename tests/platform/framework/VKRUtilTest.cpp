#include "VKRUtil.h"
#include "Properties.h"

#include <gmock/gmock.h>

namespace VKR {
namespace {

TEST(UpdateWorst, RanksStatusesBySeverityNotByNumber) {
    constexpr std::uint16_t kBestToWorst[] = {2, 0, 3, 10, 6, 7};
    for (std::size_t i = 0; i < std::size(kBestToWorst); ++i) {
        for (std::size_t j = 0; j < std::size(kBestToWorst); ++j) {
            EXPECT_EQ(updateWorst(opstatusFromUint16(kBestToWorst[i]), opstatusFromUint16(kBestToWorst[j])),
                      opstatusFromUint16(kBestToWorst[std::max(i, j)]));
        }
    }
    const operationalStatus vendors = opstatusFromUint16(0x8000);
    EXPECT_EQ(updateWorst(operationalStatus::OK, vendors), vendors);
    EXPECT_EQ(updateWorst(vendors, operationalStatus::Degraded), operationalStatus::Degraded);
}

TEST(Version, GivesTheNumbersThatAValidTextHas) {
    const std::pair<const char*, const char*> cases[] = {
        {"02.10.70", "MajorVersion=2 MinorVersion=10 "},
        {"65535.65536", "MajorVersion=65535 "},
        {"99999999999999999999.1", "MinorVersion=1 "},
        {"", ""},
        {"7", ""},
        {"1.", ""},
        {"1..2", ""},
        {"1.2b", ""},
        {"-1.2", ""},
        {" 1.2", ""},
    };
    for (const auto& [version, numbers] : cases) {
        CmpiInstance instance = makeCmpiInstance({});
        addVersionProperties(instance, version);
        std::string published;
        for (const auto& [name, value] : instance.getProperties()) {
            published += name.str() + '=' + value.str() + ' ';
        }
        EXPECT_EQ(published, "VersionString=" + std::string(version) + ' ' + numbers);
    }
}

} // namespace
} // namespace VKR
