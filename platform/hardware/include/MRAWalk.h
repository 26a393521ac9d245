// The walk over a data-access library's records.
#pragma once

#include "MRAResult.h"

/// One walk at a time. Both calls refill `record` and return kMRAOk, or kMRAEndOfData after the last record.
template <class Record>
class MRAWalk {
public:
    virtual ~MRAWalk() = default;

    virtual int getFirstData(Record& record) = 0;
    virtual int getNextData(Record& record) = 0;
};
