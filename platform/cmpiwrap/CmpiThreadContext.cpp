#include "CmpiThreadContext.h"

#include "CmpiStatus.h"
#include "Marshal.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace CmpiWrap {
namespace {

/// The contexts that exist, and the one whose round each thread is in. Not thread_local: a plug-in is loaded with
/// dlopen, and LeakSanitizer cannot walk the thread-local storage of such a library.
struct Rounds {
    std::mutex mutex;
    std::vector<CmpiThreadContext*> contexts;
    std::map<std::thread::id, const CmpiThreadContext*> running;
};

Rounds& rounds() {
    static auto& theRounds = *new Rounds;
    return theRounds;
}

/// Marks this thread as in a round of that context while it lasts.
class RoundMark {
public:
    explicit RoundMark(const CmpiThreadContext& context) {
        const std::scoped_lock lock(rounds().mutex);
        rounds().running.insert_or_assign(std::this_thread::get_id(), &context);
    }
    RoundMark(const RoundMark&) = delete;
    RoundMark& operator=(const RoundMark&) = delete;
    ~RoundMark() {
        const std::scoped_lock lock(rounds().mutex);
        rounds().running.erase(std::this_thread::get_id());
    }
};

} // namespace

CmpiThreadContext::CmpiThreadContext(const CmpiBroker& broker, const CmpiContext& context)
    : _broker(broker.toCMPI()), _context(_broker->bft->prepareAttachThread(_broker, context.toCMPI())) {
    if (!_context) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "prepareAttachThread failed");
    }
    const std::scoped_lock lock(rounds().mutex);
    rounds().contexts.push_back(this);
}

CmpiThreadContext::~CmpiThreadContext() {
    {
        const std::scoped_lock lock(rounds().mutex);
        std::erase(rounds().contexts, this);
    }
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
        const RoundMark marked(*this);
        work(CmpiContext(_context));
    } catch (...) {
        endRound(mark);
        throw;
    }
    endRound(mark);
}

void CmpiThreadContext::refuseUpCalls() noexcept {
    const std::scoped_lock lock(rounds().mutex);
    for (CmpiThreadContext* context : rounds().contexts) {
        context->_refused = true;
    }
}

void CmpiThreadContext::checkUpCall() {
    const std::scoped_lock lock(rounds().mutex);
    const auto found = rounds().running.find(std::this_thread::get_id());
    if (found != rounds().running.end() && found->second->_refused) {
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
