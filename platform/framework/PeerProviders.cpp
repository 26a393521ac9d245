#include "PeerProviders.h"

#include "CmpiMBService.h"
#include "VKRUtil.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace VKR {
namespace {

constexpr const char* kAutoStartClasses[] = {"VKR_AutoStartVorplexArray", "VKR_AutoStartBaseServer", "VKR_AutoStartMP"};

} // namespace

PeerProviders::PeerProviders(Logger logger, const CmpiName& ownAutoStartClass) : _logger(std::move(logger)) {
    std::ranges::copy_if(kAutoStartClasses, std::back_inserter(_pending),
                         [&](const char* className) { return ownAutoStartClass != className; });
}

void PeerProviders::load(const CmpiContext& context) noexcept {
    std::erase_if(_pending, [&](const char* className) {
        try {
            CmpiWrap::CmpiMBService(VKRUtil::getBroker())
                .enumInstanceNames(context, makeCmpiObjectPath(kNameSpace, className));
            return true;
        } catch (...) {
            _logger.warn("loading the provider of %s failed, and is tried again at the next run: %s", className,
                         CmpiWrap::currentExceptionStatus().str().c_str());
            return false;
        }
    });
}

} // namespace VKR
