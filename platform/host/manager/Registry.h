// Which provider serves which class, read from registration files in SFCB's format.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace VkrHost {

struct Registration {
    std::string className;
    std::string provider;
    /// "Lab" stands for libLab.so.
    std::string location;
    std::vector<std::string> nameSpaces;
    bool instance = false;
    bool association = false;
    bool method = false;
    bool indication = false;

    bool isIn(std::string_view nameSpace) const;
};

class Registry {
public:
    /// Reads every *.reg of the folder. Throws std::runtime_error, naming the file and the line of a mistake.
    explicit Registry(const std::filesystem::path& directory);

    const std::vector<Registration>& all() const { return _registrations; }
    const Registration* find(std::string_view nameSpace, std::string_view className) const;
    /// In any namespace.
    bool isAssociation(std::string_view className) const;

private:
    void read(const std::filesystem::path& file);
    void add(const Registration& registration);

    std::vector<Registration> _registrations;
    /// From a folded class name to its registrations.
    std::multimap<std::string, std::size_t> _index;
};

} // namespace VkrHost
