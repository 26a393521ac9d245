#include "CommandLine.h"

#include "CimError.h"
#include "ShellWords.h"
#include "TypedValues.h"

#include <gmock/gmock.h>

namespace VkrHost {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::ThrowsMessage;
using Words = std::vector<std::string>;

bool noAssociations(std::string_view) {
    return false;
}

Request requestOf(std::string_view line) {
    return std::get<Request>(parseCommand(splitWords(line), noAssociations));
}

std::string describe(const Value& value) {
    if (const auto* elements = std::get_if<Value::Array>(&value.data)) {
        std::string text;
        for (const Value& element : *elements) {
            text += '<' + describe(element) + '>';
        }
        return text;
    }
    return value.isNull() ? "NULL" : toText(value);
}

TEST(CommandLineTest, SplitsWordsAsAShellWould) {
    const std::pair<const char*, Words> cases[] = {
        {"", {}},
        {" \t\r", {}},
        {"# a remark", {}},
        {"a  b#c\t# a remark", {"a", "b#c"}},
        {R"('' "" x)", {"", "", "x"}},
        {R"('a "b" \c'd"e 'f'")", {R"(a "b" \cde 'f')"}},
        {R"("\"\\\$\n" a\ b\'c $HOME *)", {R"("\$\n)", "a b'c", "$HOME", "*"}},
    };
    for (const auto& [line, words] : cases) {
        EXPECT_EQ(splitWords(line), words) << line;
    }
}

TEST(CommandLineTest, ReadsValuesOfEveryType) {
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"uint8", "255", "255"},
        {"sint8", "-128", "-128"},
        {"uint16", "007", "7"},
        {"sint16", "-0", "0"},
        {"uint32", "null", "NULL"},
        {"sint32", "-2147483648", "-2147483648"},
        {"uint64", "18446744073709551615", "18446744073709551615"},
        {"sint64", "-9223372036854775808", "-9223372036854775808"},
        {"real32", "0.1", "0.1"},
        {"real64", "-1e300", "-1e+300"},
        {"char16", "65", "65"},
        {"boolean", "TRUE", "true"},
        {"string", "null", "null"},
        {"string", R"(a=b:c,\d)", R"(a=b:c,\d)"},
        {"datetime", "20240229235959.000001-060", "20240229235959.000001-060"},
        {"ref", R"(Box.Tag="1")", R"(root/qnv:Box.Tag="1")"},
        {"uint16[]", "", ""},
        {"uint16[]", "2,null,3", "<2><NULL><3>"},
        {"string[]", R"(a\,b,,c\\,d)", R"(<a,b><><c\><d>)"},
    };
    for (const auto& [type, text, expected] : cases) {
        const auto [name, value] = parseTypedValue("X:" + type + '=' + text, noAssociations);
        EXPECT_EQ(name, "X");
        EXPECT_EQ(typeName(value.type), type);
        EXPECT_EQ(describe(value), expected) << type;
    }
}

TEST(CommandLineTest, OptionsMayStandBeforeOrAfterTheArguments) {
    const Request request =
        requestOf("ai --role A --assoc-class B Box --result-role C --result-class=D --properties E,F");
    EXPECT_EQ(request.operation, Operation::Associators);
    EXPECT_EQ(request.filter.role, "A");
    EXPECT_EQ(request.filter.assocClass, "B");
    EXPECT_EQ(request.filter.resultRole, "C");
    EXPECT_EQ(request.filter.resultClass, "D");
    EXPECT_THAT(request.properties, Optional(ElementsAre("E", "F")));

    const Request modify = requestOf("mi Box B:uint8=1 A:string= --properties A");
    ASSERT_EQ(modify.values.size(), 2);
    EXPECT_EQ(modify.values[0].name, "B");
    EXPECT_THAT(modify.properties, Optional(ElementsAre("A")));
}

