/*
 * Wraps the system calls for owned descriptors, stop signals and standard output, and turns their
 * failures into exceptions.
 */
#include "Descriptors.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace VkrHost {

Descriptor::Descriptor(int descriptor, const char* call) : _descriptor(descriptor) {
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
}

Descriptor::~Descriptor() {
    close(_descriptor);
}

Descriptor blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A signalfd only gets signals that are blocked; otherwise SIGINT or SIGTERM would take its
    // usual action and end the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return {signalfd(-1, &signals, SFD_CLOEXEC), "signalfd"};
}

void writeOutput(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        // A write may take only part of the text, so the rest goes round again; after EINTR the
        // same text is tried once more.
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            throw OutputError(errno, std::generic_category(), "cannot write to standard output");
        }
    }
}

} // namespace VkrHost
