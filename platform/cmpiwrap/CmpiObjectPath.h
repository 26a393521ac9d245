// The name of a CIM class or instance: host, namespace, class and keys.
#pragma once

#include "NamedValues.h"

#include <string>
#include <utility>

namespace CmpiWrap {

class CmpiObjectPath {
public:
    /// The empty path, which names nothing.
    CmpiObjectPath() = default;
    CmpiObjectPath(CmpiName nameSpace, CmpiName className)
        : _nameSpace(std::move(nameSpace)), _className(std::move(className)) {}

    void setHost(std::string host) { _host = std::move(host); }
    void addKey(CmpiName name, CmpiData value);

    const std::string& getHost() const { return _host; }
    const CmpiName& getNameSpace() const { return _nameSpace; }
    const CmpiName& getClassName() const { return _className; }
    const NamedValues& getKeys() const { return _keys; }
    bool empty() const { return _className.empty(); }

    /// A missing namespace, on either side, matches any.
    bool isInNameSpace(const CmpiName& nameSpace) const;

    /// `namespace:Class.Key="value",...`, without the host, so that it is the same under every object manager.
    std::string str() const;

    /// Class and keys decide: names without regard to case, keys in any order, numbers of any width, the host ignored
    /// and namespaces as in isInNameSpace; the same inside reference keys.
    bool operator==(const CmpiObjectPath& other) const;
    /// Equal paths have equal hashes.
    std::size_t hash() const;

    /// Whether a client that was given this path can come back with that one. Key texts do not always survive the trip:
    /// see textIsReturnedAs.
    bool isReturnedAs(const CmpiObjectPath& requested) const;

private:
    std::string _host;
    CmpiName _nameSpace;
    CmpiName _className;
    NamedValues _keys;
};

inline CmpiObjectPath makeCmpiObjectPath(CmpiName nameSpace = {}, CmpiName className = {}) {
    return {std::move(nameSpace), std::move(className)};
}

} // namespace CmpiWrap
