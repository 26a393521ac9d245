/*
 * Drives a vkr-host process by sending a quoted command line and reading one line of JSON in
 * reply. The short commands go through ok() to send(), then receive() reads the reply and
 * checked() parses it and compares it with the schema. _process is empty when no host runs, and
 * commands then throw until restart() starts one. A watch breaks the pairing of command and reply:
 * its lines are indications, taken by nextIndication() or gathered by finish().
 */
#include "HostDriver.h"

#include "ChildProcess.h"
#include "SchemaCheck.h"

#include <stdexcept>

namespace VkrTest {
namespace {

// Quotes each word as a shell would, so blanks and empty words survive: it's becomes 'it'\''s'.
std::string lineOf(const Words& command) {
    std::string line;
    for (const std::string& word : command) {
        line += line.empty() ? "'" : " '";
        for (const char c : word) {
            line += c == '\'' ? R"('\'')" : std::string(1, c);
        }
        line += '\'';
    }
    return line;
}

} // namespace

Host::Host(const Machine& machine, HostSetup setup) : Host(Sandbox(machine, std::move(setup))) {}

// The sandbox base is initialised before the members, so shareDirectory() can be used here.
Host::Host(Sandbox&& sandbox)
    : Sandbox(std::move(sandbox)), _schemaCheck(std::make_unique<SchemaCheck>(shareDirectory())) {
    restart();
}

// An exception that left a destructor would end the whole test program, so a failed finish becomes
// a test failure instead.
Host::~Host() {
    try {
        if (_process) {
            finish();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

Reply Host::send(const Words& command) {
    const std::string line = lineOf(command);
    // A newline inside a word would split the command in two, and the replies would no longer
    // match the commands.
    if (line.find('\n') != std::string::npos) {
        throw std::invalid_argument("a command is one line; Sandbox::run can pass a newline");
    }
    process().write(line + '\n');
    return receive(line);
}

Reply Host::ok(const Words& command) {
    Reply reply = send(command);
    if (reply.status != 0) {
        throw std::runtime_error(lineOf(command) + " failed with status " + std::to_string(reply.status) + ": " +
                                 reply.message + recentLog());
    }
    return reply;
}

Reply Host::ok(Words command, const Words& more) {
    command.insert(command.end(), more.begin(), more.end());
    return ok(command);
}

Instances Host::ei(const std::string& className, const Words& options) {
    return ok({"ei", className}, options).instances;
}

Paths Host::ein(const std::string& className) {
    return ok({"ein", className}).paths;
}

Instance Host::gi(const std::string& path, const Words& options) {
    return only(ok({"gi", path}, options).instances);
}

Instances Host::ai(const std::string& path, const Words& options) {
    return ok({"ai", path}, options).instances;
}

Paths Host::ain(const std::string& path, const Words& options) {
    return ok({"ain", path}, options).paths;
}

Instances Host::ri(const std::string& path, const Words& options) {
    return ok({"ri", path}, options).instances;
}

Paths Host::rin(const std::string& path, const Words& options) {
    return ok({"rin", path}, options).paths;
}

Value Host::cm(const std::string& path, const std::string& method, const Words& arguments) {
    return ok({"cm", path, method}, arguments).returned;
}

void Host::mi(const std::string& path, const Words& values) {
    ok({"mi", path}, values);
}

Instances Host::subscribe() {
    return ok({"subscribe"}).indications;
}

Instances Host::unsubscribe() {
    return ok({"unsubscribe"}).indications;
}

Instances Host::work() {
    return ok({"work"}).indications;
}

void Host::watch() {
    process().write("watch\n");
    // A watch gives no answer, and a signal that came before it has begun would simply kill the host.
    if (!process().awaitBlocking(SIGTERM)) {
        // The host printed or ended instead of blocking the signal. receive() fetches its message,
        // or throws with its exit status.
        throw std::runtime_error("watch failed: " + receive("watch").message);
    }
    // Set once the signal is blocked, because finish() sends it on the strength of this flag.
    _watching = true;
}

Instance Host::nextIndication() {
    return only(receive("watch").indications);
}

Ending Host::finish(int signal) {
    if (_watching) {
        ::kill(process().id(), signal);
    }
    process().closeInput();
    // Taken out of the member first: if something below throws, this pointer still kills the
    // child, and ~Host() does not try to finish it again.
    const std::unique_ptr<ChildProcess> ending = std::move(_process);
    Instances indications;
    // Reads to the end of the output before reaping, so the host cannot get stuck on a full pipe.
    // Lines still to come must carry indications, since every command has had its reply.
    while (const std::optional<std::string> line = ending->readLine()) {
        const Reply reply = checked(*line);
        EXPECT_FALSE(reply.indications.empty()) << "an answer to no command: " << *line;
        indications.insert(indications.end(), reply.indications.begin(), reply.indications.end());
    }
    const int exitStatus = reap(*ending);
    EXPECT_EQ(exitStatus, 0) << recentLog();
    return {exitStatus, std::move(indications)};
}

void Host::kill() {
    ::kill(process().id(), SIGKILL);
    // Empties _process, so the next command throws until restart() is called.
    reap(*std::exchange(_process, nullptr), true);
}

void Host::restart() {
    if (_process) {
        finish();
    }
    // The flag belonged to the old process. Left set, it would make finish() signal a host that is
    // not watching.
    _watching = false;
    _process = spawn({"--json"});
    // It is answered once the host reads its input, and it reaches no provider.
    ok({"work", "--help"});
}

// The names returned are of no interest; the requests themselves start the providers, and one that
// fails throws.
void Host::loadProviders() {
    for (const char* autoStart : {"VKR_AutoStartVorplexArray", "VKR_AutoStartMP", "VKR_AutoStartBaseServer"}) {
        ein(autoStart);
    }
}

ChildProcess& Host::process() {
    if (!_process) {
        throw std::logic_error("the host has ended; restart() starts another");
    }
    return *_process;
}

Reply Host::receive(const std::string& command) {
    std::optional<std::string> line;
    try {
        line = process().readLine();
    } catch (const std::runtime_error& error) {
        // Destroying the process kills it. A reply that came late would otherwise be taken for the
        // answer to the next command.
        _process.reset();
        throw std::runtime_error(command + ": " + error.what() + recentLog());
    }
    if (!line) {
        // No line means that the output has ended, so the host is reaped for its status; a crash
        // by SIGSEGV shows as -11.
        const int status = std::exchange(_process, nullptr)->wait();
        throw std::runtime_error(command + ": vkr-host ended with status " + std::to_string(status) + recentLog());
    }
    return checked(*line);
}

// A disagreement fails the test without stopping it, and the caller still gets the reply.
Reply Host::checked(const std::string& line) {
    Reply reply = Reply::parse(line);
    for (const std::string& problem : _schemaCheck->newProblemsIn(reply)) {
        ADD_FAILURE() << "The schema disagrees: " << problem;
    }
    return reply;
}

} // namespace VkrTest
