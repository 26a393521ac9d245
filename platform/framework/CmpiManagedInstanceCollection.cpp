#include "CmpiManagedInstanceCollection.h"

#include "CmpiMBService.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace VKR {
namespace {

/// One class filter of one request. It may name a parent class, which only the broker knows; that is asked once a
/// class.
class ClassFilter {
public:
    ClassFilter(CmpiName nameSpace, CmpiName wanted) : _nameSpace(std::move(nameSpace)), _wanted(std::move(wanted)) {}

    bool passes(const CmpiName& className) {
        if (_wanted.empty() || _wanted == className) {
            return true;
        }
        auto answer = _answers.find(className);
        if (answer == _answers.end()) {
            const CmpiWrap::CmpiMBService service(VKRUtil::getBroker());
            answer = _answers.emplace(className, service.classPathIsA({_nameSpace, className}, _wanted)).first;
        }
        return answer->second;
    }

private:
    CmpiName _nameSpace;
    CmpiName _wanted;
    std::unordered_map<CmpiName, bool> _answers;
};

bool roleMatches(const CmpiName& wanted, const AssociationEnd& end) {
    return wanted.empty() || wanted == end.role();
}

/// An association is hidden with its ends, or it would refer to what cannot be had.
bool isServed(const CmpiManagedInstance& instance) {
    return instance.visible() && std::ranges::all_of(instance.getEnds(), [](const AssociationEnd& end) {
               return end.instance() == nullptr || end.instance()->visible();
           });
}

void eraseFrom(CmpiManagedInstanceCollection::Instances& instances, const CmpiManagedInstance* instance) {
    // From the back: what comes and goes is mostly what came last.
    const auto found = std::find(instances.rbegin(), instances.rend(), instance);
    if (found != instances.rend()) {
        instances.erase(std::next(found).base());
    }
}

} // namespace

CmpiManagedInstanceCollection::CmpiManagedInstanceCollection(Logger logger) : _logger(std::move(logger)) {}

CmpiManagedInstanceCollection::~CmpiManagedInstanceCollection() {
    // Last first, so that associations go before their ends.
    while (!_entries.empty()) {
        _entries.pop_back();
    }
}

CmpiManagedInstance& CmpiManagedInstanceCollection::createInstance(std::unique_ptr<CmpiManagedInstance> instance) {
    for (const AssociationEnd& end : instance->getEnds()) {
        if (end.instance() != nullptr && !_byAddress.contains(end.instance())) {
            throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, "the " + std::string(end.role()) + " of a " +
                                                       instance->getClassName().str() + " is not in the collection");
        }
    }
    const std::size_t pathHash = instance->getPath().hash();
    const auto entry = _entries.insert(_entries.end(), {std::move(instance), {}, pathHash});
    try {
        index(entry);
    } catch (...) {
        remove(entry);
        throw;
    }
    return *entry->instance;
}

void CmpiManagedInstanceCollection::index(Entries::iterator entry) {
    CmpiManagedInstance* instance = entry->instance.get();
    _byAddress.emplace(instance, entry);
    _byClass[instance->getClassName()].push_back(instance);
    _byPath.emplace(entry->pathHash, instance);
    for (const AssociationEnd& end : instance->getEnds()) {
        (end.instance() ? _byAddress.at(end.instance())->associations : _byPathEnd[end.path().hash()])
            .push_back(instance);
    }
}

void CmpiManagedInstanceCollection::deleteInstance(const CmpiManagedInstance& instance) {
    const auto found = _byAddress.find(&instance);
    if (found == _byAddress.end()) {
        return;
    }
    const Entries::iterator entry = found->second;
    while (!entry->associations.empty()) {
        deleteInstance(*entry->associations.back());
    }
    remove(entry);
}

void CmpiManagedInstanceCollection::remove(Entries::iterator entry) {
    const CmpiManagedInstance* instance = entry->instance.get();
    for (const AssociationEnd& end : instance->getEnds()) {
        eraseFrom(end.instance() ? _byAddress.at(end.instance())->associations : _byPathEnd[end.path().hash()],
                  instance);
    }
    forgetPath(*entry);
    eraseFrom(_byClass[instance->getClassName()], instance);
    _byAddress.erase(instance);
    _entries.erase(entry);
}

