// Other tests prove nothing unless the checks that they lean on can fail.

#include "ChildProcess.h"
#include "HostDriver.h"
#include "SchemaCheck.h"

#include <nlohmann/json.hpp>

namespace VkrTest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Covers the builder's less usual steps, such as absent members, several enclosures and removal,
// and then lets the real host read the results.
TEST(SupportTest, BuildsMachinesThatTheHostAccepts) {
    Machine machine = Machine::bare();
    machine.addManagementProcessor().addManagementProcessor({{"MPURL", kAbsent}}).add("Leds");
    machine.addController({{"VXPorts", {"1I", "2E"}}}).addEnclosure(1).addDrives(4).addLogicalDrive(0, {0, 1, 2}, {3});
    machine.addController().addEnclosure(1).addEnclosure(2).addDrives(2).addDrives(2, {{"EnclosureBoxNumber", 2}});
    // Enclosure 1 takes two of the four drives with it. Drives keep their numbers, so setDrive(3)
    // means the one with serial number D2-3, which now stands at index 1.
    machine.controller(2).removeEnclosure(1).setDrive(3, {{"Status", 2}, {"Model", kAbsent}});

    const auto& drives = machine.controller(2).json().at("PhysicalDisks");
    // An ASSERT, because indexing a constant JSON array beyond its end is undefined.
    ASSERT_EQ(drives.size(), 2);
    EXPECT_EQ(drives[1]["SerialNumber"], "D2-3");
    EXPECT_EQ(drives[1]["Status"], 2);
    EXPECT_EQ(drives[1]["Paths"][0]["Box"], 2);
    EXPECT_FALSE(drives[1].contains("Model"));
    // Drive 0 went with enclosure 1, and changing a drive that is gone must throw rather than pass
    // unnoticed.
    EXPECT_THROW(machine.controller(2).setDrive(0, {}), std::invalid_argument);

    for (const Machine& each : {machine, Machine::large(2, 70)}) {
        // With no arguments and empty input, the host has just the machine to cope with. The
        // temporary Sandbox lasts until the end of this statement, and the outcome holds its own
        // copy of the log.
        const Outcome outcome = Sandbox(each).run({});
        EXPECT_EQ(outcome.exitStatus, 0) << outcome.log;
    }
}

TEST(SupportTest, ATableMatchesOnlyWithTheSameNamesTypesValuesAndOrder) {
    const Property name{"Name", "string", "2"};
    // The braces make a list of one element, which must not equal the scalar 2. The name above is
    // the text "2", which must not equal the number 2 either. Two of the cases below rest on this.
    const Property states{"States", "uint16[]", {2}};
    const Instance instance{"Box", {name, states}};
    EXPECT_THAT(instance, PropertiesAre({{"Name", "string", anyValue()}, states}));

    // Each table departs from the instance in one respect: order, a property too many or too few,
    // the type, a scalar for a list, or a number for a text.
    const std::pair<std::vector<Property>, const char*> cases[] = {
        {{states, name}, "order: Name stands where States should"},
        {{name}, "unexpected: uint16[] States = [2]"},
        {{name, states, {"Size", "uint8", 0}}, "missing: uint8 Size = 0"},
        {{name, {"States", "uint32[]", anyValue()}}, "expected uint32[]"},
        {{name, {"States", "uint16[]", 2}}, "expected uint16[] 2"},
        {{{"Name", "string", 2}, states}, "expected string 2"},
    };
    for (const auto& [table, difference] : cases) {
        testing::StringMatchResultListener explanation;
        // Called directly instead of through EXPECT_THAT, so that a mismatch is the expected
        // result and its explanation can be read.
        EXPECT_FALSE(ExplainMatchResult(PropertiesAre(table), instance, &explanation));
        EXPECT_THAT(explanation.str(), HasSubstr(difference));
    }

    // HasValues ignores properties that it is not asked about, here Name. kAbsent demands that a
    // property is not there, while anyValue() still demands that it is, as the last two lines
    // show.
    EXPECT_THAT(instance, HasValues({{"States", {2}}, {"Size", kAbsent}}));
    EXPECT_THAT(instance, Not(HasValues({{"States", {}}})));
    EXPECT_THAT(instance, Not(HasValues({{"Name", kAbsent}})));
    EXPECT_THAT(instance, Not(HasValues({{"Size", anyValue()}})));
}

