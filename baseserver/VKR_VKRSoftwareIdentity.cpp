#include "VKR_VKRSoftwareIdentity.h"

namespace VKR {
namespace {

constexpr const char* kPackageName = "qn-vkr-limited";

} // namespace

CmpiObjectPath VKR_VKRSoftwareIdentity::getPath() const {
    return makePath({{"InstanceID", std::string("QNV:") + kClassName + "-1"}});
}

CmpiInstance VKR_VKRSoftwareIdentity::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("Name", kPackageName);
    instance.addProperty("ElementName", kPackageName);
    instance.addProperty("Caption", "QN Halvard Management Limited WBEM Providers");
    instance.addProperty("Description",
                         "QN Halvard Management Limited WBEM Providers provides only a subset of the full provider "
                         "capability from QN Halvard Management WBEM Providers for use on systems that are not managed "
                         "using the full QN Halvard Management WBEM Providers.");
    addVersionProperties(instance, kProvidersVersion);
    if (std::uint16_t revision = 0; VKRUtil::stringVersionToRevision(kProvidersVersion, revision)) {
        instance.addProperty("RevisionNumber", revision);
    }
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", "Quarnell Company");
    instance.addProperty("Classifications", makeCmpiArray({Classification::Instrumentation}));
    instance.addProperty("Status", "OK");
    addStatusProperties(instance, operationalStatus::OK, "VKR is installed properly");
    instance.addProperty("TargetOSTypes", makeCmpiArray({osType()}));
    instance.addProperty("IdentityInfoValue",
                         makeStringArray({std::string("QNV:") + kPackageName, "System Management"}));
    instance.addProperty("IdentityInfoType", makeStringArray({"CIM:SoftwareFamily", "QNV:SoftwareCategory"}));
    return instance;
}

} // namespace VKR
