#include "VKR_VXStorageEnclosureLocation.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {
namespace {

const char* placementName(EnclosurePlacement placement) {
    switch (placement) {
    case EnclosurePlacement::Internal:
        return "Internal";
    case EnclosurePlacement::External:
        return "External";
    default:
        return "Unknown";
    }
}

} // namespace

CmpiObjectPath VKR_VXStorageEnclosureLocation::getPath() const {
    return makePath({{"Name", kClassName}, {"PhysicalPosition", enclosureKey()}});
}

CmpiInstance VKR_VXStorageEnclosureLocation::getInstance() const {
    const PhysicalPaths& paths = findEnclosure().getPaths();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addCaptions(instance, pathsToUserStr(paths, kNoBay));
    instance.addProperty("ElementLocationTag", placementName(placementOf(pathsToPortStr(paths))));
    instance.addProperty("ElementLocationTagDesc", LocationCode::Placement);
    return instance;
}

} // namespace VKR
