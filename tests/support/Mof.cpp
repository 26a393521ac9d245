/*
 * Reads the MOF files of a directory into classes, instances and qualifier names, and answers
 * questions about them. A Reader parses one file by recursive descent, looking one token ahead,
 * and stores what it finds in the Mof that created it. Text outside the subset it knows throws an
 * error with file and line. Classes refer to their parents by name, and the queries follow those
 * names, so they give full answers only once the constructor has read the whole directory.
 */
#include "Mof.h"

#include "CimNames.h"
#include "CimTypes.h"
#include "MachineBuilder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace VkrTest {

using VkrHost::foldedName;
using VkrHost::sameName;

// Between calls, _token is the next token not yet used. A parsing method starts on the first token
// of its construct and leaves the one after it.
class Mof::Reader {
public:
    // advance() loads the first token, which needs _text and _position to be initialized already.
    Reader(Mof& mof, const std::filesystem::path& file) : _mof(mof), _file(file), _text(readFile(file)) { advance(); }

    void read() {
        while (!_token.empty()) {
            if (skip("Qualifier")) {
                // Only the name of a declared qualifier is kept; its type, scope and default are
                // skipped.
                _mof._declaredQualifiers.insert(foldedName(name()));
                skipThrough(";");
            } else if (skip("instance")) {
                readInstance();
            } else {
                // Whatever is neither a qualifier declaration nor an instance must be a class, and
                // fails at its "class" keyword if it is not.
                readClass();
            }
        }
    }

private:
    void readClass() {
        const std::set<std::string> given = qualifiers();
        expect("class");
        // The Mof is shared by the readers, so this also catches a class declared in two files.
        const auto [entry, isNew] = _mof._classes.try_emplace(name());
        if (!isNew) {
            fail(entry->first + " is declared twice");
        }
        MofClass& declared = entry->second;
        declared.file = _file;
        declared.isAssociation = given.contains("association");
        declared.isIndication = given.contains("indication");
        // An empty parent marks a root class and ends the walk in lineage().
        declared.parent = skip(":") ? name() : "";
        expect("{");
        while (!skip("}")) {
            readMember(declared);
            expect(";");
        }
        expect(";");
    }

    void readInstance() {
        expect("of");
        MofInstance instance{.className = name(), .file = _file};
        expect("{");
        while (!skip("}")) {
            std::string property = name();
            expect("=");
            if (!instance.properties.try_emplace(property, value()).second) {
                fail(property + " is set twice");
            }
            expect(";");
        }
        expect(";");
        _mof._instances.push_back(std::move(instance));
    }

    // NULL gives no elements and isArray false, {} gives no elements and isArray true, and {1, 2}
    // gives the elements "1" and "2".
    MofValue value() {
        MofValue read{.isArray = skip("{")};
        if (!read.isArray) {
            if (!skip("NULL")) {
                read.elements.push_back(element());
            }
            return read;
        }
        // A comma must stand between elements. After a trailing one, element() meets the brace and
        // fails.
        for (bool first = true; !skip("}"); first = false) {
            if (!first) {
                expect(",");
            }
            read.elements.push_back(element());
        }
        return read;
    }

    /// A string, a number or a name such as TRUE.
    std::string element() {
        std::string found = _token;
        if (found.starts_with('"')) {
            if (found.find('\\') != std::string::npos) {
                fail("escapes in values are not read");
            }
            // Drops the quotes: the five characters of "abc" in quotes become the three between
            // them.
            found = found.substr(1, found.size() - 2);
        } else if (found.empty() || std::isalnum(static_cast<unsigned char>(found.front())) == 0) {
            fail("expected a value, not '" + found + "'");
        }
        advance();
        return found;
    }

