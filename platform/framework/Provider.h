// A provider with all four CMPI interfaces: each link of a plug-in's chain is one.
#pragma once

#include "CmpiProvider.h"
#include "CmpiTypes.h"
#include "Logger.h"

#include <memory>

namespace VKR {

using CmpiWrap::CmpiAssociationFilter;
using CmpiWrap::CmpiIndicationFilter;

/// The method that runs a provider's worker once.
inline constexpr const char* kPerformWork = "PerformWork";

class Provider : public CmpiWrap::CmpiInstanceProvider,
                 public CmpiWrap::CmpiAssociationProvider,
                 public CmpiWrap::CmpiIndicationProvider,
                 public CmpiWrap::CmpiMethodProvider {};

/// Makes the next link of a chain.
using ProviderFactory = std::unique_ptr<Provider> (*)(const CmpiBroker& broker, const Logger& logger);

} // namespace VKR
