// The base of every object that stands for one CIM instance.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"
#include "VKRUtil.h"

#include <memory>
#include <span>
#include <string>

namespace VKR {

class CmpiManagedInstance;

/// One end of an association, under its role.
class AssociationEnd {
public:
    /// An instance of the same collection, not owned. It is asked for its path at each use.
    AssociationEnd(const char* role, const CmpiManagedInstance& instance) : _role(role), _instance(&instance) {}
    /// A path that never changes, usually of another provider's instance.
    AssociationEnd(const char* role, const CmpiObjectPath& path);

    const char* role() const { return _role; }
    /// Null for a path end.
    const CmpiManagedInstance* instance() const { return _instance; }
    CmpiObjectPath path() const;
    CmpiName className() const;

private:
    const char* _role;
    const CmpiManagedInstance* _instance = nullptr;
    std::unique_ptr<const CmpiObjectPath> _path;
};

/// A class names itself in `static constexpr const char* kClassName`, and states its keys and properties; the
/// collection derives every read operation from those.
class CmpiManagedInstance {
public:
    CmpiManagedInstance(const CmpiManagedInstance&) = delete;
    CmpiManagedInstance& operator=(const CmpiManagedInstance&) = delete;
    virtual ~CmpiManagedInstance();

    /// Must not fail for an element that is gone: the object is still listed, linked and removed by it.
    virtual CmpiObjectPath getPath() const = 0;
    virtual CmpiInstance getInstance() const = 0;
    /// An association's ends in key order; none for any other instance.
    virtual std::span<const AssociationEnd> getEnds() const { return {}; }

    CmpiName getClassName() const { return _className; }
    const std::string& getNameSpace() const { return _nameSpace; }

    /// The collection serves no hidden instance.
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

protected:
    /// The class name is kept as a pointer: pass a constant.
    CmpiManagedInstance(const Logger& logger, std::string nameSpace, const char* className);

    /// The given logger, its source extended by the class name.
    const Logger& logger() const { return _logger; }
    /// A path of this class with those keys.
    CmpiObjectPath makePath(std::initializer_list<PathKey> keys) const;
    /// An instance on getPath(), still without properties.
    CmpiInstance makeInstance() const;

private:
    Logger _logger;
    std::string _nameSpace;
    const char* _className;
    bool _visible = true;
};

} // namespace VKR
