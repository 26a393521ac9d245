// Logs the readings in which a record differs from its last one.
#pragma once

#include "ChangeMask.h"
#include "Logger.h"
#include "Properties.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace VKR {

/// Each line reads "<subject> <reading> Change Old: <value>, New: <value>".
template <class Record, class Change>
class ChangeLog {
public:
    ChangeLog(const Logger& logger, std::string subject, const Record& last, const Record& current,
              ChangeMask<Change> mask)
        : _logger(logger), _subject(std::move(subject)), _last(last), _current(current), _mask(mask) {}

    /// Logs the reading when the mask has its bit, and returns whether it has.
    template <class Getter>
    bool note(Change bit, const char* reading, Getter getter) const {
        return noteAs(bit, reading, [&](const Record& record) { return toText(read(record, getter)); });
    }

    /// The same for a reading whose values have names: "Failed (3)".
    template <class Getter, class Value>
    bool note(Change bit, const char* reading, Getter getter, const char* (*nameOf)(Value)) const {
        return noteAs(bit, reading, [&](const Record& record) {
            const Value value = read(record, getter);
            return std::string(nameOf(value)) + " (" + toText(value) + ')';
        });
    }

private:
    template <class Describe>
    bool noteAs(Change bit, const char* reading, Describe describe) const {
        if (_mask.has(bit) && Logger::infoEnabled()) {
            _logger.info("%s %s Change Old: %s, New: %s", _subject.c_str(), reading, describe(_last).c_str(),
                         describe(_current).c_str());
        }
        return _mask.has(bit);
    }

    template <class Getter>
    static auto read(const Record& record, Getter getter) {
        if constexpr (std::is_invocable_v<Getter, const Record&>) {
            return std::invoke(getter, record);
        } else {
            return readOr(record, getter);
        }
    }

    template <class Value>
    static std::string toText(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            return std::to_string(asInt(value));
        } else if constexpr (std::is_integral_v<Value>) {
            return std::to_string(value);
        } else {
            return value;
        }
    }

    const Logger& _logger;
    std::string _subject;
    const Record& _last;
    const Record& _current;
    ChangeMask<Change> _mask;
};

} // namespace VKR
