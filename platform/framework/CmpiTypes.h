// The wrapper's value types under their short names, for all code in the namespace VKR.
#pragma once

#include "CmpiArgs.h"
#include "CmpiBroker.h"
#include "CmpiInstance.h"
#include "CmpiResult.h"
#include "CmpiStatus.h"

namespace VKR {

using CmpiWrap::CmpiArgs;
using CmpiWrap::CmpiArray;
using CmpiWrap::CmpiBroker;
using CmpiWrap::CmpiContext;
using CmpiWrap::CmpiData;
using CmpiWrap::CmpiInstance;
using CmpiWrap::CmpiInstanceResult;
using CmpiWrap::CmpiMethodResult;
using CmpiWrap::CmpiName;
using CmpiWrap::CmpiObjectPath;
using CmpiWrap::CmpiObjectPathResult;
using CmpiWrap::CmpiPropertyList;
using CmpiWrap::CmpiStatus;
using CmpiWrap::makeCmpiArray;
using CmpiWrap::makeCmpiDateTime;
using CmpiWrap::makeCmpiInstance;
using CmpiWrap::makeCmpiObjectPath;
using CmpiWrap::makeCurrentDateTime;
using CmpiWrap::makeStringArray;
using CmpiWrap::makeUint16Array;

} // namespace VKR
