// vkr-host stands in for the CIM object manager; docs/host.md describes it.

#include "MachineFile.h"
#include "Session.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace VkrHost {
namespace {

enum ExitStatus { Success = 0, Failure = 1, BadInput = 2 };

void report(const std::exception& error) {
    std::cerr << "vkr-host: " << error.what() << '\n';
}

ExitStatus runSession(Session& session, const std::optional<Command>& command, const IsAssociation& isAssociation) {
    CMPIrc status = CMPI_RC_OK;
    if (command) {
        status = session.run(*command);
    } else {
        session.runLines(std::cin, isAssociation);
    }
    session.finish();
    // To std::cin, a failed read looks like the end of the input.
    if (std::ferror(stdin) != 0) {
        throw std::runtime_error("standard input cannot be read");
    }
    return status == CMPI_RC_OK ? Success : Failure;
}

ExitStatus run(const std::vector<std::string>& arguments) {
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const Registry registry(prefix / VKR_SHARE_DIR);
    const IsAssociation isAssociation = [&registry](std::string_view name) { return registry.isAssociation(name); };

    const HostOptions options = parseArguments(arguments, isAssociation);
    if (const Help* help = options.command ? std::get_if<Help>(&*options.command) : nullptr) {
        writeOutput(help->text);
        return Success;
    }
    const HostSettings settings(options);
    VKR::loadMachineFile();

    const std::unique_ptr<Printer> printer = options.json ? makeJsonPrinter() : makeTextPrinter();
    Session session(registry, prefix / VKR_PLUGIN_DIR, settings, *printer);
    return runSession(session, options.command, isAssociation);
}

/// Otherwise the next file opened would take the number of a closed stream, and its traffic.
void reserveStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Opened the wrong way round, so that using it fails as it would have.
        if (fcntl(stream, F_GETFD) < 0 && open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY) < 0) {
            throw std::system_error(errno, std::generic_category(), "/dev/null");
        }
    }
}

} // namespace
} // namespace VkrHost

int main(int argc, char** argv) {
    // The providers get their cleanup also when the reader goes away.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        VkrHost::reserveStandardStreams();
        return VkrHost::run({argv + 1, argv + argc});
    } catch (const VkrHost::OutputError& error) {
        // A reader that has seen enough, such as head, needs no message.
        if (error.code() != std::errc::broken_pipe) {
            VkrHost::report(error);
        }
        return VkrHost::Failure;
    } catch (const std::exception& error) {
        VkrHost::report(error);
        return VkrHost::BadInput;
    }
}
