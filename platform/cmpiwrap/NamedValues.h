// What keys, properties and arguments have in common: values under names, in the order they were added.
#pragma once

#include "CmpiData.h"
#include "CmpiName.h"

#include <vector>

namespace CmpiWrap {

struct NamedValue {
    CmpiName name;
    CmpiData value;
};

class NamedValues {
public:
    /// A name that is there already keeps its place and gets the new value.
    void set(CmpiName&& name, CmpiData&& value);
    /// Null when the name is not there.
    const CmpiData* find(const CmpiName& name) const;

    void reserve(std::size_t count) { _values.reserve(count); }
    std::size_t size() const { return _values.size(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::vector<NamedValue> _values;
};

} // namespace CmpiWrap
