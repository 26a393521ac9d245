#include "CmpiThreadContext.h"

#include "CmpiStatus.h"
#include "Marshal.h"
#include "ThreadMarks.h"

#include <mutex>
#include <vector>

namespace CmpiWrap {
namespace {

/// The contexts that exist, and the one whose round each thread is in.
struct Rounds {
    std::mutex mutex;
    std::vector<CmpiThreadContext*> contexts;
    ThreadMarks<CmpiThreadContext> running;
};

Rounds& rounds() {
    static auto& theRounds = *new Rounds;
    return theRounds;
}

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
        const ThreadMarks<CmpiThreadContext>::Mark marked(rounds().running, *this);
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
    // This thread's round cannot end while it asks.
    const CmpiThreadContext* round = rounds().running.current();
    if (!round) {
        return;
    }
    const std::scoped_lock lock(rounds().mutex);
    if (round->_refused) {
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
