#include "CommandLine.h"

#include "CimError.h"
#include "CimNames.h"
#include "TypedValues.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace VkrHost {
namespace {

/// What may follow a verb.
enum Takes : unsigned {
    Class = 1U << 0U,
    Path = 1U << 1U,
    Method = 1U << 2U,
    Values = 1U << 3U,
    Properties = 1U << 4U,
    ReferenceFilters = 1U << 5U,
    AssociatorFilters = 1U << 6U,
};

struct Verb {
    std::string_view name;
    const char* description;
    std::variant<Operation, Control> action;
    unsigned takes = 0;
};

constexpr unsigned kAllFilters = ReferenceFilters | AssociatorFilters;

constexpr Verb kVerbs[] = {
    {"ei", "Enumerate the instances of a class", Operation::EnumerateInstances, Class | Properties},
    {"ein", "Enumerate their names", Operation::EnumerateInstanceNames, Class},
    {"gi", "Get one instance", Operation::GetInstance, Path | Properties},
    {"ai", "Get the instances associated with one", Operation::Associators, Path | kAllFilters | Properties},
    {"ain", "Get their names", Operation::AssociatorNames, Path | kAllFilters},
    {"ri", "Get the associations that refer to an instance", Operation::References,
     Path | ReferenceFilters | Properties},
    {"rin", "Get their names", Operation::ReferenceNames, Path | ReferenceFilters},
    {"cm", "Call a method", Operation::InvokeMethod, Path | Method | Values},
    {"mi", "Modify an instance", Operation::ModifyInstance, Path | Values | Properties},
    {"subscribe", "Activate a filter and enable indications on every provider", Control::Subscribe},
    {"unsubscribe", "Deactivate the filter and disable indications", Control::Unsubscribe},
    {"work", "Run each provider's worker once", Control::Work},
    {"watch", "Subscribe, run the workers on their timers and print indications until interrupted", Control::Watch},
};

constexpr const char* kDescription = "Loads the CIM providers, calls them as an object manager would, and prints what "
                                     "they return.\nWithout a command, it reads commands from standard input.";
constexpr const char* kFooter = "A path is [NAMESPACE:]Class[.Key=\"value\",...]; the namespace defaults to root/qnv.\n"
                                "A value is NAME:TYPE=VALUE, such as Duration:uint32=5.\n"
                                "COMMAND --help shows the arguments and options of a command.";

SyntaxError unknownCommand(const std::string& name) {
    return SyntaxError("unknown command '" + name + "'; --help lists the commands");
}

const Verb& verbNamed(const std::string& name) {
    const auto* found = std::ranges::find(kVerbs, name, &Verb::name);
    if (found == std::end(kVerbs)) {
        throw unknownCommand(name);
    }
    return *found;
}

CLI::Option* addText(CLI::App& app, const char* name, std::optional<std::string>& text, const char* description) {
    return app.add_option_function<std::string>(
        name, [&text](const std::string& value) { text = value; }, description);
}

CLI::Option* addName(CLI::App& app, const char* option, std::optional<std::string>& name, const char* description) {
    return addText(app, option, name, description)->type_name("NAME")->check([](const std::string& text) {
        return isIdentifier(text) ? "" : "'" + text + "' is not a name";
    });
}

/// Last word first, as CLI11 takes them, and without the words that it would misread.
std::vector<std::string> forCli11(const std::vector<std::string>& words) {
    std::vector<std::string> result;
    for (const std::string& word : words) {
        if (word == "++") {
            // It would end the command, unseen.
            throw SyntaxError("unexpected argument '++'");
        }
        if (word.starts_with("--") && word.find('=') == word.size() - 1) {
            // It would take the next word for the value that "--option=" leaves empty.
            result.push_back(word.substr(0, word.size() - 1));
            result.emplace_back();
        } else {
            result.push_back(word);
        }
    }
    std::ranges::reverse(result);
    return result;
}

std::vector<std::string> propertyNames(const std::string& list) {
    std::vector<std::string> names = splitList(list);
    if (const auto bad = std::ranges::find_if_not(names, isIdentifier); bad != names.end()) {
        throw SyntaxError("--properties: '" + *bad + "' is not a property name");
    }
    return names;
}

class Parser {
public:
    explicit Parser(const IsAssociation& isAssociation) : _isAssociation(isAssociation) {
        // What is left over is reported by parse(), in better words than CLI11 has.
        _app.require_subcommand(0, 1)->allow_extras()->footer(kFooter);
        _app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    }

