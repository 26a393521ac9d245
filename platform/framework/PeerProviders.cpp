#include "PeerProviders.h"

#include "CmpiMBService.h"
#include "VKRUtil.h"

#include <algorithm>
#include <utility>

namespace VKR {
namespace {

constexpr const char* kAutoStartClasses[] = {"VKR_AutoStartVorplexArray", "VKR_AutoStartBaseServer", "VKR_AutoStartMP"};
/// These only post their status, which needs no other plug-in.
constexpr const char* kPostingClasses[] = {"VKR_AutoStartVorplexArray", "VKR_AutoStartMP"};

} // namespace

PeerProviders::PeerProviders(Logger logger, const CmpiName& ownAutoStartClass) : _logger(std::move(logger)) {
    if (std::ranges::any_of(kPostingClasses, [&](const char* className) { return ownAutoStartClass == className; })) {
        return;
    }
    for (const char* className : kAutoStartClasses) {
        if (ownAutoStartClass != className) {
            _pending.push_back({className});
        }
    }
}

void PeerProviders::load(const CmpiContext& context) noexcept {
    std::vector<Pending> stillPending;
    for (Pending& peer : _pending) {
        try {
            CmpiWrap::CmpiMBService(VKRUtil::getBroker())
                .enumInstanceNames(context, makeCmpiObjectPath(kNameSpace, peer.className));
        } catch (...) {
            // A plug-in that is not installed fails every run: it is warned of once.
            constexpr const char* kFailed = "loading the provider of %s failed, and is tried again at the next run: %s";
            const std::string why = CmpiWrap::currentExceptionStatus().str();
            if (++peer.failures == kFailuresBeforeWarning) {
                _logger.warn(kFailed, peer.className, why.c_str());
            } else {
                _logger.info(kFailed, peer.className, why.c_str());
            }
            stillPending.push_back(peer);
        }
    }
    _pending = std::move(stillPending);
}

} // namespace VKR
