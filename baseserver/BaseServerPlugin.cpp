// What the entry code needs of the base-server plug-in: its auto-start instance and its provider chain.
#include "ProviderChain.h"
#include "VKRBaseServerProvider.h"

namespace VKR {
namespace {

class VKR_AutoStartBaseServer final : public AutoStart {
public:
    static constexpr AutoStartSettings kSettings{
        .className = "VKR_AutoStartBaseServer", .providerName = "VKRBaseServer", .stagger = 0};

    VKR_AutoStartBaseServer(const Logger& logger, const std::string& nameSpace)
        : AutoStart(logger, nameSpace, kSettings) {}
};

} // namespace

std::unique_ptr<Provider> createProvider(const CmpiBroker& broker, const std::string& name) {
    return ProviderChain<VKRBaseServerProvider, VKR_AutoStartBaseServer>::createProvider(broker, name);
}

} // namespace VKR
