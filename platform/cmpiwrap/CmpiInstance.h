// A CIM instance: a path and its properties, in the order they were added.
#pragma once

#include "CmpiObjectPath.h"

#include <optional>
#include <string>
#include <vector>

namespace CmpiWrap {

/// The properties that a request names; nothing stands for all of them.
using CmpiPropertyList = std::optional<std::vector<std::string>>;

class CmpiInstance {
public:
    explicit CmpiInstance(CmpiObjectPath path);

    /// Replaces a property of the same name in its place.
    void addProperty(CmpiName name, CmpiData value);
    /// Throws CMPI_RC_ERR_NO_SUCH_PROPERTY when there is none. One that is there may be null.
    const CmpiData& getProperty(const CmpiName& name) const;

    const CmpiObjectPath& getPath() const { return _path; }
    const CmpiName& getClassName() const { return _path.getClassName(); }
    const NamedValues& getProperties() const { return _properties; }

private:
    CmpiObjectPath _path;
    NamedValues _properties;
};

/// An instance without any property, not even its keys.
inline CmpiInstance makeCmpiInstance(CmpiObjectPath path) {
    return CmpiInstance(std::move(path));
}

} // namespace CmpiWrap
