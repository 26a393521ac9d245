// A program that a test talks to by lines. Waiting for it ends with an exception, never with a hang.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VkrTest {

struct ResourceUsage {
    /// User and system time, of all its threads.
    double cpuSeconds;
    double residentMB;
    /// The most that was ever resident.
    double peakMB;
};

class ChildProcess {
public:
    /// The first argument is the program's path; its standard error is appended to the file.
    ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment,
                 const std::filesystem::path& errorFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills a child that is still there.
    ~ChildProcess();

    pid_t id() const { return _id; }

    /// What a child that has gone would have got is dropped.
    void write(std::string_view text) const;
    void closeInput();
    /// Without its newline; nothing at the end of the output.
    std::optional<std::string> readLine();
    /// All that is left.
    std::string readAll();
    void closeOutput();

    /// Waits until the child has blocked the signal, in order to handle it. False if it prints or ends instead.
    bool awaitBlocking(int signal) const;
    /// The exit status, or the negated number of the signal that ended it.
    int wait();

    /// So far; the child must not have ended.
    ResourceUsage usage() const;

private:
    bool readMore();

    pid_t _id = 0;
    int _input = -1;
    int _output = -1;
    std::string _unread;
};

} // namespace VkrTest