    // A parenthesis after the name makes the member a method. Its parameters are parsed for errors
    // and then dropped, as is its return type.
    void readMember(MofClass& declared) {
        auto [memberName, property] = typedName();
        if (skip("(")) {
            declared.methods.insert(memberName);
            for (bool first = true; !skip(")"); first = false) {
                if (!first) {
                    expect(",");
                }
                typedName();
            }
            return;
        }
        const auto isTaken = [&name = memberName](const auto& entry) { return sameName(entry.first, name); };
        if (std::ranges::any_of(declared.properties, isTaken)) {
            fail(memberName + " is declared twice");
        }
        declared.properties.emplace(memberName, property);
        if (skip("=")) {
            skipValue();
        }
    }

    /// How a property, a method and a parameter all begin.
    std::pair<std::string, MofProperty> typedName() {
        // Qualifiers stand before the type, so they must be read first.
        MofProperty property{.isKey = qualifiers().contains("key")};
        property.type = name();
        // For "Some_Class REF Part" the class name was read as the type; it moves to target and
        // the type becomes "ref". That word is refused as a written type, so "ref" always means a
        // reference here.
        if (skip("REF")) {
            property.target = std::exchange(property.type, "ref");
        } else if (property.type == "ref" || !VkrHost::typeNamed(property.type)) {
            fail("there is no type " + property.type);
        }
        std::string declaredName = name();
        // An array is marked after the name: "uint16 Codes[]" gives the type "uint16[]". Brackets
        // with a size inside are refused.
        if (skip("[")) {
            expect("]");
            property.type += "[]";
        }
        return {std::move(declaredName), std::move(property)};
    }

    /// Their names in lower case, without those that are set to false.
    std::set<std::string> qualifiers() {
        std::set<std::string> given;
        if (!skip("[")) {
            return given;
        }
        do {
            const std::string qualifier = foldedName(name());
            // Recorded even when the value is false, since the qualifier must be declared all the
            // same.
            _mof._usedQualifiers.insert(qualifier);
            // Of Key, Key(true) and Key(false), the last is left out of the result.
            const bool hasValue = skip("(");
            if (!hasValue || !sameName(_token, "false")) {
                given.insert(qualifier);
            }
            // The brace is left for skipValue, which needs it to tell a list from a single value.
            if (hasValue || _token == "{") {
                skipValue();
            }
            if (hasValue) {
                expect(")");
            }
        } while (skip(","));
        expect("]");
        return given;
    }

    void skipValue() {
        if (skip("{")) {
            skipThrough("}");
        } else if (_token.starts_with('"')) {
            // Strings that follow one another form one value, as long descriptions are often split
            // over lines.
            while (_token.starts_with('"')) {
                advance();
            }
        } else {
            // A minus sign is a token of its own.
            skip("-");
            advance();
        }
    }

    std::string name() {
        if (!VkrHost::isIdentifier(_token)) {
            fail("expected a name, not '" + _token + "'");
        }
        std::string found = _token;
        advance();
        return found;
    }

    // Moves on only when the token matches, so callers can try alternatives in turn.
    bool skip(std::string_view token) {
        const bool found = sameName(_token, token);
        if (found) {
            advance();
        }
        return found;
    }

    void expect(const std::string& token) {
        if (!skip(token)) {
            fail("expected '" + token + "', not '" + _token + "'");
        }
    }

    // A bracket or semicolon inside a string does not stop this, because a string is one token. At
    // the end of the file the loop stops and expect() reports the missing token.
    void skipThrough(const std::string& token) {
        while (!_token.empty() && _token != token) {
            advance();
        }
        expect(token);
    }

    /// The token is empty at the end of the file.
    void advance() {
        // A token is a quoted string with its quotes, a run of letters, digits and underscores, or
        // any other single character. "Id[];" gives Id, [, ] and ;.
        skipBlanksAndComments();
        const std::size_t start = _position;
        const auto inWord = [this] { return std::isalnum(static_cast<unsigned char>(here())) != 0 || here() == '_'; };
        if (here() == '"') {
            skipString();
        } else if (inWord()) {
            while (inWord()) {
                ++_position;
            }
        } else if (_position < _text.size()) {
            ++_position;
        }
        _token = _text.substr(start, _position - start);
    }

