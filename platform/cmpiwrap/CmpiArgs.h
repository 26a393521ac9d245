// The arguments of a method call.
#pragma once

#include "NamedValues.h"

namespace CmpiWrap {

class CmpiArgs {
public:
    /// A null argument counts as not given: some object managers pass it on, others drop it.
    void addArg(CmpiName name, CmpiData value);
    /// Throws CMPI_RC_ERR_NOT_FOUND when there is none.
    const CmpiData& getArg(const CmpiName& name) const;

    std::size_t getArgCount() const { return _arguments.size(); }
    const NamedValues& getArgs() const { return _arguments; }

private:
    NamedValues _arguments;
};

} // namespace CmpiWrap
