#include "CmpiThreadContext.h"

#include "CmpiStatus.h"
#include "Marshal.h"

namespace CmpiWrap {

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
        work(CmpiContext(_context));
    } catch (...) {
        endRound(mark);
        throw;
    }
    endRound(mark);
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
