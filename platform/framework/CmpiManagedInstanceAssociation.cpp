#include "CmpiManagedInstanceAssociation.h"

#include "Properties.h"

#include <algorithm>
#include <utility>

namespace VKR {

CmpiObjectPath AssociationBase::getPath() const {
    CmpiObjectPath path = makePath({});
    for (const AssociationEnd& end : getEnds()) {
        path.addKey(end.role(), end.path());
    }
    return path;
}

CmpiInstance AssociationBase::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    return instance;
}

std::vector<CmpiObjectPath> AssociationBase::otherEnds(const CmpiObjectPath& path) const {
    std::vector<CmpiObjectPath> paths;
    for (const AssociationEnd& end : getEnds()) {
        paths.push_back(end.path());
    }
    const auto given = std::ranges::find(paths, path);
    if (given == paths.end()) {
        return {};
    }
    paths.erase(given);
    return paths;
}

CmpiManagedInstanceAssociation::CmpiManagedInstanceAssociation(const Logger& logger, std::string nameSpace,
                                                               const char* className,
                                                               std::array<AssociationEnd, 2> ends)
    : AssociationBase(logger, std::move(nameSpace), className), _ends(std::move(ends)) {}

CmpiObjectPath CmpiManagedInstanceAssociation::getAssociatedPath(const CmpiObjectPath& path) const {
    const std::vector<CmpiObjectPath> others = otherEnds(path);
    return others.empty() ? makeCmpiObjectPath() : others.front();
}

CmpiManagedInstanceMultiAssociation::CmpiManagedInstanceMultiAssociation(const Logger& logger, std::string nameSpace,
                                                                         const char* className,
                                                                         std::array<AssociationEnd, 3> ends)
    : AssociationBase(logger, std::move(nameSpace), className), _ends(std::move(ends)) {}

} // namespace VKR
