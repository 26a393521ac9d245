// When vkr-host loads the plug-ins: as a real object manager does, at the first request or up-call that needs one.
#include "HostDriver.h"

#include <regex>
#include <set>

namespace VkrTest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kStoragePath = makePath("VKR_AutoStartVorplexArray", {{"ProviderName", "VKRVorplexArray"}});

/// Those that have logged: every provider does as it starts.
std::set<std::string> loaded(const Host& host) {
    static const std::regex line(R"(^info: (\w+): )", std::regex::multiline);
    const std::string log = host.log();
    std::set<std::string> providers;
    for (auto match = std::sregex_iterator(log.begin(), log.end(), line); match != std::sregex_iterator(); ++match) {
        providers.insert((*match)[1]);
    }
    return providers;
}

TEST(Loading, AProviderStartsAtTheFirstRequestThatReachesIt) {
    Host host(Machine::example(), verbose());
    EXPECT_THAT(loaded(host), IsEmpty());
    host.ei("VKR_ComputerSystem");
    EXPECT_THAT(loaded(host), ElementsAre("VKRBaseServer"));
    host.ai(kSystem, {"--assoc-class", "VKR_ComputerSystemPackage"});
    EXPECT_THAT(loaded(host), ElementsAre("VKRBaseServer", "VKRMPLite", "VKRVorplexArray"));
}

TEST(Loading, AnUpCallStartsTheProviderThatItNeeds) {
    Host host(Machine::example(), verbose());
    const std::string collection = host.ein("VKR_VXStorageSpecificCollection").at(0);
    ASSERT_THAT(loaded(host), ElementsAre("VKRVorplexArray"));
    // The computer system at the association's other end is the base server's, which the storage plug-in asks for.
    EXPECT_THAT(only(host.ai(collection, {"--assoc-class", "VKR_VXStorageGroupHostedCollection"})),
                HasValues({{"CreationClassName", "VKR_ComputerSystem"}}));
    EXPECT_THAT(loaded(host), testing::Contains("VKRBaseServer"));
}

} // namespace
} // namespace VkrTest
