// One route from a controller port to an enclosure or a drive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class PathStatus : std::int32_t { Unknown = 0, Active = 2 };

struct PhysicalPathReadings {
    std::string port;
    int box = 0;
    PathStatus status{};

    bool operator==(const PhysicalPathReadings&) const = default;
};

class VorplexArrayPhysicalPath {
public:
    explicit VorplexArrayPhysicalPath(PhysicalPathReadings readings) : _readings(std::move(readings)) {}

    const std::string& getPort() const { return _readings.port; }
    int getBox() const { return _readings.box; }
    PathStatus getStatus() const { return _readings.status; }

    bool operator==(const VorplexArrayPhysicalPath&) const = default;

private:
    PhysicalPathReadings _readings;
};

using PhysicalPaths = std::vector<VorplexArrayPhysicalPath>;

/// The paths that a caller stores with an enclosure or a drive. A fresh record has none.
class LastPhysicalPaths {
public:
    const PhysicalPaths& getLastAllPhysicalPaths() const { return *_lastPaths; }
    void setLastAllPhysicalPaths(const PhysicalPaths& paths) { _lastPaths = std::make_shared<PhysicalPaths>(paths); }

private:
    std::shared_ptr<const PhysicalPaths> _lastPaths = std::make_shared<PhysicalPaths>();
};

/// The bay to give pathsToUserStr for an enclosure.
inline constexpr int kNoBay = -1;

/// "Port 1I,2I Box 1 Bay 3", with the first path's box; empty without paths.
std::string pathsToUserStr(const PhysicalPaths& paths, int bay);
/// "1I,2I"
std::string pathsToPortStr(const PhysicalPaths& paths);
bool isPortInPaths(std::string_view port, const PhysicalPaths& paths);
/// Sets `gained` to the current paths on ports that no previous path is on.
void findNewVXPhysicalPaths(const PhysicalPaths& previous, const PhysicalPaths& current, PhysicalPaths& gained);
