#include "VorplexArrayPhysicalPath.h"

#include <algorithm>
#include <iterator>
#include <utility>

std::string pathsToUserStr(const PhysicalPaths& paths, int bay) {
    if (paths.empty()) {
        return {};
    }
    std::string text = "Port " + pathsToPortStr(paths) + " Box " + std::to_string(paths.front().getBox());
    if (bay != kNoBay) {
        text += " Bay " + std::to_string(bay);
    }
    return text;
}

std::string pathsToPortStr(const PhysicalPaths& paths) {
    std::string text;
    const char* separator = "";
    for (const VorplexArrayPhysicalPath& path : paths) {
        text += std::exchange(separator, ",");
        text += path.getPort();
    }
    return text;
}

bool isPortInPaths(std::string_view port, const PhysicalPaths& paths) {
    return std::ranges::any_of(paths, [port](const auto& path) { return path.getPort() == port; });
}

void findNewVXPhysicalPaths(const PhysicalPaths& previous, const PhysicalPaths& current, PhysicalPaths& gained) {
    gained.clear();
    std::ranges::copy_if(current, std::back_inserter(gained),
                         [&previous](const auto& path) { return !isPortInPaths(path.getPort(), previous); });
}
