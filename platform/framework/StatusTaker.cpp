/*
 * Hands on only what changed: each call reads the board, compares it with what earlier calls gave,
 * and passes new or different statuses to the callback.
 */
#include "StatusTaker.h"

#include "StatusBoard.h"

#include <system_error>
#include <vector>

namespace VKR {

bool StatusTaker::isTakenBy(const CmpiName& autoStartClass) {
    return autoStartClass == "VKR_AutoStartBaseServer";
}

void StatusTaker::take(const std::function<void(const CmpiArgs&)>& postStatus) {
    // Held during postStatus too, so the callback must not call take() on this object: the mutex
    // is not recursive.
    const std::scoped_lock lock(_mutex);
    std::vector<StatusBoard::Posted> board;
    try {
        board = StatusBoard::read([this](const std::string& entry, const std::string& why) {
            if (const auto [known, added] = _refused.try_emplace(entry, why); added || known->second != why) {
                known->second = why;
                _logger.warn("The status board's entry %s is not taken: %s", entry.c_str(), why.c_str());
            }
        });
        _lastFailure.clear();
    } catch (const std::system_error& failure) {
        if (failure.what() != _lastFailure) {
            _lastFailure = failure.what();
            _logger.error("The posted statuses cannot be read: %s", failure.what());
        }
        return;
    }
    for (const auto& [className, status] : board) {
        // After a 5, another 5 is skipped and a 7 is given, even if the class was off the board in
        // between.
        const auto taken = _taken.find(className);
        if (taken != _taken.end() && taken->second == status) {
            continue;
        }
        // Taken even when refused: the provider has said why, and would say it again at every request.
        _taken.insert_or_assign(className, status);
        CmpiArgs args;
        args.addArg("ClassName", className);
        args.addArg("Status", status);
        // Another exception than CmpiStatus ends the loop, and the classes after it wait for the
        // next call.
        try {
            postStatus(args);
        } catch (const CmpiStatus&) {
        }
    }
}

} // namespace VKR
