// Instances that have been made but are not published yet.
#pragma once

#include "CmpiManagedInstanceCollection.h"

#include <list>
#include <memory>
#include <utility>

namespace VKR {

/// Owns its instances, in the order they were made, until they go to the collection.
class NewInstances {
public:
    explicit NewInstances(Logger logger, const char* nameSpace = kNameSpace)
        : _logger(std::move(logger)), _nameSpace(nameSpace) {}

    /// Makes a T of the logger, the namespace and the further arguments.
    template <class T, class... Arguments>
    const T& make(Arguments&&... arguments) {
        _instances.push_back(std::make_unique<T>(_logger, _nameSpace, std::forward<Arguments>(arguments)...));
        return static_cast<const T&>(*_instances.back());
    }

    std::size_t size() const { return _instances.size(); }

    // Both leave the source empty.
    void takeFrom(NewInstances& other) noexcept { _instances.splice(_instances.end(), other._instances); }
    void handTo(CmpiManagedInstanceCollection& collection) {
        for (auto& instance : std::exchange(_instances, {})) {
            collection.createInstance(std::move(instance));
        }
    }

private:
    Logger _logger;
    std::string _nameSpace;
    std::list<std::unique_ptr<CmpiManagedInstance>> _instances;
};

} // namespace VKR
