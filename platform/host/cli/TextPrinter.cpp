/*
 * Shows answers for people, with results on standard output and failures on standard error. The
 * format() methods give texts that bring their own line ends: a path is one line, and an instance
 * is its path, a line for each property in aligned columns, and a blank line. print() can
 * therefore write them one after another as they are.
 */
#include "Descriptors.h"
#include "PathText.h"
#include "Printer.h"

#include <algorithm>
#include <iostream>

namespace VkrHost {
namespace {

// A status that is not listed here is shown by its number alone.
constexpr std::pair<CMPIrc, const char*> kStatusNames[] = {
    {CMPI_RC_ERR_FAILED, "failed"},
    {CMPI_RC_ERR_INVALID_PARAMETER, "invalid parameter"},
    {CMPI_RC_ERR_INVALID_CLASS, "invalid class"},
    {CMPI_RC_ERR_NOT_FOUND, "not found"},
    {CMPI_RC_ERR_NOT_SUPPORTED, "not supported"},
    {CMPI_RC_ERR_NO_SUCH_PROPERTY, "no such property"},
    {CMPI_RC_ERR_TYPE_MISMATCH, "type mismatch"},
    {CMPI_RC_ERR_METHOD_NOT_FOUND, "method not found"},
    {CMPI_RC_ERROR_SYSTEM, "system error"},
};

std::string describeFailure(const Answer& answer) {
    std::string text = "status " + std::to_string(answer.status);
    for (const auto& [status, name] : kStatusNames) {
        if (status == answer.status) {
            text.append(" (").append(name).append(")");
        }
    }
    // A missing message and an empty one are treated alike, so that no colon is left dangling.
    return answer.message.value_or("").empty() ? text : text + ": " + *answer.message;
}

/// Control characters are spelled out: they would break the columns, or command the terminal.
std::string quote(const std::string& text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters, so UTF-8 text would be spelled out.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == '\x7f') {
            // A newline is byte 10: 10 / 16 is 0 and 10 % 16 is 10, which gives \x0a.
            quoted += {'\\', 'x', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string show(const Value& value) {
    if (const auto* elements = std::get_if<Value::Array>(&value.data)) {
        std::string text;
        for (const Value& element : *elements) {
            text.append(text.empty() ? "" : ", ").append(show(element));
        }
        return '[' + text + ']';
    }
    if (value.isNull()) {
        return "null";
    }
    // The quotes tell the string "null" from a null value, which is shown bare.
    return value.type == CMPI_string ? quote(toText(value)) : toText(value);
}

std::string column(std::string text, std::size_t width) {
    // resize() would also cut a longer text, so the width must be at least the text's length.
    // format() passes the greatest length in the column.
    text.resize(width, ' ');
    return "  " + text;
}

void printAll(const Texts& texts) {
    std::ranges::for_each(texts, writeOutput);
}

class TextPrinter final : public Printer {
public:
    std::string format(const ObjectPath& path) const override { return toText(path) + '\n'; }

    std::string format(const Instance& instance) const override {
        // The widths need a pass of their own, because the first line can be padded only once the
        // longest name is known. Beside Status, the name Id gets four blanks.
        std::size_t nameWidth = 0;
        std::size_t typeWidth = 0;
        for (const auto& [name, value] : instance.properties) {
            nameWidth = std::max(nameWidth, name.size());
            typeWidth = std::max(typeWidth, typeName(value.type).size());
        }
        std::string text = format(instance.path);
        for (const auto& [name, value] : instance.properties) {
            text += column(name, nameWidth) + column(typeName(value.type), typeWidth) + "  " + show(value) + '\n';
        }
        return text + '\n';
    }

    void print(const Answer& answer) const override {
        // Keeps failures out of the results when standard output goes to a file or a pipe. A
        // message with a good status is help that was asked for and belongs to the output.
        if (answer.status != CMPI_RC_OK) {
            std::cerr << "vkr-host: " + describeFailure(answer) + '\n';
        } else if (answer.message) {
            writeOutput(*answer.message);
        }
        if (answer.returned) {
            writeOutput("return " + show(*answer.returned) + '\n');
        }
        if (answer.paths) {
            printAll(*answer.paths);
        }
        if (answer.instances) {
            printAll(*answer.instances);
        }
        for (const std::string& indication : answer.indications) {
            // The word goes before the path only; the property lines follow in the same text.
            writeOutput("indication " + indication);
        }
    }
};

} // namespace

std::unique_ptr<Printer> makeTextPrinter() {
    return std::make_unique<TextPrinter>();
}

} // namespace VkrHost
