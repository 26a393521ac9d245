// The settings that the providers read from the environment, as any object manager hands it to them.
#include "Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace VKR {
namespace {

using namespace std::chrono_literals;

TEST(Settings, APollUnitThatIsNotAWholeNumberOfMillisecondsIsRefusedAndASecondKept) {
    const struct {
        const char* text;
        std::chrono::milliseconds unit;
        bool refused;
    } cases[] = {
        {"", 1s, false},    {"250", 250ms, false}, {"4294967295", 4294967295ms, false},
        {"5x", 1s, true},   {" 5", 1s, true},      {"5 ", 1s, true},
        {"0", 1s, true},    {"-5", 1s, true},      {"4294967296", 1s, true},
        {"0x10", 1s, true},
    };
    for (const auto& [text, unit, refused] : cases) {
        setenv("VKR_POLL_UNIT_MS", text, 1);
        EXPECT_EQ(Settings::pollUnit(), unit) << '"' << text << '"';
        EXPECT_EQ(Settings::pollUnitProblem().has_value(), refused) << '"' << text << '"';
    }
    unsetenv("VKR_POLL_UNIT_MS");
}

} // namespace
} // namespace VKR
