/*
 * Pairs a locked list with an eventfd, so that a thread can wait in poll() for indications.
 */
#include "IndicationQueue.h"

#include <sys/eventfd.h>

#include <utility>

namespace VkrHost {

IndicationQueue::IndicationQueue() : _ready(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd") {}

void IndicationQueue::push(const Instance& indication) {
    const std::scoped_lock lock(_mutex);
    _indications.push_back(indication);
    eventfd_write(_ready.get(), 1);
}

std::vector<Instance> IndicationQueue::takeAll() {
    const std::scoped_lock lock(_mutex);
    // Reading sets the count back to zero. Both happen under the lock, so the descriptor is
    // readable exactly while the list has entries; for an empty list the non-blocking read returns
    // at once.
    eventfd_t count = 0;
    eventfd_read(_ready.get(), &count);
    return std::exchange(_indications, {});
}

} // namespace VkrHost
