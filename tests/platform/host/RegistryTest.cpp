/*
 * Writes small registration files into a sandbox and reads them back through Registry, checking
 * lookups by namespace and class and the message for each kind of mistake.
 */
#include "Registry.h"

#include "Sandbox.h"

#include <gmock/gmock.h>

namespace VkrHost {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kLab = R"(# A remark.
[Lab_Holds]
   provider: LabProvider
   location: Lab
   type: instance association
   unload: never
   namespace: root/lab root/lab2
)";

class RegistryTest : public testing::Test {
protected:
    // Each call replaces Lab.reg and reads the whole directory again, so one test can go through
    // many texts.
    Registry read(const std::string& text) const {
        VkrTest::writeFile(sandbox.directory() / "Lab.reg", text);
        return Registry(sandbox.directory());
    }

    VkrTest::Sandbox sandbox;
};

TEST_F(RegistryTest, FindsAClassInItsNamespacesWhateverTheCase) {
    const Registry registry = read(kLab);
    ASSERT_TRUE(registry.find("ROOT/lab2", "lab_holds"));
    // The type line names instance and association but not method, so the class is found with no
    // method provider.
    EXPECT_FALSE(registry.find("root/lab", "Lab_Holds")->method);
    EXPECT_FALSE(registry.find("root/qnv", "Lab_Holds"));
    EXPECT_TRUE(registry.isAssociation("LAB_HOLDS"));
}

TEST_F(RegistryTest, NamesTheMistake) {
    const std::pair<std::string, const char*> cases[] = {
        {"provider: P", "Lab.reg:1: expected '[Class]'"},
        {"[A]\n\nprovider P", "Lab.reg:3: expected '[Class]' or 'name: value'"},
        {"[A]\ntype: instanse", "Lab.reg:2: unknown provider type 'instanse'"},
        {"[A]\nnamespaces: a", "Lab.reg:2: unknown field 'namespaces'"},
        {"[A]\nprovider: P", "Lab.reg: A needs a provider, a location"},
        {std::string(kLab) + kLab, "Lab_Holds is registered twice in root/lab"},
    };
    for (const auto& [text, problem] : cases) {
        const auto readIt = [this, &contents = text] { read(contents); };
        EXPECT_THAT(readIt, ThrowsMessage<std::runtime_error>(HasSubstr(problem)));
    }
}

} // namespace
} // namespace VkrHost
