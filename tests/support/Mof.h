// Reads the plain MOF that this project writes: qualifier declarations, classes with properties and methods, and
// instances of simple values.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace VkrTest {

struct MofProperty {
    /// As the host prints it: "uint16[]", "ref".
    std::string type;
    /// The class that a reference points to.
    std::string target;
    bool isKey = false;
};

struct MofClass {
    std::string parent;
    bool isAssociation = false;
    bool isIndication = false;
    /// Its own, not those that it inherits.
    std::map<std::string, MofProperty> properties;
    std::set<std::string> methods;
    std::filesystem::path file;
};

/// A value of an instance: a scalar has one element, NULL none. Strings are without their quotes.
struct MofValue {
    std::vector<std::string> elements;
    bool isArray = false;
};

/// An "instance of", as a registration for OpenPegasus is written.
struct MofInstance {
    std::string className;
    std::map<std::string, MofValue> properties;
    std::filesystem::path file;
};

/// Names are compared exactly, so that a provider and its MOF also agree on the spelling.
class Mof {
public:
    /// Reads every *.mof of the folder. Throws std::runtime_error, naming the file and the line of a mistake.
    explicit Mof(const std::filesystem::path& directory);

    const std::map<std::string, MofClass>& classes() const { return _classes; }
    const std::vector<MofInstance>& instances() const { return _instances; }
    /// In lower case, those that are used and that no file declares.
    std::set<std::string> undeclaredQualifiers() const;

    /// Also among the inherited ones; null when there is none.
    const MofProperty* findProperty(const std::string& className, const std::string& name) const;
    std::set<std::string> keysOf(const std::string& className) const;
    /// Whether the class is the other one or derives from it.
    bool isA(const std::string& className, const std::string& ancestor) const;

private:
    class Reader;

    /// The class and its ancestors, as far as they are declared.
    std::vector<const MofClass*> lineage(const std::string& className) const;

    std::map<std::string, MofClass> _classes;
    std::vector<MofInstance> _instances;
    std::set<std::string> _declaredQualifiers;
    std::set<std::string> _usedQualifiers;
};

} // namespace VkrTest