void CmpiManagedInstanceCollection::forgetPath(const Entry& entry) const {
    const auto [first, last] = _byPath.equal_range(entry.pathHash);
    const auto own = std::find_if(first, last, [&](const auto& known) { return known.second == entry.instance.get(); });
    if (own != last) {
        _byPath.erase(own);
    }
}

void CmpiManagedInstanceCollection::cleanup() {
    // An instance takes only later entries with it, its associations, so none that is still ahead of us goes.
    const Instances all = instances();
    std::for_each(all.rbegin(), all.rend(), [this](const CmpiManagedInstance* instance) {
        if (!instance->visible()) {
            deleteInstance(*instance);
        }
    });
}

CmpiManagedInstanceCollection::Instances CmpiManagedInstanceCollection::instances() const {
    Instances all;
    all.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        all.push_back(entry.instance.get());
    }
    return all;
}

const CmpiManagedInstanceCollection::Instances&
CmpiManagedInstanceCollection::associationsOf(const CmpiManagedInstance& instance) const {
    return _byAddress.at(&instance)->associations;
}

std::span<CmpiManagedInstance* const> CmpiManagedInstanceCollection::instancesOfClass(const CmpiName& className) const {
    const auto found = _byClass.find(className);
    if (found == _byClass.end()) {
        return {};
    }
    return found->second;
}

CmpiManagedInstance* CmpiManagedInstanceCollection::getManagedInstance(const CmpiObjectPath& path) const {
    CmpiManagedInstance* indexed = findIndexed(path);
    return indexed ? indexed : searchClass(path);
}

CmpiManagedInstance* CmpiManagedInstanceCollection::findIndexed(const CmpiObjectPath& path) const {
    const std::scoped_lock lock(_byPathMutex);
    const auto [first, last] = _byPath.equal_range(path.hash());
    const auto hit = std::find_if(first, last, [&](const auto& known) { return known.second->getPath() == path; });
    return hit != last ? hit->second : nullptr;
}

/// Brings the index up to date for the whole class on the way: when one key has changed, its neighbours' have too.
CmpiManagedInstance* CmpiManagedInstanceCollection::searchClass(const CmpiObjectPath& path) const {
    const std::scoped_lock lock(_byPathMutex);
    CmpiManagedInstance* exact = nullptr;
    Instances likely;
    for (CmpiManagedInstance* instance : instancesOfClass(path.getClassName())) {
        const CmpiObjectPath own = instance->getPath();
        const Entry& entry = *_byAddress.at(instance);
        if (const std::size_t hash = own.hash(); hash != entry.pathHash) {
            forgetPath(entry);
            entry.pathHash = hash;
            _byPath.emplace(hash, instance);
        }
        if (own == path) {
            exact = instance;
        } else if (own.isReturnedAs(path)) {
            likely.push_back(instance);
        }
    }
    return !exact && likely.size() == 1 ? likely.front() : exact;
}

CmpiManagedInstanceCollection::Instances
CmpiManagedInstanceCollection::servedInstances(const CmpiObjectPath& classPath) const {
    Instances served;
    for (CmpiManagedInstance* instance : instancesOfClass(classPath.getClassName())) {
        if (isServed(*instance) && classPath.isInNameSpace(instance->getNameSpace())) {
            served.push_back(instance);
        }
    }
    return served;
}

void CmpiManagedInstanceCollection::enumInstanceNames(CmpiObjectPathResult& result,
                                                      const CmpiObjectPath& classPath) const {
    for (const CmpiManagedInstance* instance : servedInstances(classPath)) {
        result.addObjectPath(instance->getPath());
    }
}

void CmpiManagedInstanceCollection::enumInstances(CmpiInstanceResult& result, const CmpiObjectPath& classPath) const {
    for (const CmpiManagedInstance* instance : servedInstances(classPath)) {
        result.addInstance(instance->getInstance());
    }
}

bool CmpiManagedInstanceCollection::getInstance(CmpiInstanceResult& result, const CmpiObjectPath& path) const {
    const CmpiManagedInstance* instance = getManagedInstance(path);
    if (!instance || !isServed(*instance)) {
        return false;
    }
    result.addInstance(instance->getInstance());
    return true;
}

