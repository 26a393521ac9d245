// The lifetime of broker objects. Each call into a provider and each attachment of a thread has an arena, which frees
// what was made in it. A thread without an arena is not attached.
#pragma once

#include <memory>

namespace VkrHost {

/// Deleting an object takes it out of its arena, so one that is released early leaves nothing behind.
class ArenaObject {
public:
    ArenaObject() = default;
    ArenaObject(const ArenaObject&) = delete;
    ArenaObject& operator=(const ArenaObject&) = delete;
    virtual ~ArenaObject();

private:
    friend class Arena;

    // A ring through the arena's anchor; a clone is a ring of its own.
    ArenaObject* _previous = this;
    ArenaObject* _next = this;
};

/// Arenas nest, as calls do when an up-call reaches a provider: the newest one is the thread's current arena.
class Arena {
public:
    Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    /// Null on a thread that is not attached.
    static Arena* current() noexcept;

    void adopt(std::unique_ptr<ArenaObject> object) noexcept;

private:
    Arena* _outer;
    ArenaObject _anchor;
};

} // namespace VkrHost
