#include "StrictJson.h"

#include "Machine.h"

#include <algorithm>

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

class DocumentBuilder final : public Json::json_sax_t {
public:
    DocumentBuilder(std::string_view text, Json& document) : _text(text), _document(document) {}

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
        if (level.container->contains(name)) {
            throw BadFile(path(), "given twice");
        }
        return true;
    }

    // The library's own message quotes the last token, which may be the license key.
    bool parse_error(std::size_t charactersRead, const std::string&, const Json::exception& error) override {
        if (error.id == kNumberOverflowId) {
            place(nullptr);
            throw BadFile(path(), "the number is out of range");
        }
        failSyntax(_text, charactersRead - 1);
    }

private:
    struct Level {
        Json* container;
        /// In an object, the member that is being read.
        std::string name;
    };

    Json& place(Json value) {
        if (_levels.empty()) {
            return _document = std::move(value);
        }
        const Level& level = _levels.back();
        if (level.container->is_array()) {
            return level.container->emplace_back(std::move(value));
        }
        return (*level.container)[level.name] = std::move(value);
    }

    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    bool open(Json empty) {
        Json& container = place(std::move(empty));
        if (_levels.size() == kMaxDepth) {
            throw BadFile(path(), "nested too deeply");
        }
        _levels.push_back({&container});
        return true;
    }

    bool close() {
        _levels.pop_back();
        return true;
    }

    /// Of the value that was placed last, or whose name was just read.
    std::string path() const {
        std::string result;
        for (const Level& level : _levels) {
            result = level.container->is_array() ? elementPath(result, level.container->size() - 1)
                                                 : memberPath(result, printableName(level.name));
        }
        return result;
    }

    std::string_view _text;
    Json& _document;
    std::vector<Level> _levels;
};

} // namespace

Json parseStrictJson(std::string_view text) {
    // The library would take a NUL for the end of the text and ignore what follows.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        failSyntax(text, nul);
    }
    Json document;
    DocumentBuilder builder(text, document);
    Json::sax_parse(text, &builder);
    return document;
}

std::string printableName(std::string_view name) {
    std::string result(name.empty() ? "\"\"" : name.substr(0, kMaxPrintedName));
    const auto unprintable = [](unsigned char c) { return c < ' ' || c > '~'; };
    std::ranges::replace_if(result, unprintable, '?');
    return result;
}

} // namespace VKR::Simulation
