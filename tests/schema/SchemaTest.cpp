// These tests name no class, and so grow with the providers. The driver checks all that it receives against the schema.

#include "HostDriver.h"
#include "Mof.h"
#include "Registry.h"

#include <algorithm>

namespace VkrTest {
namespace {

using testing::IsEmpty;
using VkrHost::Registration;

class SchemaTest : public testing::Test {
protected:
    static bool isStub(const MofClass& declared) { return declared.file.filename() == "StandardStubs.mof"; }

    const std::filesystem::path share = Sandbox().shareDirectory();
    const Mof mof{share};
    const VkrHost::Registry registry{share};
};

TEST_F(SchemaTest, TheExampleServerPublishesAConsistentModelThatIsDeclaredAndRegistered) {
    Host host(Machine::example(), {.variables = {{"VKR_HEARTBEAT", "1"}, {"VKR_TEST_INDICATIONS", "1"}}});
    expectConsistentModel(host);
    host.subscribe();
    host.work();
    expectConsistentModel(host);
}

TEST_F(SchemaTest, EveryRegisteredClassIsDeclaredByItsProviderAsWhatItIsRegisteredAs) {
    for (const Registration& registration : registry.all()) {
        SCOPED_TRACE(registration.className);
        ASSERT_TRUE(mof.classes().contains(registration.className));
        const MofClass& declared = mof.classes().at(registration.className);

        EXPECT_THAT(declared.file.stem().string(), testing::StartsWith(registration.provider));
        EXPECT_EQ(registration.association, declared.isAssociation);
        EXPECT_EQ(registration.indication, declared.isIndication);
        EXPECT_EQ(registration.indication, mof.isA(registration.className, "CIM_AlertIndication"));
        EXPECT_NE(registration.instance, registration.indication);
        EXPECT_TRUE(registration.method || declared.methods.empty()) << "its methods would never be called";
    }
}

TEST_F(SchemaTest, EveryDeclaredClassIsRegistered) {
    for (const auto& [name, declared] : mof.classes()) {
        const bool registered = std::ranges::count(registry.all(), name, &Registration::className) != 0;
        EXPECT_NE(registered, isStub(declared)) << name;
    }
}

TEST_F(SchemaTest, WhatTheDeclarationsNameIsDeclared) {
    EXPECT_THAT(mof.undeclaredQualifiers(), IsEmpty());
    for (const auto& [name, declared] : mof.classes()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(declared.parent.empty() || mof.classes().contains(declared.parent)) << declared.parent;
        EXPECT_TRUE(isStub(declared) || mof.keysOf(name).empty() == declared.isIndication);
        for (const auto& [member, property] : declared.properties) {
            // The host takes an association's keys for references, and no others.
            EXPECT_EQ(property.type == "ref", declared.isAssociation && property.isKey) << member;
            EXPECT_TRUE(property.target.empty() || mof.classes().contains(property.target)) << property.target;
        }
    }
}

} // namespace
} // namespace VkrTest
