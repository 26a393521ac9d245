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
            // A plug-in that is not installed fails every run: only the first failure is a warning.
            constexpr const char* kFailed = "loading the provider of %s failed, and is tried again at the next run: %s";
            const std::string why = CmpiWrap::currentExceptionStatus().str();
            if (_warned.insert(className).second) {
                _logger.warn(kFailed, className, why.c_str());
            } else {
                _logger.info(kFailed, className, why.c_str());
            }
            return false;
        }
    });
}

} // namespace VKR
