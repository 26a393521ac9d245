// What the entry code builds for the base-server plug-in.
#include "ProviderChain.h"
#include "VKRBaseServerProvider.h"
#include "VKR_AutoStartBaseServer.h"

namespace VKR {

std::unique_ptr<Provider> createProvider(const CmpiBroker& broker, const std::string& name) {
    return ProviderChain<VKRBaseServerProvider, VKR_AutoStartBaseServer>::createProvider(broker, name);
}

} // namespace VKR
