#include "Registry.h"

#include "CimNames.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace VkrHost {
namespace {

constexpr std::pair<std::string_view, bool Registration::*> kTypes[] = {
    {"instance", &Registration::instance},
    {"association", &Registration::association},
    {"method", &Registration::method},
    {"indication", &Registration::indication},
};

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void setType(Registration& registration, const std::string& type) {
    for (const auto& [name, flag] : kTypes) {
        if (name == type) {
            registration.*flag = true;
            return;
        }
    }
    throw std::runtime_error("unknown provider type '" + type + "'");
}

void setField(Registration& registration, const std::string& line) {
    const std::size_t colon = line.find(':');
    const std::vector<std::string> names = wordsOf(line.substr(0, colon));
    const std::vector<std::string> values = wordsOf(line.substr(colon + 1));
    if (colon == std::string::npos || names.size() != 1 || values.empty()) {
        throw std::runtime_error("expected '[Class]' or 'name: value'");
    }

    const std::string& name = names.front();
    if (name == "provider") {
        registration.provider = values.front();
    } else if (name == "location") {
        registration.location = values.front();
    } else if (name == "namespace") {
        registration.nameSpaces = values;
    } else if (name == "type") {
        for (const std::string& type : values) {
            setType(registration, type);
        }
    } else if (name != "unload" && name != "group") {
        throw std::runtime_error("unknown field '" + name + "'");
    }
}

void readLine(const std::string& line, std::vector<Registration>& stanzas) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty() || words.front().starts_with('#')) {
        return;
    }
    const std::string& first = words.front();
    if (first.starts_with('[') && first.ends_with(']')) {
        stanzas.push_back({.className = first.substr(1, first.size() - 2)});
    } else if (stanzas.empty()) {
        throw std::runtime_error("expected '[Class]'");
    } else {
        setField(stanzas.back(), line);
    }
}

} // namespace

bool Registration::isIn(std::string_view nameSpace) const {
    return std::ranges::any_of(nameSpaces, [nameSpace](const std::string& own) { return sameName(own, nameSpace); });
}

Registry::Registry(const std::filesystem::path& directory) {
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(directory), {});
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".reg") {
            read(file);
        }
    }
}

void Registry::read(const std::filesystem::path& file) {
    std::string place = file;
    try {
        std::ifstream stream(file);
        std::vector<Registration> stanzas;
        std::string line;
        for (int number = 1; std::getline(stream, line); ++number) {
            place = file.string() + ':' + std::to_string(number);
            readLine(line, stanzas);
        }
        place = file;
        if (!stream.eof()) {
            throw std::runtime_error("cannot be read");
        }
        for (const Registration& stanza : stanzas) {
            add(stanza);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

void Registry::add(const Registration& registration) {
    const bool hasType = std::ranges::any_of(kTypes, [&](const auto& type) { return registration.*type.second; });
    if (registration.provider.empty() || registration.location.empty() || registration.nameSpaces.empty() || !hasType) {
        throw std::runtime_error(registration.className + " needs a provider, a location, a type and a namespace");
    }
    for (const std::string& nameSpace : registration.nameSpaces) {
        if (find(nameSpace, registration.className)) {
            throw std::runtime_error(registration.className + " is registered twice in " + nameSpace);
        }
    }
    _index.emplace(foldedName(registration.className), _registrations.size());
    _registrations.push_back(registration);
}

const Registration* Registry::find(std::string_view nameSpace, std::string_view className) const {
    for (auto [entry, end] = _index.equal_range(foldedName(className)); entry != end; ++entry) {
        if (_registrations[entry->second].isIn(nameSpace)) {
            return &_registrations[entry->second];
        }
    }
    return nullptr;
}

bool Registry::isAssociation(std::string_view className) const {
    const auto [begin, end] = _index.equal_range(foldedName(className));
    return std::any_of(begin, end, [this](const auto& entry) { return _registrations[entry.second].association; });
}

} // namespace VkrHost
