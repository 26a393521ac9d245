/*
 * Checks how object paths, typed data, date-times and wire text behave as plain values, with no
 * broker involved. Paths are built by a small helper and compared, hashed and printed, both
 * directly and as a key inside another path. Wrong accesses and malformed input are checked
 * through the CMPI status that they throw, and good input by the text it gives. The tests share no
 * state and can run in any order.
 */
#include "CmpiArgs.h"
#include "CmpiInstance.h"
#include "ThrownStatus.h"
#include "WireText.h"

#include <gtest/gtest.h>

namespace CmpiWrap {
namespace {

// Keys are added in the order of the list, which is also the order in which str() prints them.
CmpiObjectPath path(const char* nameSpace, const char* className, std::initializer_list<NamedValue> keys) {
    CmpiObjectPath result(nameSpace, className);
    for (const auto& [name, value] : keys) {
        result.addKey(name, value);
    }
    return result;
}

// The host, the order of the keys, the integer type and the case of namespace, class and key names
// do not count. A missing namespace matches, and the number 3 equals the text "3". The case of a
// key's value does count, and so do a different namespace and a missing or extra key.
TEST(ObjectPath, IsEqualByClassAndKeysAlsoInsideReferences) {
    const CmpiObjectPath box = path("root/lab", "Lab_Box", {{"Tag", "a"}, {"Slot", std::uint16_t{3}}});
    CmpiObjectPath onHost = box;
    onHost.setHost("elsewhere");
    const struct {
        CmpiObjectPath other;
        bool equal;
    } cases[] = {
        {onHost, true},
        {path("ROOT/Lab", "lab_box", {{"SLOT", std::uint16_t{3}}, {"tag", "a"}}), true},
        {path("", "Lab_Box", {{"Tag", "a"}, {"Slot", std::int64_t{3}}}), true},
        {path("root/lab", "Lab_Box", {{"Tag", "a"}, {"Slot", "3"}}), true},
        {path("root/other", "Lab_Box", {{"Tag", "a"}, {"Slot", 3}}), false},
        {path("root/lab", "Lab_Bag", {{"Tag", "a"}, {"Slot", 3}}), false},
        {path("root/lab", "Lab_Box", {{"Tag", "A"}, {"Slot", 3}}), false},
        {path("root/lab", "Lab_Box", {{"Tag", "3"}, {"Slot", "a"}}), false},
        {path("root/lab", "Lab_Box", {{"Tag", "a"}}), false},
        {path("root/lab", "Lab_Box", {{"Tag", "a"}, {"Slot", 3}, {"More", ""}}), false},
    };
    // Wraps a path as a key of another, since the same rules must hold when paths are compared as
    // references.
    const auto holding = [](const CmpiObjectPath& inner) { return path("root/lab", "Lab_Holds", {{"Inner", inner}}); };
    for (const auto& [other, equal] : cases) {
        SCOPED_TRACE(other.str());
        EXPECT_EQ(box == other, equal);
        EXPECT_EQ(other == box, equal);
        EXPECT_EQ(holding(box) == holding(other), equal);
        // Equal paths must have equal hashes, so the hash has to ignore whatever the comparison
        // ignores, such as the host. Unequal paths may collide and are not checked.
        if (equal) {
            EXPECT_EQ(holding(box).hash(), holding(other).hash());
        }
    }
}

// Each level puts a backslash before every quote and backslash. The three characters of Tag become
// five in the path and nine once that path is quoted as a key.
TEST(ObjectPath, TextEscapesAtEachLevelAndLeavesTheHostOut) {
    CmpiObjectPath inner = path("root/lab", "Lab_Box", {{"Tag", R"(a"\)"}, {"Slot", -3}});
    inner.setHost("server");
    EXPECT_EQ(inner.str(), R"(root/lab:Lab_Box.Tag="a\"\\",Slot=-3)");
    EXPECT_EQ(path("", "Lab_Holds", {{"Inner", inner}}).str(),
              R"(Lab_Holds.Inner="root/lab:Lab_Box.Tag=\"a\\\"\\\\\",Slot=-3")");
}

// The types must match exactly: a 16-bit 7 is not widened to 32 bits, nor a plain 7 narrowed into
// a 16-bit array. Status 13 is a type mismatch, 12 no such property, also used for an index past
// the end, and 6 not found.
TEST(Data, IsNeverReadAsAnotherTypeOrFromNull) {
    EXPECT_EQ(CmpiData(std::uint16_t{7}).as<std::uint16_t>(), 7);
    EXPECT_EQ(thrownStatus([] { CmpiData(std::uint16_t{7}).as<std::uint32_t>(); }), 13);
    EXPECT_EQ(thrownStatus([] { CmpiData("7").as<std::uint32_t>(); }), 13);
    EXPECT_EQ(thrownStatus([] { CmpiData(7).asString(); }), 13);
    EXPECT_EQ(thrownStatus([] { CmpiData(7).asArray(); }), 13);
    EXPECT_EQ(thrownStatus([] { CmpiData::null(CMPI_uint32).as<std::uint32_t>(); }), 13);
    EXPECT_EQ(thrownStatus([] { makeCmpiArray(1, CMPI_uint16).setElementAt(0, 7); }), 13);
    EXPECT_EQ(thrownStatus([] { makeUint16Array({1}).getElementAt(1); }), 12);
    EXPECT_EQ(thrownStatus([] { CmpiArgs().getArg("Missing"); }), 6);
    EXPECT_EQ(thrownStatus([] { makeCmpiInstance({}).getProperty("Missing"); }), 12);
}

TEST(DateTime, ConvertsBetweenSecondsAndText) {
    EXPECT_EQ(makeCmpiDateTime(1'700'000'000).str(), "20231114221320.000000+000");
    EXPECT_EQ(makeCmpiDateTime(-1).str(), "19691231235959.000000+000");
    // As an interval, 90,061 seconds are 86,400 + 3,600 + 60 + 1: one day, one hour, one minute
    // and one second.
    EXPECT_EQ(makeCmpiDateTime(90'061, true).str(), "00000001010101.000000:000");
    // The offset is in minutes, so 00:13:20 at +120 is 22:13:20 UTC on the day before.
    EXPECT_EQ(makeCmpiDateTime("20231115001320.123456+120").str(), "20231114221320.123456+000");
    // The fraction is cut off and not rounded up to the next second.
    EXPECT_EQ(makeCmpiDateTime("20231114171320.999999-300").getTimeT(), 1'700'000'000);
    EXPECT_EQ(makeCmpiDateTime("99999999235959.999999:000").str(), "99999999235959.999999:000");
    // This year needs more than the four digits that the format has.
    EXPECT_EQ(thrownStatus([] { makeCmpiDateTime(std::numeric_limits<std::time_t>::max()); }), 4);
    // Among these are a day and an hour that do not exist, wildcards, an interval with an offset,
    // and a time that its offset moves into the year 10000.
    for (const char* text : {"", "yesterday", "20231114221320.123456+00", "20231114221320.123456+0000",
                             "20230229221320.123456+000", "20231114241320.123456+000", "20231114221320,123456+000",
                             "2023111422132*.******+000", "00000001010101.000000:001", "99991231235959.000000-001"}) {
        EXPECT_EQ(thrownStatus([text] { makeCmpiDateTime(text); }), 4) << text;
    }
}

TEST(WireText, ReplacesWhatXmlCannotCarry) {
    for (const char* safe : {"", "tab\there", "gr\u00FC\u00DF \u20AC \U0001F4BE"}) {
        EXPECT_TRUE(isWireSafe(safe)) << safe;
        EXPECT_EQ(toWireText(safe), safe);
    }
    // Each byte that is not part of valid UTF-8 gets its own replacement character: two for a
    // sequence cut short, three for an encoded surrogate. A control character that XML forbids is
    // replaced too, although it is valid UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {"a\x01z", "a\uFFFDz"},
        {"a\xFFz", "a\uFFFDz"},
        {"cut \xE2\x82", "cut \uFFFD\uFFFD"},
        {"overlong \xC0\xAF", "overlong \uFFFD\uFFFD"},
        {"surrogate \xED\xA0\x80", "surrogate \uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, sent] : cases) {
        EXPECT_FALSE(isWireSafe(text)) << sent;
        EXPECT_EQ(toWireText(text), sent);
    }
}

} // namespace
} // namespace CmpiWrap
