/*
 * Splits a line by eating a view of it from the front. splitWords() skips blanks and calls
 * takeWord(), which leaves quoted stretches to takeQuoted(); all of them shorten the same view, so
 * each goes on where the one before stopped.
 */
#include "ShellWords.h"

#include "CimError.h"

namespace VkrHost {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kEscapedInDoubleQuotes = "\"\\$`";

bool startsWithOneOf(std::string_view text, std::string_view characters) {
    return !text.empty() && characters.find(text.front()) != std::string_view::npos;
}

char take(std::string_view& rest, const char* problemAtEnd) {
    if (rest.empty()) {
        throw SyntaxError(problemAtEnd);
    }
    const char c = rest.front();
    rest.remove_prefix(1);
    return c;
}

std::string takeQuoted(std::string_view& rest, char quote) {
    constexpr const char* kProblem = "a quote is not closed";
    std::string text;
    for (char c = take(rest, kProblem); c != quote; c = take(rest, kProblem)) {
        // Within double quotes a backslash disappears only before one of these four characters:
        // "\$x\n" gives $x\n. Within single quotes it is a plain character.
        const bool escapes = quote == '"' && c == '\\' && startsWithOneOf(rest, kEscapedInDoubleQuotes);
        text += escapes ? take(rest, kProblem) : c;
    }
    return text;
}

std::string takeWord(std::string_view& rest) {
    constexpr const char* kProblem = "the line ends with a backslash";
    std::string word;
    while (!rest.empty() && !startsWithOneOf(rest, kBlanks)) {
        const char c = take(rest, kProblem);
        if (c == '"' || c == '\'') {
            // Quoted and bare stretches join into one word, so a'b c'd gives "ab cd", and '' alone
            // gives an empty word.
            word += takeQuoted(rest, c);
        } else {
            word += c == '\\' ? take(rest, kProblem) : c;
        }
    }
    return word;
}

} // namespace

std::vector<std::string> splitWords(std::string_view line) {
    // A provider would see the text cut short there.
    if (line.find('\0') != std::string_view::npos) {
        throw SyntaxError("the line holds a NUL character");
    }
    std::vector<std::string> words;
    // Checked only between words, so a#b is one word while a #b is a word and a comment.
    while (!line.empty() && !line.starts_with('#')) {
        if (startsWithOneOf(line, kBlanks)) {
            line.remove_prefix(1);
        } else {
            words.push_back(takeWord(line));
        }
    }
    return words;
}

} // namespace VkrHost
