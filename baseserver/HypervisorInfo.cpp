#include "HypervisorInfo.h"

#include "CmpiMBService.h"
#include "VKRUtil.h"

namespace VKR {
namespace {

/// Marks the image that the host would fall back to, which is listed beside the running one.
constexpr const char* kAlternateImage = "Alt Boot Bank";

HypervisorInfo findRunningImage(const Logger& logger, const std::vector<CmpiInstance>& images) {
    for (const CmpiInstance& image : images) {
        const std::string caption = image.getProperty("ElementName").str();
        if (caption.find(kAlternateImage) != std::string::npos) {
            continue;
        }
        const CmpiData* started = image.getProperties().find("LastStartTime");
        const std::string lastStartTime = started ? started->str() : "";
        logger.info("VMware Caption: %s, Last Boot Up Time: %s", caption.c_str(), lastStartTime.c_str());
        return {caption, lastStartTime};
    }
    return {};
}

} // namespace

std::optional<std::time_t> HypervisorInfo::lastBootUpTime() const {
    try {
        const CmpiWrap::CmpiDateTime time = makeCmpiDateTime(lastStartTime);
        return time.isInterval() ? std::nullopt : std::optional(time.getTimeT());
    } catch (const CmpiStatus&) {
        return std::nullopt;
    }
}

HypervisorInfo readHypervisorIdentity(const Logger& logger, const CmpiContext& context) {
    try {
        const CmpiWrap::CmpiMBService service(VKRUtil::getBroker());
        const CmpiObjectPath classPath = makeCmpiObjectPath("root/cimv2", "VMware_HypervisorSoftwareIdentity");
        return findRunningImage(logger, service.enumInstances(context, classPath));
    } catch (...) {
        return {};
    }
}

} // namespace VKR
