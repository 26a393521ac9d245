#include "VKR_VXDriveCageLocation.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {
namespace {

std::string_view duplexName(DuplexLocation location) {
    switch (location) {
    case DuplexLocation::NonDuplex:
        return "Non Duplex";
    case DuplexLocation::Top:
        return "Duplex Top";
    case DuplexLocation::Bottom:
        return "Duplex Bottom";
    default:
        return {};
    }
}

} // namespace

CmpiObjectPath VKR_VXDriveCageLocation::getPath() const {
    return makePath({{"Name", kClassName}, {"PhysicalPosition", enclosureKey()}});
}

CmpiInstance VKR_VXDriveCageLocation::getInstance() const {
    const VorplexArrayEnclosure& enclosure = findEnclosure();
    std::vector<std::string> ports;
    for (const VorplexArrayPhysicalPath& path : original().getLastAllPhysicalPaths()) {
        ports.push_back(path.getPort());
    }

    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addCaptions(instance, "Drive Cage");
    addIfNotEmpty(instance, "ElementLocationTag", duplexName(enclosure.getDuplexLocation()));
    instance.addProperty("ElementLocationTagDesc", LocationCode::Duplex);
    instance.addProperty("LocationInformation", makeCmpiArray(ports));
    instance.addProperty("LocationInfoDesc", makeCmpiArray(std::vector(ports.size(), LocationCode::Port)));
    return instance;
}

} // namespace VKR