    void skipBlanksAndComments() {
        while (true) {
            // With only blanks left the search gives npos, which the minimum turns into the end of
            // the text; comparing from there is valid and finds no comment.
            _position = std::min(_text.find_first_not_of(" \t\r\n", _position), _text.size());
            const bool isLineComment = _text.compare(_position, 2, "//") == 0;
            if (!isLineComment && _text.compare(_position, 2, "/*") != 0) {
                return;
            }
            const std::string_view closer = isLineComment ? "\n" : "*/";
            const std::size_t end = _text.find(closer, _position);
            // A comment that is never closed runs to the end of the text.
            _position = end == std::string::npos ? _text.size() : end + closer.size();
        }
    }

    void skipString() {
        // A backslash steps over the character after it too, so an escaped quote does not end the
        // string.
        for (++_position; here() != '"'; _position += here() == '\\' ? 2U : 1U) {
            if (here() == '\n' || here() == '\0') {
                fail("a string is not closed on its line");
            }
        }
        ++_position;
    }

    // Gives a null character past the end, which spares the scanning loops a bounds check of their
    // own.
    char here() const { return _position < _text.size() ? _text[_position] : '\0'; }

    [[noreturn]] void fail(const std::string& problem) const {
        // Counts the line breaks up to the reading position, which is already behind the current
        // token.
        const auto line = 1 + std::ranges::count(_text.substr(0, _position), '\n');
        throw std::runtime_error(_file.string() + ':' + std::to_string(line) + ": " + problem);
    }

    Mof& _mof;
    std::filesystem::path _file;
    std::string _text;
    // Just behind _token, where the next advance() starts.
    std::size_t _position = 0;
    std::string _token;
};

// Subdirectories are not entered. The files come in no particular order, so a class may be read
// before its parent.
Mof::Mof(const std::filesystem::path& directory) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".mof") {
            Reader(*this, entry.path()).read();
        }
    }
}

std::set<std::string> Mof::undeclaredQualifiers() const {
    std::set<std::string> undeclared;
    // Both sets hold folded names, so a qualifier used in another case than declared is not
    // reported.
    std::ranges::set_difference(_usedQualifiers, _declaredQualifiers, std::inserter(undeclared, undeclared.end()));
    return undeclared;
}

// The nearest class wins, so a property declared again hides its ancestor's. The pointer leads
// into this Mof and must not outlive it.
const MofProperty* Mof::findProperty(const std::string& className, const std::string& name) const {
    for (const MofClass* declared : lineage(className)) {
        if (const auto found = declared->properties.find(name); found != declared->properties.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// Keys add up along the ancestry: a property that an ancestor marks as key stays one even if a
// subclass repeats it without the qualifier.
std::set<std::string> Mof::keysOf(const std::string& className) const {
    std::set<std::string> keys;
    for (const MofClass* declared : lineage(className)) {
        for (const auto& [name, property] : declared->properties) {
            if (property.isKey) {
                keys.insert(name);
            }
        }
    }
    return keys;
}

// Compares parent names, so an ancestor counts even if no file declares it.
bool Mof::isA(const std::string& className, const std::string& ancestor) const {
    return className == ancestor ||
           std::ranges::any_of(lineage(className), [&](const MofClass* each) { return each->parent == ancestor; });
}

// From the class itself up to its root. The result is empty for an unknown class and ends early at
// a parent that is not declared.
std::vector<const MofClass*> Mof::lineage(const std::string& className) const {
    std::vector<const MofClass*> classes;
    // The bound is for a class that is its own ancestor.
    for (auto found = _classes.find(className); found != _classes.end() && classes.size() < _classes.size();
         found = _classes.find(found->second.parent)) {
        classes.push_back(&found->second);
    }
    return classes;
}

} // namespace VkrTest
