// The host's options and commands, from its arguments or from a line of its standard input.
#pragma once

#include "PathText.h"
#include "Request.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace VkrHost {

/// The commands that address all providers.
enum class Control { Subscribe, Unsubscribe, Work, Watch };

struct Help {
    std::string text;
};

using Command = std::variant<Request, Control, Help>;

struct HostOptions {
    std::optional<std::string> machineFile;
    std::optional<std::string> stateDirectory;
    std::optional<std::string> runtimeDirectory;
    bool json = false;
    bool verbose = false;
    /// Nothing: the commands come on standard input.
    std::optional<Command> command;
};

/// The arguments without the program's name. Throws SyntaxError.
HostOptions parseArguments(const std::vector<std::string>& arguments, const IsAssociation& isAssociation);

/// One command, of at least one word. Throws SyntaxError.
Command parseCommand(const std::vector<std::string>& words, const IsAssociation& isAssociation);

} // namespace VkrHost
