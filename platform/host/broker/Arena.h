// The lifetime of broker objects. Each call into a provider and each attachment of a thread has an arena. A call's
// arena frees what was made in it when the call returns; what an attached thread made lasts until the thread ends, as
// in SFCB 1.3. A thread without an arena is not attached.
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
    friend class ObjectRing;

    // A ring through an anchor; a clone is a ring of its own.
    ArenaObject* _previous = this;
    ArenaObject* _next = this;
};

/// Objects that are deleted together.
class ObjectRing {
public:
    ObjectRing() = default;
    ObjectRing(const ObjectRing&) = delete;
    ObjectRing& operator=(const ObjectRing&) = delete;
    ~ObjectRing();

    void adopt(std::unique_ptr<ArenaObject> object) noexcept;
    /// Takes over every object of the other ring.
    void take(ObjectRing& other) noexcept;

private:
    ArenaObject _anchor;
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
    /// What this arena holds is freed when the thread ends, no longer with the arena.
    void keepUntilThreadEnds() noexcept;

private:
    Arena* _outer;
    ObjectRing _objects;
};

} // namespace VkrHost
