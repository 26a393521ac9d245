/*
 * Gives a vkr-host process a folder and an environment of its own, and judges how it ended. The
 * constructor settles the variables and writes the machine file and an empty log. From then on
 * spawn() notes the size of the log and starts the process, and reap() waits for it and searches
 * what was logged since. run() does both for a process that needs no dialogue. As the log and its
 * noted size are shared, reap a process before spawning the next.
 */
#include "Sandbox.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace VkrTest {
namespace {

std::filesystem::path makeTemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "vkr-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the name must be a writable string, and afterwards it
    // holds the folder's real name.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    return name;
}

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // A name that is about to be set is dropped here, so that it does not stand in the
        // environment twice. From "HOME=/root", the part before the equals sign, "HOME", is looked
        // up.
        if (!text.starts_with("VKR_") && !text.starts_with("LAB_") &&
            !variables.contains(text.substr(0, text.find('=')))) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : variables) {
        environment.emplace_back(name).append("=").append(value);
    }
    return environment;
}

// The first text matches headings such as "AddressSanitizer", the second the lines of
// UndefinedBehaviorSanitizer, which do not name it.
bool hasSanitizerReport(std::string_view log) {
    return log.find("Sanitizer") != std::string_view::npos || log.find(": runtime error: ") != std::string_view::npos;
}

} // namespace

Sandbox::Sandbox(const Machine& machine, HostSetup setup)
    : _setup(std::move(setup)), _directory(makeTemporaryDirectory()) {
    // An empty prefix means the build folder itself, and an absolute one replaces it.
    _setup.prefix = VKR_BUILD_DIR / _setup.prefix;
    // emplace leaves an existing entry alone, so a variable given in the setup wins over these
    // defaults.
    _setup.variables.emplace("VKR_MACHINE", machineFile());
    _setup.variables.emplace("VKR_STATE_DIR", stateDirectory());
    _setup.variables.emplace("VKR_RUNTIME_DIR", runtimeDirectory());
    _setup.variables.emplace("VKR_HOSTNAME", kHostName);
    save(machine);
    // The log must exist before the first spawn(), because file_size throws for a missing file.
    writeFile(logFile(), "");
}

// A moved-from path need not be empty. Emptying it explicitly keeps the other's destructor from
// removing the folder that this one now owns.
Sandbox::Sandbox(Sandbox&& other) noexcept
    : _setup(std::move(other._setup)), _directory(std::exchange(other._directory, {})), _logStart(other._logStart) {}

Sandbox::~Sandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(_directory, ignored);
}

std::filesystem::path Sandbox::shareDirectory() const {
    return _setup.prefix / VKR_SHARE_DIR;
}

void Sandbox::applyToThisProcess() const {
    // Collected before clearenv(), since environmentWith reads the very environment that is
    // cleared.
    const std::vector<std::string> environment = environmentWith(_setup.variables);
    clearenv();
    for (const std::string& entry : environment) {
        const std::size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
}

std::filesystem::path Sandbox::writeBoardEntry(const std::string& name, const std::string& text) const {
    namespace fs = std::filesystem;
    const fs::path board = runtimeDirectory() / "status";
    fs::create_directories(board);
    for (const fs::path& directory : {runtimeDirectory(), board}) {
        fs::permissions(directory, fs::perms::owner_all);
    }
    fs::path entry = board / name;
    writeFile(entry, text);
    fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write);
    return entry;
}

std::string Sandbox::log() const {
    return readFile(logFile());
}

std::string Sandbox::identifyLog() const {
    const std::filesystem::path file = stateDirectory() / "identify.log";
    return exists(file) ? readFile(file) : "";
}

Outcome Sandbox::run(const Words& arguments, const std::string& input) {
    const std::unique_ptr<ChildProcess> process = spawn(arguments);
    process->write(input);
    process->closeInput();
    std::string output = process->readAll();
    const int exitStatus = reap(*process);
    return {exitStatus, std::move(output), log().substr(_logStart)};
}

std::unique_ptr<ChildProcess> Sandbox::spawn(const Words& arguments) {
    Words command{_setup.prefix / VKR_BIN_DIR / "vkr-host"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Taken before the process starts, so that its first line counts. If earlier hosts left 500
    // bytes, substr(500) shows this one's output alone.
    _logStart = std::filesystem::file_size(logFile());
    return std::make_unique<ChildProcess>(std::move(command), environmentWith(_setup.variables), logFile());
}

int Sandbox::reap(ChildProcess& process, bool wasKilled) const {
    const int status = process.wait();
    // A negative status means death by a signal, say -9 for SIGKILL. wasKilled excuses that but
    // not a sanitizer's report. A positive exit status is no failure here; the caller gets it to
    // judge.
    if ((status < 0 && !wasKilled) || hasSanitizerReport(log().substr(_logStart))) {
        ADD_FAILURE() << "vkr-host crashed, or a sanitizer reported; status " << status << recentLog();
    }
    return status;
}

std::string Sandbox::recentLog() const {
    constexpr std::size_t kMostShown = 16'000;
    const std::string text = log().substr(_logStart);
    // Of 20,000 characters the last 16,000 are shown, from 4,000 on. The min keeps the subtraction
    // from wrapping when the text is shorter.
    return "\nThe host's log:\n" + text.substr(text.size() - std::min(text.size(), kMostShown));
}

} // namespace VkrTest
