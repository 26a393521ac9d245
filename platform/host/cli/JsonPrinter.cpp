/*
 * Shows each answer as one JSON object on a line of its own. The format() methods make finished
 * JSON text of a path or an instance, and print() later joins such texts without quoting them
 * again. Parts that the answer does not have are left out, but the status is there for success and
 * failure alike.
 */
#include "Descriptors.h"
#include "PathText.h"
#include "Printer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace VkrHost {
namespace {

constexpr std::size_t kWriteSize = 1U << 16U;

/// What is not UTF-8 becomes U+FFFD.
std::string quote(const std::string& text) {
    // The library's default handler would throw at such a byte, and the whole answer would be
    // lost.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string toJson(const Value& value) {
    if (const auto* elements = std::get_if<Value::Array>(&value.data)) {
        std::string text;
        for (const Value& element : *elements) {
            text.append(text.empty() ? "" : ", ").append(toJson(element));
        }
        return '[' + text + ']';
    }
    const auto* real = std::get_if<double>(&value.data);
    // JSON has no notation for NaN or the infinities.
    if (value.isNull() || (real && !std::isfinite(*real))) {
        return "null";
    }
    // Only these types are put in quotes; numbers and booleans go out bare.
    const bool isText = value.type == CMPI_string || value.type == CMPI_dateTime || value.type == CMPI_ref;
    return isText ? quote(toText(value)) : toText(value);
}

/// Writes the line out as it grows, so that a long one is never in memory twice.
void appendList(std::string& line, const char* name, const Texts& items) {
    line.append(", ").append(quote(name)).append(": [");
    const char* separator = "";
    for (const std::string& item : items) {
        // The separator is kept apart from the line, which may be empty after a write although
        // items came before. The first item gets "" and the later ones ", ".
        line.append(std::exchange(separator, ", ")).append(item);
        // With two items of 40,000 bytes, the first stays in memory, and the second takes the line
        // past 65,536, so both are written together.
        if (line.size() >= kWriteSize) {
            writeOutput(line);
            line.clear();
        }
    }
    line += ']';
}

class JsonPrinter final : public Printer {
public:
    std::string format(const ObjectPath& path) const override { return quote(toText(path)); }

    std::string format(const Instance& instance) const override {
        std::string text = R"({"path": )" + format(instance.path) + R"(, "properties": {)";
        const char* separator = "";
        for (const auto& [name, value] : instance.properties) {
            text.append(std::exchange(separator, ", ")).append(quote(name));
            text.append(R"(: {"type": ")").append(typeName(value.type));
            text.append(R"(", "value": )").append(toJson(value)).append("}");
        }
        return text + "}}";
    }

    void print(const Answer& answer) const override {
        std::string line = R"({"status": )" + std::to_string(answer.status);
        if (answer.message) {
            line += R"(, "message": )" + quote(*answer.message);
        }
        if (answer.returned) {
            line += R"(, "return": )" + toJson(*answer.returned);
        }
        if (answer.paths) {
            appendList(line, "paths", *answer.paths);
        }
        if (answer.instances) {
            appendList(line, "instances", *answer.instances);
        }
        // An empty list of indications is left out, whereas empty paths or instances appear as [],
        // which tells "none found" from "not asked for".
        if (!answer.indications.empty()) {
            appendList(line, "indications", answer.indications);
        }
        // By now the line may be just the tail of the object, if appendList() has written the
        // start.
        writeOutput(line + "}\n");
    }
};

} // namespace

std::unique_ptr<Printer> makeJsonPrinter() {
    return std::make_unique<JsonPrinter>();
}

} // namespace VkrHost
