// These tests name no class, and so grow with the providers. The driver checks all that it receives against the schema.

#include "HostDriver.h"
#include "Mof.h"
#include "Registry.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace VkrTest {
namespace {

using testing::IsEmpty;
using testing::Not;
using VkrHost::Registration;

// Each test works on its own Mof and Registry, both built from the same share directory, and
// compares what is declared with what is registered. The helpers report a malformed property as a
// failure of the running test and go on with an empty value, so one bad instance does not hide the
// others.
class SchemaTest : public testing::Test {
protected:
    // Tells by the exact file name. The classes of this one file are the exception to the rules
    // below: they must have no registration, and their keys are not checked.
    static bool isStub(const MofClass& declared) { return declared.file.filename() == "StandardStubs.mof"; }

    /// OpenPegasus's registration: the instances of that class.
    std::vector<const MofInstance*> instancesOf(const std::string& className) const {
        // The pointers outlive the loop, so they are good only as long as the list behind
        // mof.instances() stays in place, which the fixture's const member provides for.
        std::vector<const MofInstance*> found;
        for (const MofInstance& instance : mof.instances()) {
            if (instance.className == className) {
                found.push_back(&instance);
            }
        }
        return found;
    }

    /// The elements of a property that is set, or a failure.
    static std::vector<std::string> valuesOf(const MofInstance& instance, const std::string& property, bool isArray) {
        const auto found = instance.properties.find(property);
        // A single value must have exactly one element, so a null, which is no list and has no
        // elements, fails here. A list may have any length, even none.
        if (found == instance.properties.end() || found->second.isArray != isArray ||
            (!isArray && found->second.elements.size() != 1)) {
            // ADD_FAILURE does not end the test, so callers must cope with the empty list that
            // follows.
            ADD_FAILURE() << instance.file.filename() << ": " << instance.className << '.' << property << " is not a "
                          << (isArray ? "list" : "single value");
            return {};
        }
        return found->second.elements;
    }

    // A property that is absent and one set to null count alike. An empty list is not null.
    static bool isNull(const MofInstance& instance, const std::string& property) {
        const auto found = instance.properties.find(property);
        return found == instance.properties.end() || (!found->second.isArray && found->second.elements.empty());
    }

    static std::string valueOf(const MofInstance& instance, const std::string& property) {
        // The list is empty only after valuesOf has reported a failure, so the empty string
        // returned then needs no failure of its own.
        const std::vector<std::string> values = valuesOf(instance, property, false);
        return values.empty() ? std::string() : values.front();
    }

    /// OpenPegasus's provider types for what SFCB's registration says.
    static std::vector<std::string> providerTypes(const Registration& registration) {
        std::vector<std::string> types;
        // The order of the rows matters, since the result is compared with ProviderType as an
        // ordered list: a class registered for instances and methods gives "2", "5", and a
        // declaration of "5", "2" would fail.
        const std::pair<bool, const char*> kinds[] = {{registration.instance, "2"},
                                                      {registration.association, "3"},
                                                      {registration.indication, "4"},
                                                      {registration.method, "5"}};
        for (const auto& [served, type] : kinds) {
            if (served) {
                types.emplace_back(type);
            }
        }
        return types;
    }

