// A provider's instances, and the seven CIM read operations on them.
#pragma once

#include "CmpiManagedInstance.h"
#include "CmpiProvider.h"

#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace VKR {

using CmpiWrap::CmpiAssociationFilter;

/// Indexed by class, by path and by association end, so that a request costs what its answer costs. Everything is
/// listed in the order it was added. The const operations may run on several threads at once; the others need the
/// collection to themselves.
class CmpiManagedInstanceCollection {
public:
    using Instances = std::vector<CmpiManagedInstance*>;

    explicit CmpiManagedInstanceCollection(Logger logger);
    ~CmpiManagedInstanceCollection();

    /// The instance ends of an association must be in the collection already.
    CmpiManagedInstance& createInstance(std::unique_ptr<CmpiManagedInstance> instance);

    /// Makes a T of the collection's logger, the namespace and the further arguments, and adds it.
    template <class T, class... Arguments>
    T& create(const std::string& nameSpace, Arguments&&... arguments) {
        return static_cast<T&>(
            createInstance(std::make_unique<T>(_logger, nameSpace, std::forward<Arguments>(arguments)...)));
    }

    /// The associations that point to the instance go first, so that none outlives its end.
    void deleteInstance(const CmpiManagedInstance& instance);
    /// Deletes the hidden instances.
    void cleanup();

    std::size_t size() const { return _entries.size(); }
    Instances instances() const;
    /// Null when no instance, visible or hidden, has the path.
    CmpiManagedInstance* getManagedInstance(const CmpiObjectPath& path) const;
    /// The associations that have the instance as an instance end.
    const Instances& associationsOf(const CmpiManagedInstance& instance) const;

    /// The instances of exactly that class.
    template <class T>
    std::vector<T*> instancesOf() const {
        std::vector<T*> found;
        for (CmpiManagedInstance* instance : instancesOfClass(T::kClassName)) {
            found.push_back(static_cast<T*>(instance));
        }
        return found;
    }

    void enumInstanceNames(CmpiObjectPathResult& result, const CmpiObjectPath& classPath) const;
    void enumInstances(CmpiInstanceResult& result, const CmpiObjectPath& classPath) const;
    /// False when no visible instance has the path.
    [[nodiscard]] bool getInstance(CmpiInstanceResult& result, const CmpiObjectPath& path) const;

    /// Serves the associators in the collection and returns the paths of the others. Those go to fetchAssociators once
    /// the caller has released its locks, because the broker may come back into the provider for them.
    [[nodiscard]] std::vector<CmpiObjectPath> associators(CmpiInstanceResult& result, const CmpiObjectPath& path,
                                                          const CmpiAssociationFilter& filter) const;
    /// Leaves out what the broker does not find.
    static void fetchAssociators(CmpiInstanceResult& result, const CmpiContext& context,
                                 const std::vector<CmpiObjectPath>& paths);
    void associatorNames(CmpiObjectPathResult& result, const CmpiObjectPath& path,
                         const CmpiAssociationFilter& filter) const;
    void references(CmpiInstanceResult& result, const CmpiObjectPath& path, const CmpiAssociationFilter& filter) const;
    void referenceNames(CmpiObjectPathResult& result, const CmpiObjectPath& path,
                        const CmpiAssociationFilter& filter) const;

private:
    struct Entry {
        std::unique_ptr<CmpiManagedInstance> instance;
        Instances associations;
        /// Where the instance stands in _byPath.
        mutable std::size_t pathHash = 0;
    };
    using Entries = std::list<Entry>;

    /// An association that passes a request's filter, and the end of it that the request's path names.
    struct Link {
        const CmpiManagedInstance* association;
        const AssociationEnd* source;
    };

    struct Associators {
        std::vector<const CmpiManagedInstance*> local;
        std::vector<CmpiObjectPath> foreign;
    };

    void index(Entries::iterator entry);
    void remove(Entries::iterator entry);
    void forgetPath(const Entry& entry) const;

    std::span<CmpiManagedInstance* const> instancesOfClass(const CmpiName& className) const;
    Instances servedInstances(const CmpiObjectPath& classPath) const;
    CmpiManagedInstance* findIndexed(const CmpiObjectPath& path) const;
    CmpiManagedInstance* searchClass(const CmpiObjectPath& path) const;
    std::vector<Link> findLinks(const CmpiObjectPath& path, const CmpiAssociationFilter& filter) const;
    Associators findAssociators(const CmpiObjectPath& path, const CmpiAssociationFilter& filter) const;

    Logger _logger;
    Entries _entries;
    std::unordered_map<const CmpiManagedInstance*, Entries::iterator> _byAddress;
    std::unordered_map<CmpiName, Instances> _byClass;
    /// Associations by the hashes of their path ends.
    std::unordered_map<std::size_t, Instances> _byPathEnd;
    /// A cache by path hash, as keys can change while an instance lives: a hit is verified, a miss searches the class.
    mutable std::unordered_multimap<std::size_t, CmpiManagedInstance*> _byPath;
    mutable std::mutex _byPathMutex;
};

} // namespace VKR
