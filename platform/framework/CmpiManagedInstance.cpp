#include "CmpiManagedInstance.h"

#include <utility>

namespace VKR {

AssociationEnd::AssociationEnd(const char* role, const CmpiObjectPath& path)
    : _role(role), _path(std::make_unique<const CmpiObjectPath>(path)) {}

CmpiObjectPath AssociationEnd::path() const {
    return _instance ? _instance->getPath() : *_path;
}

CmpiName AssociationEnd::className() const {
    return _instance ? _instance->getClassName() : _path->getClassName();
}

CmpiManagedInstance::CmpiManagedInstance(const Logger& logger, std::string nameSpace, const char* className)
    : _logger(logger.child(className)), _nameSpace(std::move(nameSpace)), _className(className) {
    _logger.info("cxtor()");
}

CmpiManagedInstance::~CmpiManagedInstance() {
    _logger.info("dxtor()");
}

CmpiObjectPath CmpiManagedInstance::makePath(std::initializer_list<PathKey> keys) const {
    return VKRUtil::makePath(_nameSpace, _className, keys);
}

CmpiInstance CmpiManagedInstance::makeInstance() const {
    return makeCmpiInstance(getPath());
}

} // namespace VKR
