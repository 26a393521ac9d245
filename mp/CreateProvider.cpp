// What the entry code builds for the management-processor plug-in.
#include "ProviderChain.h"
#include "VKRMPLiteProvider.h"
#include "VKR_AutoStartMP.h"

namespace VKR {

std::unique_ptr<Provider> createProvider(const CmpiBroker& broker, const std::string& name) {
    return ProviderChain<VKRMPLiteProvider, VKR_AutoStartMP>::createProvider(broker, name);
}

} // namespace VKR
