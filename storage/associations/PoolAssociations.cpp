/*
 * Extends the association between two pools with the space consumed in the primordial one.
 */
#include "PoolAssociations.h"

namespace VKR {

CmpiInstance VKR_VXPrimordialPoolStoragePool::getInstance() const {
    CmpiInstance instance = Association::getInstance();
    instance.addProperty("SpaceConsumed", firstEnd().getConsumedSpace());
    return instance;
}

} // namespace VKR
