// What a host needs of the simulated machine beyond the data-access libraries.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VKR {

/// Its text names the file and, where there is one, the field.
class MachineFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loads the machine that the settings name, so that a host can refuse to start on a bad one.
/// Throws MachineFileError when there are no good contents to serve.
void loadMachineFile();

struct HypervisorIdentity {
    std::optional<std::string> elementName;
    /// Free text, not checked to be a datetime.
    std::optional<std::string> lastStartTime;
};

/// Nothing when the machine has no hypervisor section. Throws like loadMachineFile.
std::optional<std::vector<HypervisorIdentity>> hypervisorIdentities();

} // namespace VKR
