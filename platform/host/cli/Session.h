// One run of the host, from its first command to the cleanup of the providers that it loaded.
#pragma once

#include "CommandLine.h"
#include "HostSettings.h"
#include "IndicationQueue.h"
#include "ObjectManager.h"
#include "Printer.h"

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace VkrHost {

/// Its operations throw OutputError when standard output takes no more.
class Session {
public:
    Session(const Registry& registry, const std::filesystem::path& plugInDirectory, const HostSettings& settings,
            const Printer& printer);

    /// Runs the command and prints its answer. Returns its status.
    CMPIrc run(const Command& command);
    /// Answers line by line, until the input ends or a watch does.
    void runLines(std::istream& input, const IsAssociation& isAssociation);
    /// Cleans the providers up and prints what they deliver meanwhile.
    void finish();

private:
    Answer answer(const Request& request);
    void control(Control command);
    void watch();
    /// Adds the indications that have arrived.
    void print(Answer answer);
    Texts takeIndications();

    const HostSettings& _settings;
    const Printer& _printer;
    IndicationQueue _indications;
    std::optional<ObjectManager> _manager;
    bool _watched = false;
};

} // namespace VkrHost