TEST(CommandLineTest, AModifiedInstanceCarriesThePathsKeysFirst) {
    const Request modify = requestOf(R"(mi 'Box.Tag="1",Bay="2"' Size:uint8=3 Bay:string=4)");
    std::vector<std::string> names;
    for (const NamedValue& value : modify.values) {
        names.push_back(value.name + '=' + toText(value.value));
    }
    EXPECT_THAT(names, ElementsAre("Tag=1", "Bay=4", "Size=3"));
}

TEST(CommandLineTest, AnEmptyPropertyListIsNotTheSameAsNone) {
    EXPECT_EQ(requestOf("ei Box").properties, std::nullopt);
    EXPECT_THAT(requestOf("ei Box --properties ''").properties, Optional(IsEmpty()));
    EXPECT_THAT(requestOf("ei --properties '' Box").properties, Optional(IsEmpty()));
    EXPECT_THAT(requestOf("ei --properties= Box").properties, Optional(IsEmpty()));
}

TEST(CommandLineTest, ACommandMayFollowTheEndOfTheOptions) {
    const HostOptions options = parseArguments({"--json", "--", "ei", "Box"}, noAssociations);
    EXPECT_EQ(std::get<Request>(options.command.value()).path.className, "Box");
}

TEST(CommandLineTest, AnArgumentMayBeSpelledLikeACommand) {
    const HostOptions options = parseArguments({"--machine", "ei", "cm", "watch", "work", "--json"}, noAssociations);
    EXPECT_EQ(options.machineFile, "ei");
    EXPECT_TRUE(options.json);
    EXPECT_EQ(std::get<Request>(options.command.value()).path.className, "watch");
    EXPECT_EQ(std::get<Request>(options.command.value()).method, "work");
}

TEST(CommandLineTest, SaysWhatIsWrong) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, const char*> cases[] = {
        {"gi 'Box", "a quote is not closed"},
        {R"(gi "Box\")", "a quote is not closed"},
        {"gi Box\\", "ends with a backslash"},
        {"gi B\0x"sv, "NUL"},
        {"list Box", "unknown command 'list'"},
        {"ei", "CLASS is required"},
        {"ei Box Crate", "unexpected argument 'Crate'"},
        {"work work", "'work'"},
        {"ei Box --json", "unknown option '--json'"},
        {"ein Box --properties A", "unknown option '--properties'"},
        {"ri Box --assoc-class A", "unknown option '--assoc-class'"},
        {"ai Box --role", "--role"},
        {"ai Box --role ''", "--role: '' is not a name"},
        {"rin Box --result-class root/qnv:Holds", "'root/qnv:Holds' is not a name"},
        {"work ++", "unexpected argument '++'"},
        {"ai Box --role A --role B", "--role"},
        {R"(ei 'Box.Tag="1"')", "not a path with keys"},
        {"ei Box --properties A,,B", "'' is not a property name"},
        {"cm Box", "METHOD is required"},
        {"mi Box", "VALUES is required"},
        {"mi Box A=1", "NAME:TYPE=VALUE"},
        {"mi Box A:uint8", "NAME:TYPE=VALUE"},
        {"mi Box :uint8=1", "NAME:TYPE=VALUE"},
        {"mi Box A:int=1", "no type 'int'"},
        {"mi Box A:uint8=1 a:uint8=2", "given twice"},
        {"mi Box A:uint8=256", "A: 256 is out of the range of a uint8"},
        {"mi Box A:sint8=-129", "out of the range"},
        {"mi Box A:uint64=18446744073709551616", "out of the range"},
        {"mi Box A:real32=1e39", "out of the range"},
        {"mi Box A:uint32=-0", "'-0' is not a uint32"},
        {"mi Box A:uint32=-1", "is not a uint32"},
        {"mi Box A:uint32=", "is not a uint32"},
        {"mi Box A:uint32=5s", "is not a uint32"},
        {"mi Box A:real64=nan", "is not a real64"},
        {"mi Box A:uint8[]=1,", "is not a uint8"},
        {"mi Box A:boolean=1", "neither true nor false"},
        {"mi Box A:datetime=today", "is not a datetime"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT([text = line] { requestOf(text); }, ThrowsMessage<SyntaxError>(HasSubstr(problem))) << line;
    }
}

} // namespace
} // namespace VkrHost
