// Holds what providers return against their MOF and registration files: an object manager would drop or refuse what
// these do not declare.
#pragma once

#include "Mof.h"
#include "Registry.h"
#include "Reply.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace VkrTest {

class SchemaCheck {
public:
    explicit SchemaCheck(const std::filesystem::path& shareDirectory);

    /// Each problem is told once, however many instances have it.
    std::vector<std::string> newProblemsIn(const Reply& reply);

private:
    void checkPath(const std::string& text, bool isIndication);
    void checkInstance(const Instance& instance, bool isIndication);
    void checkReference(const std::string& member, const MofProperty& declared, const std::string& target);
    void report(const std::string& problem);

    Mof _mof;
    VkrHost::Registry _registry;
    std::set<std::string> _told;
    std::vector<std::string> _untold;
};

} // namespace VkrTest
