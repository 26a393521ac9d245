/*
 * Compares an Instance with what a test expects and reports the differences as text. The two
 * public functions each wrap a comparison in the same matcher class, which calls an instance a
 * match when the comparison has written nothing. A comparison must therefore stay silent on
 * success and write something for whatever it rejects. Both comparisons judge values through
 * fits(), where the placeholder from anyValue() accepts whatever is there.
 */
#include "InstanceMatchers.h"

#include "MachineBuilder.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace VkrTest {
namespace {

// Starts a difference, so that several of them read as an indented list below "which differs:".
constexpr const char* kNextLine = "\n    ";

/// Matches when the comparison writes no difference.
class DifferenceMatcher {
public:
    using is_gtest_matcher = void;
    using Comparison = std::function<void(const Instance&, std::ostream& differences)>;

    DifferenceMatcher(std::string description, Comparison compare)
        : _description(std::move(description)), _compare(std::move(compare)) {}

    // The differences go to a buffer of their own because the verdict depends on them even when
    // explanation is null and nobody wants the text.
    bool MatchAndExplain(const Instance& instance, std::ostream* explanation) const {
        std::ostringstream differences;
        _compare(instance, differences);
        if (explanation != nullptr && !differences.view().empty()) {
            *explanation << "which differs:" << differences.view();
        }
        return differences.view().empty();
    }

    void DescribeTo(std::ostream* stream) const { *stream << "has " << _description; }
    void DescribeNegationTo(std::ostream* stream) const { *stream << "does not have " << _description; }

private:
    std::string _description;
    Comparison _compare;
};

// The placeholder counts only on the expected side.
bool fits(const Value& actual, const Value& expected) {
    return actual == expected || expected == anyValue();
}

/// Only among the properties that both have, and only the first: one that is out of place shifts the rest.
void compareOrder(const Instance& actual, const Instance& expected, std::ostream& differences) {
    // With A, C, B found and A, B, C expected, the first mismatch is at the second place: "C
    // stands where B should". Names that only one side has are dropped first, since compareTable
    // reports those itself. "nothing" appears when the expected list repeats a name that the
    // instance has fewer times.
    std::vector<std::string> actualNames = actual.names();
    std::vector<std::string> expectedNames = expected.names();
    std::erase_if(actualNames, [&](const std::string& name) { return !expected.has(name); });
    std::erase_if(expectedNames, [&](const std::string& name) { return !actual.has(name); });
    const auto [found, wanted] = std::ranges::mismatch(actualNames, expectedNames);
    if (wanted != expectedNames.end()) {
        differences << kNextLine << "order: " << (found == actualNames.end() ? "nothing" : *found) << " stands where "
                    << *wanted << " should";
    }
}

void compareTable(const Instance& actual, const Instance& expected, std::ostream& differences) {
    for (const Property& wanted : expected.properties) {
        const auto found = std::ranges::find(actual.properties, wanted.name, &Property::name);
        if (found == actual.properties.end()) {
            differences << kNextLine << "missing: " << wanted;
        } else if (found->type != wanted.type || !fits(found->value, wanted.value)) {
            // The placeholder excuses the value but not the type, which must still be equal.
            differences << kNextLine << *found << ", expected " << wanted.type << ' ' << wanted.value;
        }
    }
    for (const Property& found : actual.properties) {
        if (!expected.has(found.name)) {
            differences << kNextLine << "unexpected: " << found;
        }
    }
    compareOrder(actual, expected, differences);
}

// Absence is settled first, so that the lookup by name happens only for a property that is
// present. Types are not compared here.
void compareValue(const Instance& actual, const Field& wanted, std::ostream& differences) {
    const bool present = actual.has(wanted.name);
    if (wanted.value == kAbsent) {
        if (present) {
            differences << kNextLine << "unexpected: " << wanted.name << " = " << actual[wanted.name];
        }
    } else if (!present) {
        differences << kNextLine << "missing: " << wanted.name;
    } else if (!fits(actual[wanted.name], wanted.value)) {
        differences << kNextLine << wanted.name << " = " << actual[wanted.name] << ", expected " << wanted.value;
    }
}

} // namespace

const Value& anyValue() {
    // No property's value is a record.
    static const Value any = record({{"any", true}});
    return any;
}

testing::Matcher<const Instance&> PropertiesAre(std::vector<Property> expected) {
    const std::string description = "exactly the " + std::to_string(expected.size()) + " properties listed";
    // The expected list becomes an Instance so that both sides offer the same lookups by name. The
    // lambda owns it, as the matcher is used after this call has returned.
    return DifferenceMatcher(description, [table = Instance{{}, std::move(expected)}](const auto& actual, auto& out) {
        compareTable(actual, table, out);
    });
}

testing::Matcher<const Instance&> HasValues(Fields expected) {
    std::ostringstream description;
    const char* separator = "";
    for (const auto& [name, value] : expected) {
        // The exchange yields an empty separator the first time and a comma from then on.
        description << std::exchange(separator, ", ") << name << " = " << value;
    }
    // The fields are copied into a vector that lives as long as the matcher.
    return DifferenceMatcher(description.str(), [fields = std::vector<Field>(expected)](const auto& actual, auto& out) {
        for (const Field& field : fields) {
            compareValue(actual, field, out);
        }
    });
}

} // namespace VkrTest
