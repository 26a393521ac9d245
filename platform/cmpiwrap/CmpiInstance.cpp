#include "CmpiInstance.h"

#include "CmpiStatus.h"

namespace CmpiWrap {
namespace {

/// Enough for all but a few classes; growing would move every value.
constexpr std::size_t kUsualPropertyCount = 32;

} // namespace

CmpiInstance::CmpiInstance(CmpiObjectPath path) : _path(std::move(path)) {
    _properties.reserve(kUsualPropertyCount);
}

void CmpiInstance::addProperty(CmpiName name, CmpiData value) {
    _properties.set(std::move(name), std::move(value));
}

const CmpiData& CmpiInstance::getProperty(const CmpiName& name) const {
    const CmpiData* value = _properties.find(name);
    if (!value) {
        throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, "no property " + name.str());
    }
    return *value;
}

} // namespace CmpiWrap
