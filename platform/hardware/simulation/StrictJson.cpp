#include "StrictJson.h"

#include "Machine.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace VKR::Simulation {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDepth = 16;
constexpr std::size_t kMaxPrintedName = 64;
constexpr int kNumberOverflowId = 406;

[[noreturn]] void failSyntax(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t lineStart = line == 1 ? 0 : before.rfind('\n') + 1;
    throw BadFile("not valid JSON at line " + std::to_string(line) + ", column " +
                  std::to_string(before.size() - lineStart + 1));
}

/// Where the first text, name or number begins that is longer than `most` bytes as written, or npos. Anything else
/// outside a text is left to the parser, which stops at its first character.
std::size_t overlongToken(std::string_view text, std::size_t most) {
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const std::size_t start = i;
        std::size_t length = 0;
        if (text[i] == '"') {
            for (++i; i < size && text[i] != '"'; ++i) {
                i += text[i] == '\\' ? 1 : 0;
            }
            length = std::min(i, size) - start - 1;
            ++i;
        } else if (text[i] == '-' || (text[i] >= '0' && text[i] <= '9')) {
            i = std::min(text.find_first_of(" \t\n\r,:[]{}\"", i), size);
            length = i - start;
        } else {
            ++i;
        }
        if (length > most) {
            return start;
        }
    }
    return std::string_view::npos;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Hands the text to the library with each run of white space outside a text cut to its first character. The library
/// keeps every character that it reads after the last text, number or literal, and copies them all into its error
/// message, so that megabytes of white space before an error would cost several times their size.
class CompactText {
public:
    explicit CompactText(std::string_view text) : _text(text) {}

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        Iterator(CompactText& text, std::size_t at) : _text(&text), _at(at) {}

        reference operator*() const { return _text->_text[_at]; }
        Iterator& operator++() {
            _at = _text->handOver(_at);
            return *this;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        CompactText* _text;
        std::size_t _at;
    };

    Iterator begin() { return {*this, 0}; }
    Iterator end() { return {*this, _text.size()}; }

    /// Where in the text the library's character `count`, from 1, is: the library takes back at most the last one,
    /// and counts the end of the text as one more.
    std::size_t offsetOf(std::size_t count) const {
        if (count > _handedOver) {
            return _text.size();
        }
        return count == _handedOver ? _last : _beforeLast;
    }

private:
    /// Gives the place of the character after the one at `at`.
    std::size_t handOver(std::size_t at) {
        _beforeLast = _last;
        _last = at;
        ++_handedOver;
        const char c = _text[at++];
        if (_escaped) {
            _escaped = false;
        } else if (_inString) {
            _escaped = c == '\\';
            _inString = c != '"';
        } else if (c == '"') {
            _inString = true;
        } else if (isSpace(c)) {
            while (at < _text.size() && isSpace(_text[at])) {
                ++at;
            }
        }
        return at;
    }

    std::string_view _text;
    bool _inString = false;
    bool _escaped = false;
    std::size_t _handedOver = 0;
    std::size_t _last = 0;
    std::size_t _beforeLast = 0;
};

class DocumentBuilder final : public Json::json_sax_t {
public:
    /// The parse reads the text up to `cut`, where an overlong token begins.
    DocumentBuilder(std::string_view text, std::size_t cut, const CompactText& compact, const JsonLimits& limits,
                    Json& document)
        : _text(text), _cut(cut), _compact(compact), _limits(limits), _document(document) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t& value) override { return add(value); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        Level& level = _levels.back();
        level.name = name;
        level.awaitsValue = true;
        if (level.container->contains(name)) {
            throw BadFile(pendingPath(), "given twice");
        }
        return true;
    }

    // The library's own message quotes the last token, which may be the license key.
    bool parse_error(std::size_t charactersRead, const std::string&, const Json::exception& error) override {
        const std::size_t offset = _compact.offsetOf(charactersRead);
        if (offset >= _cut) {
            failOverlong();
        }
        if (error.id == kNumberOverflowId) {
            throw BadFile(pendingPath(), "the number is out of range");
        }
        failSyntax(_text, offset);
    }

