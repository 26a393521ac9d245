#include "PathText.h"

#include "CimError.h"
#include "CimNames.h"

#include <charconv>

namespace VkrHost {
namespace {

// References nest without a limit of their own: every level doubles the backslashes, so no text gets far.
class PathParser {
public:
    PathParser(std::string_view text, const IsAssociation& isAssociation)
        : _text(text), _rest(text), _isAssociation(isAssociation) {}

    ObjectPath parse() {
        ObjectPath path;
        path.nameSpace = hasNameSpace() ? nameSpace() : std::string(kDefaultNameSpace);
        path.className = identifier("a class name");
        if (_rest.empty()) {
            return path;
        }
        expect('.');
        addKey(path);
        while (!_rest.empty()) {
            expect(',');
            addKey(path);
        }
        return path;
    }

private:
    bool hasNameSpace() const { return _rest.find(':') < _rest.find_first_of(".=\""); }

    std::string nameSpace() {
        std::string name = identifier("a namespace");
        while (skip('/')) {
            name += '/' + identifier("the rest of the namespace");
        }
        expect(':');
        return name;
    }

    void addKey(ObjectPath& path) {
        const std::string name = identifier("a key name");
        if (path.keys.find(name)) {
            fail("the key " + name + " is given twice");
        }
        expect('=');
        std::string text = quoted();
        path.keys.set(name, _isAssociation(path.className) ? Value::reference(parsePath(text, _isAssociation))
                                                           : Value::string(std::move(text)));
    }

    std::string identifier(const std::string& what) {
        const std::string_view name = _rest.substr(0, _rest.find_first_of("/:.=,\""));
        if (!isIdentifier(name)) {
            failHere("expected " + what);
        }
        _rest.remove_prefix(name.size());
        return std::string(name);
    }

    std::string quoted() {
        expect('"');
        std::string text;
        while (!skip('"')) {
            if (skip('\\') && !_rest.starts_with('"') && !_rest.starts_with('\\')) {
                failHere("expected '\"' or '\\' after the backslash");
            }
            if (_rest.empty()) {
                fail("a quote is not closed");
            }
            text += _rest.front();
            _rest.remove_prefix(1);
        }
        return text;
    }

    bool skip(char c) {
        const bool found = _rest.starts_with(c);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void expect(char c) {
        if (!skip(c)) {
            failHere(std::string("expected '") + c + "'");
        }
    }

    [[noreturn]] void failHere(const std::string& problem) const {
        fail(problem + " at character " + std::to_string(_text.size() - _rest.size() + 1));
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw SyntaxError("bad path '" + std::string(_text) + "': " + problem);
    }

    std::string_view _text;
    std::string_view _rest;
    const IsAssociation& _isAssociation;
};

template <class Number>
std::string digitsOf(Number number) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

struct ScalarText {
    CMPIType type;

    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::uint64_t value) const { return digitsOf(value); }
    std::string operator()(std::int64_t value) const { return digitsOf(value); }
    std::string operator()(double value) const {
        return type == CMPI_real32 ? digitsOf(static_cast<float>(value)) : digitsOf(value);
    }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const DateTime& value) const { return value.text(); }
    std::string operator()(const Value::Reference& value) const { return toText(*value); }
    std::string operator()(const auto&) const { return {}; }
};

} // namespace

ObjectPath parsePath(std::string_view text, const IsAssociation& isAssociation) {
    return PathParser(text, isAssociation).parse();
}

std::string toText(const ObjectPath& path) {
    std::string text = path.nameSpace.empty() ? path.className : path.nameSpace + ':' + path.className;
    char separator = '.';
    for (const auto& [name, value] : path.keys) {
        text.append(1, separator).append(name).append("=\"");
        for (const char c : toText(value)) {
            if (c == '"' || c == '\\') {
                text += '\\';
            }
            text += c;
        }
        text += '"';
        separator = ',';
    }
    return text;
}

std::string toText(const Value& value) {
    return std::visit(ScalarText{value.type}, value.data);
}

} // namespace VkrHost
