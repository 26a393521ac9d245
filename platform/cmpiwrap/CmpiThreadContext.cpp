#include "CmpiThreadContext.h"

#include "CmpiStatus.h"
#include "Marshal.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace CmpiWrap {
namespace {

std::atomic<bool> upCallsRefused = false;

/// The threads that are in a round. Not thread_local: a plug-in is loaded with dlopen, and LeakSanitizer cannot walk
/// the thread-local storage of such a library.
struct Rounds {
    std::mutex mutex;
    std::vector<std::thread::id> threads;
};

Rounds& rounds() {
    static auto& theRounds = *new Rounds;
    return theRounds;
}

bool inRound() {
    const std::scoped_lock lock(rounds().mutex);
    return std::ranges::find(rounds().threads, std::this_thread::get_id()) != rounds().threads.end();
}

/// Marks this thread as in a round while it lasts.
class RoundMark {
public:
    RoundMark() {
        const std::scoped_lock lock(rounds().mutex);
        rounds().threads.push_back(std::this_thread::get_id());
    }
    RoundMark(const RoundMark&) = delete;
    RoundMark& operator=(const RoundMark&) = delete;
    ~RoundMark() {
        const std::scoped_lock lock(rounds().mutex);
        std::erase(rounds().threads, std::this_thread::get_id());
    }
};

} // namespace

CmpiThreadContext::CmpiThreadContext(const CmpiBroker& broker, const CmpiContext& context)
    : _broker(broker.toCMPI()), _context(_broker->bft->prepareAttachThread(_broker, context.toCMPI())) {
    if (!_context) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "prepareAttachThread failed");
    }
}

CmpiThreadContext::~CmpiThreadContext() {
    // Detaching is the only way to give a prepared context back.
    if (_attached || _broker->bft->attachThread(_broker, _context).rc == CMPI_RC_OK) {
        _broker->bft->detachThread(_broker, _context);
    }
}

void CmpiThreadContext::runAttached(const std::function<void(const CmpiContext&)>& work) {
    attach();
    CMPIStatus ignored{CMPI_RC_OK, nullptr};
    const CMPIGcStat* mark = _broker->mft ? _broker->mft->mark(_broker, &ignored) : nullptr;
    try {
        const RoundMark marked;
        work(CmpiContext(_context));
    } catch (...) {
        endRound(mark);
        throw;
    }
    endRound(mark);
}

void CmpiThreadContext::refuseUpCalls() noexcept {
    upCallsRefused = true;
}

void CmpiThreadContext::allowUpCalls() noexcept {
    upCallsRefused = false;
}

void CmpiThreadContext::checkUpCall() {
    if (upCallsRefused && inRound()) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "the object manager is stopping");
    }
}

void CmpiThreadContext::attach() {
    if (!_attached) {
        Marshal::check(_broker->bft->attachThread(_broker, _context), "attachThread");
        _attached = true;
    }
}

void CmpiThreadContext::endRound(const CMPIGcStat* mark) noexcept {
    const CMPIContext* next = _broker->bft->prepareAttachThread(_broker, _context);
    if (mark) {
        _broker->mft->release(_broker, mark);
    }
    // Detaching destroys the context. Without a new one the thread stays attached, or it could never work again.
    if (next) {
        _broker->bft->detachThread(_broker, _context);
        _context = next;
        _attached = false;
    }
}

} // namespace CmpiWrap
