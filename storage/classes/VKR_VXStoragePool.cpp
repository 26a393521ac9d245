#include "VKR_VXStoragePool.h"

namespace VKR {

VKR_VXStoragePool::VKR_VXStoragePool(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                     const VorplexArrayKFTArray& array)
    : PoolInstance(logger, nameSpace, kClassName, controller), _arrayId(array.getArrayID()) {}

CmpiObjectPath VKR_VXStoragePool::getPath() const {
    return makePath({{"InstanceID", classQualified(controllerNumberText() + '-' + _arrayId)}});
}

CmpiInstance VKR_VXStoragePool::getInstance() const {
    return makePoolInstance("Array " + _arrayId, ':' + _arrayId);
}

} // namespace VKR