    void addHostOptions(HostOptions& options) {
        const auto notEmpty = [](const std::string& text) { return text.empty() ? "the name is empty" : ""; };
        addText(_app, "--machine", options.machineFile, "The machine file, in place of the example server")
            ->type_name("FILE")
            ->check(notEmpty);
        addText(_app, "--state-dir", options.stateDirectory, "Where the providers keep their state")
            ->type_name("DIR")
            ->check(notEmpty);
        addText(_app, "--runtime-dir", options.runtimeDirectory,
                "Where the providers leave their statuses for the computer system")
            ->type_name("DIR")
            ->check(notEmpty);
        _app.add_flag("--json", options.json, "Answer each command with one line of JSON");
        _app.add_flag("--verbose", options.verbose, "Log every step of the providers");
    }

    void addVerb(const Verb& verb) {
        CLI::App& app =
            *_app.add_subcommand(std::string(verb.name), verb.description)->group("Commands")->fallthrough();
        const auto takes = [&verb](unsigned part) { return (verb.takes & part) != 0; };
        if (takes(Class | Path)) {
            app.add_option(takes(Class) ? "CLASS" : "PATH", _path, takes(Class) ? "A class" : "An object path")
                ->required();
        }
        if (takes(Method)) {
            app.add_option("METHOD", _request.method, "The method's name")->required();
        }
        if (takes(Values)) {
            app.add_option("VALUES", _values, "Each of them NAME:TYPE=VALUE")->required(!takes(Method));
        }
        if (takes(AssociatorFilters)) {
            addName(app, "--assoc-class", _request.filter.assocClass, "Only through associations of this class");
            addName(app, "--result-role", _request.filter.resultRole, "Only results that have this role");
        }
        if (takes(ReferenceFilters)) {
            addName(app, "--result-class", _request.filter.resultClass, "Only results of this class");
            addName(app, "--role", _request.filter.role, "Only where the instance has this role");
        }
        if (takes(Properties)) {
            addText(app, "--properties", _properties, "Only these properties; '' for none")->type_name("A,B");
        }
    }

    std::optional<Command> parse(const std::vector<std::string>& words) {
        try {
            _app.parse(forCli11(words));
        } catch (const CLI::CallForHelp&) {
            return Help{_app.help()};
        } catch (const CLI::ParseError& error) {
            throw SyntaxError(error.what());
        }

        // CLI11's own list of them lacks a command that follows "--".
        const std::vector<CLI::App*> chosen = _app.get_subcommands([](CLI::App* verb) { return verb->parsed(); });
        if (chosen.size() > 1) {
            throw SyntaxError("only one command can be given");
        }
        for (const std::string& word : _app.remaining(true)) {
            if (word == "--") {
                continue;
            }
            if (word.starts_with('-')) {
                throw SyntaxError("unknown option '" + word + "'");
            }
            throw chosen.empty() ? unknownCommand(word) : SyntaxError("unexpected argument '" + word + "'");
        }
        if (chosen.empty()) {
            return std::nullopt;
        }
        return commandOf(verbNamed(chosen.front()->get_name()));
    }

private:
    Command commandOf(const Verb& verb) {
        if (const auto* control = std::get_if<Control>(&verb.action)) {
            return *control;
        }
        _request.operation = std::get<Operation>(verb.action);
        _request.path = parsePath(_path, _isAssociation);
        if ((verb.takes & Class) != 0 && _request.path.keys.size() != 0) {
            throw SyntaxError(std::string(verb.name) + " takes a class, not a path with keys");
        }
        if (_properties) {
            _request.properties = propertyNames(*_properties);
        }
        for (const std::string& text : _values) {
            auto [name, value] = parseTypedValue(text, _isAssociation);
            if (_request.values.find(name)) {
                throw SyntaxError(name + " is given twice");
            }
            _request.values.set(name, std::move(value));
        }
        if (_request.operation == Operation::ModifyInstance) {
            // A client sends the whole named instance: its keys, then the properties that change.
            NamedValues sent;
            for (const NamedValue& key : _request.path.keys) {
                sent.set(key.name, key.value);
            }
            for (const NamedValue& value : _request.values) {
                sent.set(value.name, value.value);
            }
            _request.values = std::move(sent);
        }
        return std::move(_request);
    }

    const IsAssociation& _isAssociation;
    CLI::App _app{kDescription, "vkr-host"};
    Request _request;
    std::string _path;
    std::optional<std::string> _properties;
    std::vector<std::string> _values;
};

} // namespace

HostOptions parseArguments(const std::vector<std::string>& arguments, const IsAssociation& isAssociation) {
    HostOptions options;
    Parser parser(isAssociation);
    parser.addHostOptions(options);
    for (const Verb& verb : kVerbs) {
        parser.addVerb(verb);
    }
    options.command = parser.parse(arguments);
    return options;
}

Command parseCommand(const std::vector<std::string>& words, const IsAssociation& isAssociation) {
    if (words.front() == "--help" || words.front() == "-h") {
        return parseArguments({"--help"}, isAssociation).command.value();
    }
    Parser parser(isAssociation);
    parser.addVerb(verbNamed(words.front()));
    return parser.parse(words).value();
}

} // namespace VkrHost
