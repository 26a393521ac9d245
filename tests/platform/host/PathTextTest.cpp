/*
 * Checks the conversion between object paths and their text in both directions: parsing then
 * printing, default namespaces, references nested in keys, and the messages for malformed input.
 * The tests go through one helper that decides which class is an association, since that alone
 * determines whether a quoted key is read as a string or as another path.
 */
#include "PathText.h"

#include "CimError.h"

#include <gmock/gmock.h>

namespace VkrHost {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Link is the only association here; keys of any other class stay strings.
ObjectPath parse(std::string_view text) {
    return parsePath(text, [](std::string_view className) { return className == "Link"; });
}

TEST(PathTextTest, ReadsWhatItPrints) {
    // Each text must come back exactly, including key order, empty values and escapes that double
    // at each level of nesting.
    for (const char* text : {
             "root/qnv:Box",
             R"(a/b/c:Box.Z="1",A="")",
             R"(root/qnv:Box.Tag="a:b.c=\"d\",e\\")",
             R"(root/qnv:Link.A="root/cimv2:Box.Tag=\"x\\\"y\"",B="root/qnv:Link.A=\"root/qnv:Box.Tag=\\\"z\\\"\"")",
         }) {
        EXPECT_EQ(toText(parse(text)), text);
    }
}

TEST(PathTextTest, TheNamespaceHasADefaultAlsoInsideAReference) {
    EXPECT_EQ(toText(parse(R"(Box.Tag="a:b")")), R"(root/qnv:Box.Tag="a:b")");
    EXPECT_EQ(toText(parse(R"(other:Link.A="Box")")), R"(other:Link.A="root/qnv:Box")");
}

TEST(PathTextTest, OnlyAnAssociationsKeysAreReferences) {
    // The value looks like a path but stays a string, because Box is no association. The key Id is
    // found as ID.
    EXPECT_EQ(parse(R"(Box.Id="QNV:Box")").keys.find("ID")->type, CMPI_string);

    const ObjectPath link = parse(R"(Link.A="Box.Tag=\"x\\\"y\"")");
    const ObjectPath& end = *std::get<Value::Reference>(link.keys.find("A")->data);
    // Each level removes one layer of escapes: x\\\"y becomes x\"y in the inner path and then x"y.
    EXPECT_EQ(toText(*end.keys.find("Tag")), "x\"y");
}

TEST(PathTextTest, SaysWhatIsWrong) {
    // Positions count from 1: in Box.Tag=1 the missing quote is at character 9.
    const std::pair<const char*, const char*> cases[] = {
        {"", "expected a class name at character 1"},
        {"root/qnv:", "expected a class name at character 10"},
        {":Box", "expected a namespace"},
        {"root//qnv:Box", "expected the rest of the namespace"},
        {"My Box", "expected a class name"},
        {"root/Box", "expected '.'"},
        {"Box.", "expected a key name"},
        {"Box.Tag", "expected '='"},
        {"Box.Tag=1", "expected '\"' at character 9"},
        {R"(Box.Tag="1)", "a quote is not closed"},
        {R"(Box.Tag="1\)", "after the backslash"},
        {R"(Box.Tag="\n")", "after the backslash"},
        {R"(Box.Tag="1"x)", "expected ','"},
        {R"(Box.Tag="1",)", "expected a key name"},
        {R"(Box.Tag="1",TAG="2")", "TAG is given twice"},
        {R"(Link.A="Box.Tag")", "bad path 'Box.Tag'"},
    };
    for (const auto& [text, problem] : cases) {
        EXPECT_THAT([path = text] { parse(path); }, ThrowsMessage<SyntaxError>(HasSubstr(problem))) << text;
    }
}

} // namespace
} // namespace VkrHost
