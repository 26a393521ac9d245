// Matchers for instances and indications. A failure lists the properties that differ.
#pragma once

#include "Reply.h"

#include <gmock/gmock.h>

namespace VkrTest {

/// In place of an expected value that a test cannot know, such as a time.
const Value& anyValue();

/// The whole table: these properties and no others, with these types and values, in this order.
///
///     EXPECT_THAT(host.gi(path), PropertiesAre({
///         {"DeviceID", "string", "D1-0"},
///         {"OperationalStatus", "uint16[]", {2}},
///         {"InstallDate", "datetime", anyValue()},
///     }));
testing::Matcher<const Instance&> PropertiesAre(std::vector<Property> expected);

/// Some values, in any order; a null (kAbsent) stands for a property that must be missing.
///
///     EXPECT_THAT(host.work(), ElementsAre(HasValues({{"EventID", "4"}, {"TrapID", kAbsent}})));
testing::Matcher<const Instance&> HasValues(Fields expected);

} // namespace VkrTest
