// How answers are shown: for people, or as JSON.
#pragma once

#include "CimTypes.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace VkrHost {

/// Results are kept as the printer's text for them, which is far smaller than their values, and shown only once the
/// request has succeeded.
using Texts = std::deque<std::string>;

struct Answer {
    CMPIrc status = CMPI_RC_OK;
    /// What went wrong, or the help that was asked for.
    std::optional<std::string> message;
    std::optional<Value> returned;
    std::optional<Texts> paths;
    std::optional<Texts> instances;
    Texts indications;
};

class Printer {
public:
    virtual ~Printer() = default;

    virtual std::string format(const ObjectPath& path) const = 0;
    virtual std::string format(const Instance& instance) const = 0;
    /// Throws OutputError when standard output takes no more.
    virtual void print(const Answer& answer) const = 0;
};

std::unique_ptr<Printer> makeTextPrinter();
std::unique_ptr<Printer> makeJsonPrinter();

} // namespace VkrHost
