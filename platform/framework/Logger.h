// Log lines with a source name, written to syslog or standard error as the settings say.
#pragma once

#include <string>
#include <string_view>

/// A value: copy it and extend the copy's source. Logging is thread-safe and never throws.
class Logger {
public:
    Logger() = default;
    explicit Logger(std::string source);

    void appendLogSource(std::string_view text);
    /// A copy whose source is extended by ":" and the name.
    Logger child(std::string_view name) const;
    const std::string& source() const { return _source; }

    /// For callers whose arguments are costly to make; a line below the level is never formatted anyway.
    static bool infoEnabled() noexcept;

    [[gnu::format(printf, 2, 3)]] void info(const char* format, ...) const noexcept;
    [[gnu::format(printf, 2, 3)]] void warn(const char* format, ...) const noexcept;
    [[gnu::format(printf, 2, 3)]] void error(const char* format, ...) const noexcept;

private:
    std::string _source;
};
