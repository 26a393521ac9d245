// An open file that closes itself, and the retry of system calls that a signal interrupts.
#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace VKR {

/// Owns an open file, or none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (isOpen()) {
            ::close(_descriptor);
        }
    }

    bool isOpen() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Calls the system call again for as long as a signal interrupts it.
template <class Call>
auto retryInterrupted(const Call& call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

} // namespace VKR
