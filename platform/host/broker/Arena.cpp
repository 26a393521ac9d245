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

Arena::Arena() : _outer(std::exchange(currentArena, this)) {}

Arena::~Arena() {
    for (ArenaObject* object = _anchor._next; object != &_anchor;) {
        delete std::exchange(object, object->_next);
    }
    currentArena = _outer;
}

Arena* Arena::current() noexcept {
    return currentArena;
}

void Arena::adopt(std::unique_ptr<ArenaObject> object) noexcept {
    ArenaObject* added = object.release();
    added->_previous = &_anchor;
    added->_next = _anchor._next;
    _anchor._next->_previous = added;
    _anchor._next = added;
}

} // namespace VkrHost
