// The file descriptors that the host waits on and writes to.
#pragma once

#include <string_view>
#include <system_error>

namespace VkrHost {

class Descriptor {
public:
    /// Takes over the result of the named call. Throws std::system_error if that is a failure.
    Descriptor(int descriptor, const char* call);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Blocks SIGINT and SIGTERM for good, in this thread and those it starts later; the result is readable once either
/// has arrived.
Descriptor blockStopSignals();

/// Standard output takes no more.
struct OutputError : std::system_error {
    using std::system_error::system_error;
};

/// Unbuffered. Throws OutputError.
void writeOutput(std::string_view text);

} // namespace VkrHost
