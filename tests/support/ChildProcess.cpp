/*
 * Starts a program with a socket as its input and a pipe as its output, and bounds the waits for
 * it by kPatience. Output collects in _unread, from which readLine() cuts lines and readAll()
 * takes the rest. Signal masks and resource usage come from the child's files under /proc. A
 * descriptor of -1 is closed, and an _id of 0 means that there is no child to kill or reap, which
 * the destructor relies on.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

namespace VkrTest {
namespace {

using namespace std::chrono_literals;

/// Generous, for a large machine under the sanitizers on a busy computer.
constexpr std::chrono::milliseconds kPatience = 120s;

// Reads errno, so it must directly follow the call that it judges.
void check(bool succeeded, const char* call) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), call);
    }
}

// The extra element stays null and ends the list, as posix_spawn requires: two texts give three
// pointers. They point into the texts, which must outlive them.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

void await(const std::string& what, const std::function<bool()>& hasHappened) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!hasHappened()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("timed out waiting for " + what);
        }
        std::this_thread::sleep_for(1ms);
    }
}

// Signal n is bit n - 1 of the hexadecimal mask: SIGTERM, 15, is bit 14 or 0x4000. If the process
// has gone, nothing is read and the mask stays 0.
bool blocks(pid_t process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word && word != "SigBlk:";) {
    }
    std::uint64_t blocked = 0;
    status >> std::hex >> blocked;
    return (blocked >> (signal - 1) & 1U) != 0;
}

// Stores -1 first, so that a second call cannot close a descriptor that has since been given the
// same number.
void closeOnce(int& descriptor) {
    if (descriptor >= 0) {
        close(std::exchange(descriptor, -1));
    }
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment,
                           const std::filesystem::path& errorFile) {
    // The input is a socket, because that can be written without the risk of SIGPIPE.
    int input[2];
    int output[2];
    // Close-on-exec keeps these descriptors out of spawned programs; the copies made by dup2 below
    // lack the flag. A child that inherited the writing end of its own input would not see that
    // input end.
    check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) == 0, "socketpair");
    check(pipe2(output, O_CLOEXEC) == 0, "pipe2");
    _input = input[1];
    _output = output[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int error = posix_spawn(&_id, arguments.front().c_str(), &actions, nullptr, pointersTo(arguments).data(),
                                  pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. If output[1] stayed open here, reading would not reach the end
    // of the output when the child ends.
    close(input[0]);
    close(output[1]);
    // posix_spawn returns its error instead of setting errno, so check() does not fit. The
    // destructor does not run for a constructor that throws, hence the closing by hand.
    if (error != 0) {
        closeInput();
        closeOutput();
        throw std::system_error(error, std::generic_category(), arguments.front());
    }
}

ChildProcess::~ChildProcess() {
    closeInput();
    closeOutput();
    // After wait() the id is 0, and kill(0, ...) would hit the test's own process group.
    if (_id != 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

void ChildProcess::write(std::string_view text) const {
    send(_input, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::closeInput() {
    closeOnce(_input);
}

void ChildProcess::closeOutput() {
    closeOnce(_output);
}

std::optional<std::string> ChildProcess::readLine() {
    std::size_t end = _unread.find('\n');
    while (end == std::string::npos) {
        // Searches just the new bytes. With "ab" unread and "c\nd" arriving, the search starts at
        // 2 and finds 3; the line is "abc" and "d" stays.
        const std::size_t searched = _unread.size();
        if (!readMore()) {
            // An unfinished last line stays in _unread, where readAll() finds it.
            return std::nullopt;
        }
        end = _unread.find('\n', searched);
    }
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return line;
}

std::string ChildProcess::readAll() {
    while (readMore()) {
    }
    return std::exchange(_unread, {});
}

// False at the end of the output or after closeOutput(). The time limit applies to each read, not
// to a whole line.
bool ChildProcess::readMore() {
    if (_output < 0) {
        return false;
    }
    pollfd watched{_output, POLLIN};
    const int ready = poll(&watched, 1, static_cast<int>(kPatience.count()));
    check(ready >= 0, "poll");
    if (ready == 0) {
        throw std::runtime_error("timed out waiting for output");
    }
    char buffer[1U << 16U];
    const ssize_t size = read(_output, buffer, sizeof buffer);
    check(size >= 0, "read");
    _unread.append(buffer, static_cast<std::size_t>(size));
    return size > 0;
}

bool ChildProcess::awaitBlocking(int signal) const {
    await("the process to block a signal", [&] {
        pollfd output{_output, POLLIN};
        // Output or a hangup also ends the wait. Polling leaves the output in the pipe for
        // readLine().
        return blocks(_id, signal) || poll(&output, 1, 0) > 0;
    });
    return blocks(_id, signal);
}

ResourceUsage ChildProcess::usage() const {
    const std::string proc = "/proc/" + std::to_string(_id);
    std::ifstream status(proc + "/status");
    ResourceUsage usage{};
    for (std::string field; status >> field;) {
        if (field == "VmRSS:" || field == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            (field == "VmRSS:" ? usage.residentMB : usage.peakMB) = kilobytes / 1024;
        }
    }
    // The times are the 14th and 15th fields, counted in clock ticks; the second, the name, may hold spaces.
    std::ifstream stat(proc + "/stat");
    stat.ignore(std::numeric_limits<std::streamsize>::max(), ')');
    std::string skipped;
    // The name was field 2, so this skips fields 3 to 13 and leaves the stream before the 14th.
    for (int field = 3; field < 14; ++field) {
        stat >> skipped;
    }
    double user = 0;
    double system = 0;
    stat >> user >> system;
    usage.cpuSeconds = (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return usage;
}

// Does not read the output, so a child that fills the pipe would block until the time runs out.
int ChildProcess::wait() {
    int status = 0;
    await("the process to end", [&] { return waitpid(_id, &status, WNOHANG) != 0; });
    _id = 0;
    // Exit status 3 gives 3; death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace VkrTest
