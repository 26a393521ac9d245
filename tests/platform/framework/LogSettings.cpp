// The logger reads its settings at its first line, once for the process, as under an object manager. So they are set
// before any test runs, the same for all of them, whichever logs first.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class LogInfoToStandardError final : public testing::Environment {
public:
    void SetUp() override {
        setenv("VKR_LOG", "stderr", 1);
        setenv("VKR_LOG_LEVEL", "info", 1);
    }
};

[[maybe_unused]] const testing::Environment* const kLogSettings =
    testing::AddGlobalTestEnvironment(new LogInfoToStandardError);

} // namespace
