#include "StatusReport.h"

#include "Properties.h"

namespace VKR {
namespace {

enum class ExtentStatus : std::uint16_t { None = 2, Rebuild = 11 };

} // namespace

void addStatusReport(CmpiInstance& instance, const StatusReport& report) {
    std::vector<std::uint16_t> codes{asUint16(report.status)};
    std::vector<std::string> texts{report.text};
    if (report.detail) {
        codes.push_back(report.detail->code);
        texts.push_back(report.detail->text);
    }
    instance.addProperty("HealthState", report.health);
    instance.addProperty("OperationalStatus", makeCmpiArray(codes));
    instance.addProperty("StatusDescriptions", makeCmpiArray(texts));
}

void addExtentStatus(CmpiInstance& instance, bool rebuilding) {
    instance.addProperty("ExtentStatus", makeCmpiArray({rebuilding ? ExtentStatus::Rebuild : ExtentStatus::None}));
}

} // namespace VKR
