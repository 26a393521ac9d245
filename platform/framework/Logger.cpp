#include "Logger.h"

#include "Settings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <syslog.h>
#include <utility>

namespace {

using VKR::LogLevel;

struct Severity {
    LogLevel level;
    const char* name;
    int syslogPriority;
};

constexpr Severity kInfo{LogLevel::Info, "info", LOG_INFO};
constexpr Severity kWarn{LogLevel::Warn, "warn", LOG_WARNING};
constexpr Severity kError{LogLevel::Error, "error", LOG_ERR};

bool enabled(const Severity& severity) {
    static const LogLevel threshold = VKR::Settings::logLevel();
    return severity.level >= threshold;
}

/// Texts from clients and hardware end up in messages, and must not be able to forge a line.
void keepOnOneLine(std::span<char> message) {
    if (!message.empty() && message.back() == '\n') {
        message.back() = '\0';
        message = message.first(message.size() - 1);
    }
    const auto isControl = [](unsigned char c) { return c < ' '; };
    std::ranges::replace_if(message, isControl, ' ');
}

[[gnu::format(printf, 3, 0)]] void write(const Severity& severity, const std::string& source, const char* format,
                                         std::va_list arguments) {
    if (!enabled(severity)) {
        return;
    }
    char* text = nullptr;
    const int length = vasprintf(&text, format, arguments);
    if (length < 0) {
        return;
    }
    const std::unique_ptr<char, void (*)(void*)> owner(text, std::free);
    keepOnOneLine({text, static_cast<std::size_t>(length)});

    static const VKR::LogTarget target = VKR::Settings::logTarget();
    if (target == VKR::LogTarget::Stderr) {
        std::fprintf(stderr, "%s: %s: %s\n", severity.name, source.c_str(), text);
    } else {
        // No openlog: the process, and so the log's identity, is the object manager's.
        syslog(LOG_DAEMON | severity.syslogPriority, "%s: %s", source.c_str(), text);
    }
}

} // namespace

Logger::Logger(std::string source) : _source(std::move(source)) {}

void Logger::appendLogSource(std::string_view text) {
    _source += text;
}

Logger Logger::child(std::string_view name) const {
    Logger copy = *this;
    copy.appendLogSource(":");
    copy.appendLogSource(name);
    return copy;
}

bool Logger::infoEnabled() noexcept {
    return enabled(kInfo);
}

void Logger::info(const char* format, ...) const noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    write(kInfo, _source, format, arguments);
    va_end(arguments);
}

void Logger::warn(const char* format, ...) const noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    write(kWarn, _source, format, arguments);
    va_end(arguments);
}

void Logger::error(const char* format, ...) const noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    write(kError, _source, format, arguments);
    va_end(arguments);
}