private:
    struct Level {
        Json* container;
        /// In an object, the member that is being read, or was read last.
        std::string name;
        bool awaitsValue = false;
        /// In a list.
        std::size_t mostElements = std::numeric_limits<std::size_t>::max();
    };

    Json& place(Json value) {
        if (++_values > _limits.values) {
            throw BadFile(pendingPath(), "more than " + std::to_string(_limits.values) + " values in the file");
        }
        if (_levels.empty()) {
            return _document = std::move(value);
        }
        Level& level = _levels.back();
        if (level.container->is_array()) {
            if (level.container->size() == level.mostElements) {
                throw BadFile(containerPath(), "more than " + std::to_string(level.mostElements) + " elements");
            }
            return level.container->emplace_back(std::move(value));
        }
        level.awaitsValue = false;
        return (*level.container)[level.name] = std::move(value);
    }

    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    bool open(Json empty) {
        const bool isList = empty.is_array();
        Json& container = place(std::move(empty));
        if (_levels.size() == kMaxDepth) {
            throw BadFile(pathThrough(_levels.size()), "nested too deeply");
        }
        Level level{&container};
        if (isList) {
            level.mostElements = mostElementsHere();
        }
        _levels.push_back(std::move(level));
        return true;
    }

    bool close() {
        _levels.pop_back();
        return true;
    }

    /// Of a list that has just been placed.
    std::size_t mostElementsHere() const {
        std::string where;
        for (const Level& level : _levels) {
            if (level.container->is_array()) {
                where += "[]";
            } else {
                where += where.empty() ? level.name : '.' + level.name;
            }
        }
        const auto found = std::ranges::find(_limits.lists, where, &std::pair<std::string_view, std::size_t>::first);
        return found == _limits.lists.end() ? std::numeric_limits<std::size_t>::max() : found->second;
    }

    [[noreturn]] void failOverlong() const {
        const std::string most = std::to_string(_limits.tokenBytes) + " bytes";
        if (!_levels.empty() && _levels.back().container->is_object() && !_levels.back().awaitsValue) {
            throw BadFile(containerPath(), "a name longer than " + most);
        }
        throw BadFile(pendingPath(), "longer than " + most);
    }

    static std::string step(const std::string& to, const Level& level, std::size_t position) {
        return level.container->is_array() ? elementPath(to, position) : memberPath(to, printableName(level.name));
    }

    /// Through the outer `depth` levels, each to the value that it holds last.
    std::string pathThrough(std::size_t depth) const {
        std::string result;
        for (std::size_t i = 0; i < depth; ++i) {
            result = step(result, _levels[i], _levels[i].container->size() - 1);
        }
        return result;
    }

    /// Of the innermost list or object.
    std::string containerPath() const { return pathThrough(_levels.size() - 1); }

    /// Of the value that is being read, or whose name was just read.
    std::string pendingPath() const {
        if (_levels.empty()) {
            return {};
        }
        const Level& level = _levels.back();
        return step(containerPath(), level, level.container->size());
    }

    std::string_view _text;
    std::size_t _cut;
    const CompactText& _compact;
    const JsonLimits& _limits;
    Json& _document;
    std::vector<Level> _levels;
    std::size_t _values = 0;
};

} // namespace

Json parseStrictJson(std::string_view text, const JsonLimits& limits) {
    // The library would take a NUL for the end of the text and ignore what follows.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        failSyntax(text, nul);
    }
    // The library reads a whole token before it hands it over, so a long one is stopped before it starts.
    const std::size_t cut = overlongToken(text, limits.tokenBytes);
    CompactText compact(text.substr(0, cut));
    Json document;
    DocumentBuilder builder(text, cut, compact, limits, document);
    Json::sax_parse(compact.begin(), compact.end(), &builder);
    if (cut != std::string_view::npos) {
        // After a whole document.
        failSyntax(text, cut);
    }
    return document;
}

std::string printableName(std::string_view name) {
    std::string result(name.empty() ? "\"\"" : name.substr(0, kMaxPrintedName));
    const auto unprintable = [](unsigned char c) { return c < ' ' || c > '~'; };
    std::ranges::replace_if(result, unprintable, '?');
    return result;
}

} // namespace VKR::Simulation