    // Must stay above mof and registry: members are initialised in the order of declaration, and
    // both are built from this path.
    const std::filesystem::path share = Sandbox().shareDirectory();
    const Mof mof{share};
    const VkrHost::Registry registry{share};
};

TEST_F(SchemaTest, TheExampleServerPublishesAConsistentModelThatIsDeclaredAndRegistered) {
    Host host(Machine::example(), {.variables = {{"VKR_HEARTBEAT", "1"}, {"VKR_TEST_INDICATIONS", "1"}}});
    expectConsistentModel(host);
    host.subscribe();
    // The model is checked on both sides of the subscription and this work, so an inconsistency
    // that shows at just one of the two moments still fails.
    host.work();
    expectConsistentModel(host);
}

TEST_F(SchemaTest, EveryRegisteredClassIsDeclaredByItsProviderAsWhatItIsRegisteredAs) {
    for (const Registration& registration : registry.all()) {
        SCOPED_TRACE(registration.className);
        // Fatal, because at() in the next line would throw for a missing class.
        ASSERT_TRUE(mof.classes().contains(registration.className));
        const MofClass& declared = mof.classes().at(registration.className);

        // The provider's name need only begin the file's name, so the declarations of one provider
        // may be spread over several files.
        EXPECT_THAT(declared.file.stem().string(), testing::StartsWith(registration.provider));
        EXPECT_EQ(registration.association, declared.isAssociation);
        EXPECT_EQ(registration.indication, declared.isIndication);
        EXPECT_EQ(registration.indication, mof.isA(registration.className, "CIM_AlertIndication"));
        // Exactly one of the two must hold. An association is not an indication, so it has to be
        // registered for instances as well.
        EXPECT_NE(registration.instance, registration.indication);
        // Checked in one direction: a class registered for methods may declare none, but declared
        // methods need the registration.
        EXPECT_TRUE(registration.method || declared.methods.empty()) << "its methods would never be called";
    }
}

TEST_F(SchemaTest, EveryDeclaredClassIsRegistered) {
    for (const auto& [name, declared] : mof.classes()) {
        const bool registered = std::ranges::count(registry.all(), name, &Registration::className) != 0;
        // Two bools that must differ: a provider's class has to be registered, and a stub must not
        // be.
        EXPECT_NE(registered, isStub(declared)) << name;
    }
}

TEST_F(SchemaTest, OpenPegasusGetsOneCapabilityForEachRegisteredClassWithItsTypesAndNamespaces) {
    std::map<std::string, const MofInstance*> capabilities;
    std::set<std::tuple<std::string, std::string, std::string>> ids;
    for (const MofInstance* capability : instancesOf("PG_ProviderCapabilities")) {
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated class shows.
        EXPECT_TRUE(capabilities.emplace(valueOf(*capability, "ClassName"), capability).second)
            << valueOf(*capability, "ClassName") << " has two";
        // The three values identify a capability together, so two providers may use the same
        // CapabilityID.
        EXPECT_TRUE(ids.emplace(valueOf(*capability, "ProviderModuleName"), valueOf(*capability, "ProviderName"),
                                valueOf(*capability, "CapabilityID"))
                        .second)
            << valueOf(*capability, "CapabilityID");
        for (const char* restriction : {"SupportedProperties", "SupportedMethods"}) {
            EXPECT_TRUE(isNull(*capability, restriction)) << restriction << " leaves some out";
        }
    }
    // With each registered class looked up below, equal sizes leave no room for a capability of an
    // unregistered class, given that the registry lists each class once.
    EXPECT_EQ(capabilities.size(), registry.all().size());

    // The registry knows a library by its location and OpenPegasus by its module name; this map
    // leads from the first to the second.
    std::map<std::string, std::string> moduleAt;
    for (const MofInstance* module : instancesOf("PG_ProviderModule")) {
        moduleAt[valueOf(*module, "Location")] = valueOf(*module, "Name");
    }
    for (const Registration& registration : registry.all()) {
        SCOPED_TRACE(registration.className);
        ASSERT_TRUE(capabilities.contains(registration.className));
        const MofInstance& capability = *capabilities.at(registration.className);

        EXPECT_EQ(capability.file.filename(), registration.provider + "Registration.mof");
        EXPECT_EQ(valueOf(capability, "ProviderName"), registration.provider);
        // A location without a module yields an empty name here, which shows as a mismatch and not
        // as an exception.
        EXPECT_EQ(valueOf(capability, "ProviderModuleName"), moduleAt[registration.location]);
        // Namespaces are compared in order, as are the provider types below.
        EXPECT_EQ(valuesOf(capability, "Namespaces", true), registration.nameSpaces);
        EXPECT_EQ(valuesOf(capability, "ProviderType", true), providerTypes(registration));
    }
}

TEST_F(SchemaTest, OpenPegasusGetsEachLibraryAsAModuleWithItsProviders) {
    // Serves as a checklist: each module strikes out its location, and whatever is left at the end
    // has no module.
    std::set<std::string> locations;
    for (const Registration& registration : registry.all()) {
        locations.insert(registration.location);
    }

    // Each file is compiled alone, so it holds its module and everything that names it.
    std::map<std::filesystem::path, std::string> moduleIn;
    std::map<std::string, std::string> moduleAt;
    std::set<std::string> modules;
    for (const MofInstance* module : instancesOf("PG_ProviderModule")) {
        const std::string name = valueOf(*module, "Name");
        SCOPED_TRACE(name);
        EXPECT_TRUE(moduleIn.emplace(module->file, name).second) << "a second module in " << module->file;
        EXPECT_TRUE(modules.insert(name).second);
        EXPECT_TRUE(moduleAt.emplace(valueOf(*module, "Location"), name).second);
        // erase returns 0 for a location that no registration has and for one already struck out.
        EXPECT_TRUE(locations.erase(valueOf(*module, "Location"))) << "for no registered library";
        EXPECT_EQ(valueOf(*module, "InterfaceType"), "CMPI");
        EXPECT_EQ(valueOf(*module, "InterfaceVersion"), "2.0.0");
        EXPECT_THAT(valueOf(*module, "Vendor"), Not(IsEmpty()));
        EXPECT_THAT(valueOf(*module, "Version"), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    }
    EXPECT_THAT(locations, IsEmpty()) << "libraries without a module";

    // A set, because several classes share a provider. It is struck out like the locations, so a
    // provider declared twice fails at the second.
    std::set<std::pair<std::string, std::string>> providers;
    for (const Registration& registration : registry.all()) {
        providers.emplace(moduleAt[registration.location], registration.provider);
    }

    for (const MofInstance* provider : instancesOf("PG_Provider")) {
        const std::string module = valueOf(*provider, "ProviderModuleName");
        EXPECT_TRUE(providers.erase({module, valueOf(*provider, "Name")})) << valueOf(*provider, "Name");
        // A file that holds no module gives an empty name, so a provider placed there fails.
        EXPECT_EQ(moduleIn[provider->file], module);
    }
    EXPECT_THAT(providers, IsEmpty()) << "providers that are not declared";
    for (const MofInstance* capability : instancesOf("PG_ProviderCapabilities")) {
        EXPECT_EQ(moduleIn[capability->file], valueOf(*capability, "ProviderModuleName"));
    }
    // The three classes must account for all instances, so an instance of any other class breaks
    // the sum.
    EXPECT_EQ(mof.instances().size(),
              modules.size() + instancesOf("PG_Provider").size() + instancesOf("PG_ProviderCapabilities").size());
}

TEST_F(SchemaTest, WhatTheDeclarationsNameIsDeclared) {
    EXPECT_THAT(mof.undeclaredQualifiers(), IsEmpty());
    for (const auto& [name, declared] : mof.classes()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(declared.parent.empty() || mof.classes().contains(declared.parent)) << declared.parent;
        // Outside the stubs, having no keys and being an indication must go together, so a class
        // that lacks a key by mistake is caught.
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
