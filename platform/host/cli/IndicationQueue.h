// Carries indications from the threads that deliver them to the one that prints, so that no worker waits on the output.
#pragma once

#include "CimTypes.h"
#include "Descriptors.h"

#include <mutex>
#include <vector>

namespace VkrHost {

class IndicationQueue {
public:
    IndicationQueue();

    void push(const Instance& indication);
    std::vector<Instance> takeAll();

    /// Readable while the queue holds something.
    int descriptor() const { return _ready.get(); }

private:
    std::mutex _mutex;
    std::vector<Instance> _indications;
    Descriptor _ready;
};

} // namespace VkrHost
