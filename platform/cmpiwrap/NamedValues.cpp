#include "NamedValues.h"

#include <algorithm>
#include <utility>

namespace CmpiWrap {

void NamedValues::set(CmpiName&& name, CmpiData&& value) {
    const auto known = std::ranges::find(_values, name, &NamedValue::name);
    if (known != _values.end()) {
        known->value = std::move(value);
    } else {
        _values.push_back({std::move(name), std::move(value)});
    }
}

const CmpiData* NamedValues::find(const CmpiName& name) const {
    const auto known = std::ranges::find(_values, name, &NamedValue::name);
    return known != _values.end() ? &known->value : nullptr;
}

} // namespace CmpiWrap
