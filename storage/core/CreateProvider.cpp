// What the entry code builds for the storage plug-in.
#include "ProviderChain.h"
#include "VKRVorplexArrayProvider.h"
#include "VKR_AutoStartVorplexArray.h"

namespace VKR {

std::unique_ptr<Provider> createProvider(const CmpiBroker& broker, const std::string& name) {
    return ProviderChain<VKRVorplexArrayProvider, VKR_AutoStartVorplexArray>::createProvider(broker, name);
}

} // namespace VKR
