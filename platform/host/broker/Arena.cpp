#include "Arena.h"

#include <utility>

namespace VkrHost {
namespace {

thread_local Arena* currentArena = nullptr;

} // namespace

ArenaObject::~ArenaObject() {
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete): it does not see that a deleted neighbour has left the ring.
    _previous->_next = _next;
    _next->_previous = _previous;
    // NOLINTEND(clang-analyzer-cplusplus.NewDelete)
}

ObjectRing::~ObjectRing() {
    for (ArenaObject* object = _anchor._next; object != &_anchor;) {
        delete std::exchange(object, object->_next);
    }
}

void ObjectRing::adopt(std::unique_ptr<ArenaObject> object) noexcept {
    ArenaObject* added = object.release();
    added->_previous = &_anchor;
    added->_next = _anchor._next;
    _anchor._next->_previous = added;
    _anchor._next = added;
}

void ObjectRing::take(ObjectRing& other) noexcept {
    ArenaObject& from = other._anchor;
    if (from._next == &from) {
        return;
    }
    ArenaObject* first = std::exchange(from._next, &from);
    ArenaObject* last = std::exchange(from._previous, &from);
    first->_previous = &_anchor;
    last->_next = _anchor._next;
    _anchor._next->_previous = last;
    _anchor._next = first;
}

Arena::Arena() : _outer(std::exchange(currentArena, this)) {}

Arena::~Arena() {
    currentArena = _outer;
}

Arena* Arena::current() noexcept {
    return currentArena;
}

void Arena::adopt(std::unique_ptr<ArenaObject> object) noexcept {
    _objects.adopt(std::move(object));
}

void Arena::keepUntilThreadEnds() noexcept {
    thread_local ObjectRing untilThreadEnds;
    untilThreadEnds.take(_objects);
}

} // namespace VkrHost
