/*
 * Runs commands through the object manager and prints their answers. Callbacks turn a request's
 * results into text as they arrive, while indications wait in a locked queue until the next
 * answer, the watch loop or finish() takes them. A watch blocks until a stop signal comes or the
 * reader of the output goes, and no further line is read after it. finish() has to be the last
 * call, since it destroys the manager that the commands use.
 */
#include "Session.h"

#include "ShellWords.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

namespace VkrHost {
namespace {

Answer failureOf(const CimError& error) {
    return {error.status(), error.what()};
}

/// False when a signal has come or the reader of standard output has gone.
bool awaitIndications(const IndicationQueue& indications, const Descriptor& stopSignals) {
    // Standard output asks for no event, because poll() reports errors and hang-ups anyway. That
    // is how a vanished reader is noticed while there is nothing to write.
    pollfd watched[] = {{stopSignals.get(), POLLIN}, {STDOUT_FILENO, 0}, {indications.descriptor(), POLLIN}};
    while (poll(watched, std::size(watched), -1) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "poll");
        }
    }
    return watched[0].revents == 0 && watched[1].revents == 0;
}

} // namespace

// The queue is declared before the manager and so outlives it, which the callback needs: it may
// push until the manager is gone.
Session::Session(const Registry& registry, const std::filesystem::path& plugInDirectory, const HostSettings& settings,
                 const Printer& printer)
    : _settings(settings), _printer(printer) {
    // A failure is reported where it happens, since a worker's up-call may meet it too.
    _manager.emplace(
        registry, plugInDirectory, [this](const Instance& indication) { _indications.push(indication); },
        [](const std::string& failure) { std::cerr << "vkr-host: " + failure + '\n'; });
}

CMPIrc Session::run(const Command& command) {
    try {
        if (const auto* request = std::get_if<Request>(&command)) {
            print(answer(*request));
        } else if (const auto* help = std::get_if<Help>(&command)) {
            _printer.print({.message = help->text});
        } else {
            control(std::get<Control>(command));
        }
        return CMPI_RC_OK;
    } catch (const CimError& error) {
        // The partly filled answer went with the exception, so a failed request shows none of its
        // results. Indications that have arrived are still printed.
        print(failureOf(error));
        return error.status();
    }
}

void Session::runLines(std::istream& input, const IsAssociation& isAssociation) {
    // Testing _watched first leaves the lines after a watch unread.
    for (std::string line; !_watched && std::getline(input, line);) {
        try {
            // Blank lines and comments give no words and get no answer.
            if (const std::vector<std::string> words = splitWords(line); !words.empty()) {
                run(parseCommand(words, isAssociation));
            }
        } catch (const SyntaxError& error) {
            // A malformed line costs only itself: its error is the answer, and reading goes on.
            _printer.print(failureOf(error));
        }
    }
}

void Session::finish() {
    // Destroying the manager comes first, so that indications sent during the cleanup are in the
    // queue when it is emptied.
    _manager.reset();
    if (Texts indications = takeIndications(); !indications.empty()) {
        _printer.print({.indications = std::move(indications)});
    }
}

Answer Session::answer(const Request& request) {
    Answer answer;
    Results results;
    switch (request.operation) {
    case Operation::EnumerateInstances:
    case Operation::GetInstance:
    case Operation::Associators:
    case Operation::References:
        // The list is there before any result comes, so that a request that finds nothing shows an
        // empty list and not a missing one.
        answer.instances.emplace();
        results.onInstance = [&](const Instance& instance) { answer.instances->push_back(_printer.format(instance)); };
        break;
    case Operation::EnumerateInstanceNames:
    case Operation::AssociatorNames:
    case Operation::ReferenceNames:
        answer.paths.emplace();
        results.onPath = [&](const ObjectPath& path) { answer.paths->push_back(_printer.format(path)); };
        break;
    case Operation::InvokeMethod:
        results.onReturn = [&](const Value& value) { answer.returned = value; };
        break;
    case Operation::ModifyInstance:
        break;
    }
    // The callbacks hold references to the local answer, so they may be called only until this
    // returns.
    _manager->request(request, results);
    return answer;
}

void Session::control(Control command) {
    switch (command) {
    case Control::Subscribe:
        _manager->subscribe();
        break;
    case Control::Unsubscribe:
        _manager->unsubscribe();
        break;
    case Control::Work:
        _manager->work();
        break;
    case Control::Watch:
        // Skips the empty answer below, as a watch prints its indications itself.
        return watch();
    }
    print({});
}

void Session::watch() {
    // If this throws a CimError, _watched is still false and runLines() goes on to the next line.
    _manager->subscribe();

    // Before the timer threads exist, so that they inherit the mask and leave the signals to this thread.
    const Descriptor stopSignals = blockStopSignals();
    _watched = true;
    // Has to precede callFactories(), since the environment may change only while there is one
    // thread.
    _settings.allowTimers();
    _manager->callFactories();

    for (bool watching = true; watching;) {
        watching = awaitIndications(_indications, stopSignals);
        // Also runs in the last round, so that indications that came along with the signal are not
        // lost.
        for (std::string& indication : takeIndications()) {
            _printer.print({.indications = {std::move(indication)}});
        }
    }
}

void Session::print(Answer answer) {
    answer.indications = takeIndications();
    _printer.print(answer);
}

Texts Session::takeIndications() {
    Texts texts;
    for (const Instance& indication : _indications.takeAll()) {
        texts.push_back(_printer.format(indication));
    }
    return texts;
}

} // namespace VkrHost