std::vector<CmpiManagedInstanceCollection::Link>
CmpiManagedInstanceCollection::findLinks(const CmpiObjectPath& path, const CmpiAssociationFilter& filter) const {
    const CmpiManagedInstance* source = getManagedInstance(path);
    if (source && !source->visible()) {
        return {};
    }
    const CmpiObjectPath sourcePath = source ? source->getPath() : path;
    const auto isSource = [&](const AssociationEnd& end) {
        return roleMatches(filter.role, end) && (end.instance() ? end.instance() == source : end.path() == sourcePath);
    };

    Instances candidates = source ? associationsOf(*source) : Instances();
    if (const auto byPath = _byPathEnd.find(sourcePath.hash()); byPath != _byPathEnd.end()) {
        candidates.insert(candidates.end(), byPath->second.begin(), byPath->second.end());
    }

    std::vector<Link> links;
    ClassFilter assocClass(sourcePath.getNameSpace(), filter.assocClass);
    std::unordered_set<const CmpiManagedInstance*> seen;
    for (const CmpiManagedInstance* association : candidates) {
        const std::span<const AssociationEnd> ends = association->getEnds();
        const auto end = std::ranges::find_if(ends, isSource);
        if (end != ends.end() && isServed(*association) && assocClass.passes(association->getClassName()) &&
            seen.insert(association).second) {
            links.push_back({association, &*end});
        }
    }
    return links;
}

CmpiManagedInstanceCollection::Associators
CmpiManagedInstanceCollection::findAssociators(const CmpiObjectPath& path, const CmpiAssociationFilter& filter) const {
    Associators found;
    std::unordered_set<const CmpiManagedInstance*> seen;
    const auto add = [&](const AssociationEnd& end) {
        if (const CmpiManagedInstance* local = end.instance() ? end.instance() : getManagedInstance(end.path())) {
            if (local->visible() && seen.insert(local).second) {
                found.local.push_back(local);
            }
        } else if (std::ranges::find(found.foreign, end.path()) == found.foreign.end()) {
            found.foreign.push_back(end.path());
        }
    };

    ClassFilter resultClass(path.getNameSpace(), filter.resultClass);
    for (const auto& [association, source] : findLinks(path, filter)) {
        for (const AssociationEnd& end : association->getEnds()) {
            if (&end != source && roleMatches(filter.resultRole, end) && resultClass.passes(end.className())) {
                add(end);
            }
        }
    }
    return found;
}

std::vector<CmpiObjectPath> CmpiManagedInstanceCollection::associators(CmpiInstanceResult& result,
                                                                       const CmpiObjectPath& path,
                                                                       const CmpiAssociationFilter& filter) const {
    Associators found = findAssociators(path, filter);
    for (const CmpiManagedInstance* instance : found.local) {
        result.addInstance(instance->getInstance());
    }
    return std::move(found.foreign);
}

void CmpiManagedInstanceCollection::fetchAssociators(CmpiInstanceResult& result, const CmpiContext& context,
                                                     const std::vector<CmpiObjectPath>& paths) {
    const CmpiWrap::CmpiMBService service(VKRUtil::getBroker());
    for (const CmpiObjectPath& path : paths) {
        if (std::optional<CmpiInstance> instance = service.getInstance(context, path)) {
            result.addInstance(std::move(*instance));
        }
    }
}

void CmpiManagedInstanceCollection::associatorNames(CmpiObjectPathResult& result, const CmpiObjectPath& path,
                                                    const CmpiAssociationFilter& filter) const {
    const Associators found = findAssociators(path, filter);
    for (const CmpiManagedInstance* instance : found.local) {
        result.addObjectPath(instance->getPath());
    }
    for (const CmpiObjectPath& foreign : found.foreign) {
        result.addObjectPath(foreign);
    }
}

void CmpiManagedInstanceCollection::references(CmpiInstanceResult& result, const CmpiObjectPath& path,
                                               const CmpiAssociationFilter& filter) const {
    for (const Link& link : findLinks(path, filter)) {
        result.addInstance(link.association->getInstance());
    }
}

void CmpiManagedInstanceCollection::referenceNames(CmpiObjectPathResult& result, const CmpiObjectPath& path,
                                                   const CmpiAssociationFilter& filter) const {
    for (const Link& link : findLinks(path, filter)) {
        result.addObjectPath(link.association->getPath());
    }
}

} // namespace VKR
