// vkr-host as a process, with the one class that needs no plug-in.

#include "ChildProcess.h"
#include "HostDriver.h"

namespace VkrTest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The namespace is spelled out because a class given without one is looked up in root/qnv, where
// this class is not; the test below gets status 5 for the bare name.
constexpr const char* kHypervisor = "root/cimv2:VMware_HypervisorSoftwareIdentity";

// Two records with different properties, so that the tests can tell a property that is absent from
// one that has a value: the second record has no ElementName, and its "?" must come through
// unchanged.
Machine withHypervisor(const char* name) {
    return Machine::example().set(
        {{"Hypervisor", {record({{"ElementName", name}}), record({{"LastStartTime", "?"}})}}});
}

TEST(ProgramTest, ServesTheHypervisorFromTheMachineFile) {
    Host host(withHypervisor("First"));
    const Paths paths = host.ein(kHypervisor);
    ASSERT_EQ(paths.size(), 2);
    // Records are numbered from 1, so paths[1] is Hypervisor-2. Its record has no ElementName, and
    // none is listed for it.
    EXPECT_THAT(host.gi(paths[1]),
                PropertiesAre({{"InstanceID", "string", "Hypervisor-2"}, {"LastStartTime", "string", "?"}}));
    // The property is asked for in lower case and comes back as the class spells it. The second
    // instance stays in the answer with no properties at all, rather than being dropped.
    EXPECT_THAT(host.ei(kHypervisor, {"--properties", "elementname"}),
                ElementsAre(PropertiesAre({{"ElementName", "string", "First"}}), PropertiesAre({})));

    // The key holds both kinds of quote. Status 6, CIM's "not found", shows that the path was
    // parsed and the instance looked for.
    EXPECT_EQ(host.send({"gi", makePath(kHypervisor, {{"InstanceID", "it's \"none\""}})}).status, 6);
    EXPECT_EQ(host.send({"cm", kHypervisor, "Reboot"}).status, 7);
    EXPECT_EQ(host.send({"ei", "VMware_HypervisorSoftwareIdentity"}).status, 5);

    // With Hypervisor absent from the machine file the class itself is gone, hence status 5. An
    // empty list, as in AnswersEachCommandOfItsInputWithOneLineAndGoesOn, keeps the class and
    // gives status 0 with no paths.
    host.save(Machine::example().set({{"Hypervisor", kAbsent}}));
    host.restart();
    EXPECT_EQ(host.send({"ei", kHypervisor}).status, 5);
}

TEST(ProgramTest, PrintsColumnsForPeople) {
    // Printed as it is, this name would break the line and then clear the reader's screen.
    Sandbox sandbox(withHypervisor("A\n\x1b[2J"));
    const std::string path = makePath(kHypervisor, {{"InstanceID", "Hypervisor-1"}});
    const Outcome outcome = sandbox.run({"gi", path});
    EXPECT_EQ(outcome.exitStatus, 0);
    // In this raw string \x0a and \x1b are four characters each: the host must print control
    // characters as text. An empty line ends the instance.
    EXPECT_EQ(outcome.output, path + R"(
  InstanceID   string  "Hypervisor-1"
  ElementName  string  "A\x0a\x1b[2J"

)");
}

TEST(ProgramTest, AnswersEachCommandOfItsInputWithOneLineAndGoesOn) {
    Sandbox sandbox(Machine::example().set({{"Hypervisor", {}}}));
    // Six lines go in and four answers come out. The empty line and the indented remark are passed
    // over, the \r is not part of the class name X, and the last command is carried out although
    // no newline ends it.
    const Outcome outcome =
        sandbox.run({"--json"}, std::string("\n  # a remark\nei 'X\nei X\r\n\xff\nein ") + kHypervisor);
    // Three of the four commands fail and the exit status is still 0, unlike that of a failing
    // command given as arguments.
    EXPECT_EQ(outcome.exitStatus, 0);
    // The byte 0xFF is no valid UTF-8 and is answered as U+FFFD. That escape stands in an ordinary
    // literal between two raw ones, since a raw literal would keep it as six characters.
    EXPECT_EQ(outcome.output, R"({"status": 4, "message": "a quote is not closed"}
{"status": 5, "message": "there is no class X in root/qnv"}
{"status": 4, "message": "unknown command ')"
                              "\uFFFD"
                              R"('; --help lists the commands"}
{"status": 0, "paths": []}
)");
}

