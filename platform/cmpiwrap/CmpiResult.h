// Where a provider puts its answers. Results can be wrapped, to add to what passes through.
#pragma once

#include "CmpiInstance.h"

#include <cstdint>

namespace CmpiWrap {

class CmpiResult {
public:
    CmpiResult() = default;
    CmpiResult(const CmpiResult&) = delete;
    CmpiResult& operator=(const CmpiResult&) = delete;
    virtual ~CmpiResult() = default;
};

/// Takes whole instances. The request's property list is applied last, where an instance goes to the broker, so that it
/// also covers what a wrapping result adds.
class CmpiInstanceResult : public CmpiResult {
public:
    virtual void addInstance(CmpiInstance instance) = 0;
};

class CmpiObjectPathResult : public CmpiResult {
public:
    virtual void addObjectPath(const CmpiObjectPath& path) = 0;
};

class CmpiMethodResult : public CmpiResult {
public:
    virtual void returnData(std::uint32_t value) = 0;
};

} // namespace CmpiWrap
