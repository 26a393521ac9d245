#include "VKR_VXPrimordialPool.h"

namespace VKR {

VKR_VXPrimordialPool::VKR_VXPrimordialPool(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
    : PoolInstance(logger, nameSpace, kClassName, controller) {}

CmpiObjectPath VKR_VXPrimordialPool::getPath() const {
    return makePath({{"InstanceID", classQualified(controllerNumberText())}});
}

CmpiInstance VKR_VXPrimordialPool::getInstance() const {
    return makePoolInstance("Primordial Pool", "");
}

} // namespace VKR