TEST(ProgramTest, GivesHelp) {
    Host host;
    EXPECT_THAT(host.ok({"--help"}).message, HasSubstr("unsubscribe"));
    EXPECT_THAT(host.ok({"ai", "--help"}).message, HasSubstr("--result-role"));

    // Help is given before the machine file is needed: the same kind of missing path exits with 2
    // when a command has to use it.
    const Outcome outcome = Sandbox().run({"--machine", "/nowhere", "--help"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_THAT(outcome.output, HasSubstr("--state-dir"));
}

TEST(ProgramTest, ACommandThatFailsExitsWithOne) {
    // Exit status 1 means that the command was understood and then failed, while 2 is for a
    // command line, a setting or a machine file that cannot be used.
    const Outcome outcome = Sandbox().run({"ei", "Nothing"});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_THAT(outcome.log, HasSubstr("status 5 (invalid class): there is no class Nothing in root/qnv"));
}

// Checks all that a refusal consists of: exit status 2, nothing on the output, and the reason in
// the log. The problem is a fragment of that reason and also names the case when the exit status
// is wrong.
void expectRefused(Sandbox&& sandbox, const Words& arguments, const std::string& problem) {
    const Outcome outcome = sandbox.run(arguments);
    EXPECT_EQ(outcome.exitStatus, 2) << problem;
    EXPECT_THAT(outcome.output, IsEmpty());
    EXPECT_THAT(outcome.log, HasSubstr(problem));
}

TEST(ProgramTest, ABadCommandLineOrMachineFileExitsWithTwo) {
    expectRefused(Sandbox(), {"list"}, "unknown command 'list'");
    // Where "work" stands beside a bad option it is a command that succeeds by itself, so the
    // option is the one ground for refusal.
    expectRefused(Sandbox(), {"--jsn", "work"}, "unknown option '--jsn'");
    expectRefused(Sandbox(), {"subscribe", "work"}, "unexpected argument 'work'");
    expectRefused(Sandbox(), {"--json", "gi", "Box.Tag"}, "bad path 'Box.Tag'");
    expectRefused(Sandbox(), {"--", "subscribe", "work"}, "only one command");
    expectRefused(Sandbox(), {"--machine", "", "work"}, "--machine");
    expectRefused(Sandbox(), {"--state-dir=", "work"}, "--state-dir");
    expectRefused(Sandbox(), {"--machine", "/nowhere.json", "work"}, "/nowhere.json");

    // No command is given, so the machine file alone must lead to exit status 2. The message leads
    // to the wrong value by its place in the file, with indexes from 0.
    Machine machine = Machine::example();
    machine.controller().setDrive(2, {{"Bay", "three"}});
    expectRefused(Sandbox(machine), {}, "Controllers[0].PhysicalDisks[2].Bay");
}

TEST(ProgramTest, ASettingThatIsNotUnderstoodExitsWithTwo) {
    const std::pair<std::string, std::string> cases[] = {
        {"VKR_LOG_LEVEL", "debug"}, {"VKR_LOG", "file"},       {"VKR_HEARTBEAT", "yes"},
        {"VKR_WORKER_TIMER", "2"},  {"VKR_POLL_UNIT_MS", "0"}, {"VKR_POLL_UNIT_MS", "99999999999"},
        {"VKR_POLL_UNIT_MS", "5x"},
    };
    for (const auto& setting : cases) {
        // The log must name the variable. For VKR_POLL_UNIT_MS, zero, a number too large for 32
        // bits and digits followed by a letter are each refused, not clipped or cut short.
        expectRefused(Sandbox(Machine::example(), {.variables = {setting}}), {"work"}, setting.first);
    }
}

// Sessions on separate state directories must not mix their statuses, nor leave them where a full state disk would
// keep them.
TEST(ProgramTest, TheStatusesGoWhereTheRuntimeDirectoryIsOrWithANamedStateDirectory) {
    using Paths = std::map<std::string, std::filesystem::path>;
    // The cases run from the strongest choice to the weakest, each unsetting what would win over
    // it. In the third, for example, VKR_STATE_DIR keeps the sandbox's value, so the statuses go
    // to lib/state even though XDG_RUNTIME_DIR is set.
    const struct {
        const char* setting;
        /// Relative to the sandbox, and empty for a variable that is unset.
        Paths variables;
        bool option;
        std::filesystem::path board;
    } cases[] = {
        {"--runtime-dir", {{"VKR_RUNTIME_DIR", ""}}, true, "given"},
        {"VKR_RUNTIME_DIR", {{"VKR_RUNTIME_DIR", "set"}}, false, "set"},
        {"a state directory named", {{"VKR_RUNTIME_DIR", ""}, {"XDG_RUNTIME_DIR", "xdg"}}, false, "lib/state"},
        {"the user's runtime directory",
         {{"VKR_RUNTIME_DIR", ""}, {"VKR_STATE_DIR", ""}, {"XDG_RUNTIME_DIR", "xdg"}, {"HOME", "home"}},
         false,
         "xdg/vkr"},
        {"no runtime directory of the user's",
         {{"VKR_RUNTIME_DIR", ""},
          {"VKR_STATE_DIR", ""},
          {"XDG_RUNTIME_DIR", ""},
          {"XDG_STATE_HOME", ""},
          {"HOME", "home"}},
         false,
         "home/.local/state/vkr"},
    };
    for (const auto& [setting, variables, option, board] : cases) {
        SCOPED_TRACE(setting);
        Sandbox sandbox;
        for (const auto& [name, value] : variables) {
            // An empty value must be passed on as it is: joined to the sandbox's directory it
            // would become that directory's path, and the variable would count as set.
            sandbox.setVariable(name, value.empty() ? "" : (sandbox.directory() / value).string());
        }
        Words arguments{"work"};
        if (option) {
            arguments.insert(arguments.begin(), {"--runtime-dir", (sandbox.directory() / "given").string()});
        }
        EXPECT_EQ(sandbox.run(arguments).exitStatus, 0);
        EXPECT_TRUE(std::filesystem::exists(sandbox.directory() / board / "status" / "VKR_MPCollection"));
    }
}

TEST(ProgramTest, AWatchEndsCleanlyOnEitherSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Host host;
        host.watch();
        // Exit status 0 shows that the host catches the signal and leaves by itself, as the
        // default action of either signal would kill it.
        EXPECT_EQ(host.finish(signal).exitStatus, 0);
    }
}

// Opens up two members of Sandbox, so that a test can hold the running process and act on its
// pipes between start and end.
class ExposedSandbox : public Sandbox {
public:
    using Sandbox::reap;
    using Sandbox::spawn;
};

TEST(ProgramTest, EndsWhenNobodyReadsItsOutput) {
    for (const char* command : {"watch\n", "--help\n"}) {
        ExposedSandbox sandbox;
        const std::unique_ptr<ChildProcess> process = sandbox.spawn({});
        // The output is closed before the command is sent, so that the host is certain to have no
        // reader when it answers.
        process->closeOutput();
        process->write(command);
        // What counts is that the process ends, since a watch otherwise runs until a signal.
        // Either 0 or 1 will do as its exit status.
        EXPECT_LE(sandbox.reap(*process), 1);
    }
}

} // namespace
} // namespace VkrTest