// Small, but with the awkward parts of the syntax: an escaped quote and a semicolon inside a
// string, adjacent strings, array parameters, a reference and a parent class. Key is the one
// qualifier declared, which the last check of the test relies on.
constexpr const char* kMof = R"(
Qualifier Key : boolean = false, Scope(property, reference);
/* A comment. */
[Description("A \"box\"; " "of things")]
class Box { [Key] string Tag; uint16 States[]; uint32 Ping([In, Out] string S, [In(false)] Box REF Other[]); };
[Association] class Holds { [Key] Box REF Outer; }; // Another.
[Indication] class Parent { string EventID; };
[Indication] class Alert : Parent { };
)";

TEST(SupportTest, TheSchemaCheckFindsWhatIsNotDeclaredOrRegistered) {
    const Sandbox sandbox;
    // Both files must be written before the SchemaCheck is made, since it reads the folder when
    // constructed.
    writeFile(sandbox.directory() / "Lab.mof", kMof);
    std::string registrations;
    // Crate is registered but not in the MOF, so that the two sources can be seen to disagree.
    for (const char* stanza : {"[Box]\ntype: instance", "[Holds]\ntype: instance association",
                               "[Crate]\ntype: instance", "[Alert]\ntype: indication"}) {
        registrations.append(stanza).append("\nprovider: P\nlocation: P\nnamespace: lab\n");
    }
    writeFile(sandbox.directory() / "Lab.reg", registrations);
    SchemaCheck check(sandbox.directory());

    const std::string box = makePath("lab:Box", {{"Tag", "1"}});
    const Instance alert{"lab:Alert", {{"EventID", "string", "1"}}};
    // A correct reply comes first, to show that the checker can also stay silent. It holds a
    // reference as a key, an empty array and an EventID that Alert inherits from Parent.
    EXPECT_THAT(check.newProblemsIn({.paths = {makePath("lab:Holds", {{"Outer", box}})},
                                     .instances = {{box, {{"States", "uint16[]", {}}}}},
                                     .indications = {alert}}),
                IsEmpty());

    // The cases share one checker, which does not repeat a problem, so every expected text must be
    // new. Crate comes up twice, but as a reference's target it is held against the declared class
    // alone and gives a different message.
    const std::pair<Reply, const char*> cases[] = {
        {{.paths = {"lab:Crate"}}, "Crate is not declared"},
        {{.paths = {"lab:Box"}}, "Box has the keys [] but is declared with [Tag]"},
        {{.paths = {R"(Box.Tag="1")"}}, "a path of Box has no namespace"},
        {{.paths = {R"(other:Box.Tag="1")"}}, "Box is not registered in other"},
        {{.paths = {R"(lab:Holds.Outer="lab:Crate")"}}, "Holds.Outer refers to a Crate but is declared as Box REF"},
        {{.instances = {{box, {{"Size", "uint8", 1}}}}}, "Box.Size (uint8) is not declared"},
        {{.instances = {{box, {{"States", "uint16", 1}}}}}, "Box.States is a uint16 but is declared as uint16[]"},
        {{.indications = {{box}}}, "Box is not registered in lab as an indication"},
    };
    for (const auto& [reply, problem] : cases) {
        // ElementsAre with one argument also proves that a mistake brings no further problems in
        // its wake.
        EXPECT_THAT(check.newProblemsIn(reply), ElementsAre(problem));
    }
    // The set is sorted and in lower case. "key" is missing from it because the MOF declares that
    // qualifier.
    EXPECT_THAT(Mof(sandbox.directory()).undeclaredQualifiers(),
                ElementsAre("association", "description", "in", "indication", "out"));
}

TEST(SupportTest, AHostThatDiesFailsTheTest) {
    Host host;
    // The signal is sent past the Host object, so to it the death is unexpected. The next request
    // must then throw, with the signal's number negated as the status: SIGKILL is 9, hence -9.
    kill(host.process().id(), SIGKILL);
    EXPECT_THAT([&host] { host.work(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("status -9")));

    // The same object must be usable again after such a death. This time the process is ended
    // through the Host itself, which must not fail the test.
    host.restart();
    host.kill();
}

} // namespace
} // namespace VkrTest
