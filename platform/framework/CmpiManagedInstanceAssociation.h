// The bases of associations. Their keys, and their first properties, are the references to their ends.
#pragma once

#include "CmpiManagedInstance.h"

#include <array>
#include <vector>

namespace VKR {

/// What associations share whatever their number of ends. A class with further properties extends getInstance.
class AssociationBase : public CmpiManagedInstance {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    using CmpiManagedInstance::CmpiManagedInstance;

    /// Given the path of one end, those of the others in key order; else none.
    std::vector<CmpiObjectPath> otherEnds(const CmpiObjectPath& path) const;
};

/// Two ends.
class CmpiManagedInstanceAssociation : public AssociationBase {
public:
    std::span<const AssociationEnd> getEnds() const final { return _ends; }
    /// Given the path of one end, that of the other; else the empty path.
    virtual CmpiObjectPath getAssociatedPath(const CmpiObjectPath& path) const;

protected:
    CmpiManagedInstanceAssociation(const Logger& logger, std::string nameSpace, const char* className,
                                   std::array<AssociationEnd, 2> ends);

private:
    std::array<AssociationEnd, 2> _ends;
};

/// Three ends.
class CmpiManagedInstanceMultiAssociation : public AssociationBase {
public:
    std::span<const AssociationEnd> getEnds() const final { return _ends; }
    std::vector<CmpiObjectPath> getAssociatedPaths(const CmpiObjectPath& path) const { return otherEnds(path); }

protected:
    CmpiManagedInstanceMultiAssociation(const Logger& logger, std::string nameSpace, const char* className,
                                        std::array<AssociationEnd, 3> ends);

private:
    std::array<AssociationEnd, 3> _ends;
};

} // namespace VKR
