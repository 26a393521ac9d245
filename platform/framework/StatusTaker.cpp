#include "StatusTaker.h"

#include "StatusBoard.h"
#include "VKRUtil.h"

#include <system_error>

namespace VKR {
namespace {

class IgnoredMethodResult final : public CmpiMethodResult {
public:
    void returnData(std::uint32_t) override {}
};

} // namespace

void StatusTaker::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                CmpiInstanceResult& result) {
    if (classPath.getClassName() == kComputerSystemClassName) {
        takePosted(context);
    }
    ProviderDecorator::enumInstances(context, classPath, result);
}

void StatusTaker::getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) {
    if (path.getClassName() == kComputerSystemClassName) {
        takePosted(context);
    }
    ProviderDecorator::getInstance(context, path, result);
}

void StatusTaker::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                               const CmpiArgs& args, CmpiMethodResult& result) {
    if (method == kPerformWork) {
        takePosted(context);
    }
    ProviderDecorator::invokeMethod(context, path, method, args, result);
}

void StatusTaker::takePosted(const CmpiContext& context) {
    const std::scoped_lock lock(_mutex);
    std::vector<StatusBoard::Posted> board;
    try {
        board = StatusBoard::read([this](const std::string& entry, const std::string& why) {
            if (const auto [known, added] = _refused.try_emplace(entry, why); added || known->second != why) {
                known->second = why;
                logger().warn("The status board's entry %s is not taken: %s", entry.c_str(), why.c_str());
            }
        });
        _lastFailure.clear();
    } catch (const std::system_error& failure) {
        if (failure.what() != _lastFailure) {
            _lastFailure = failure.what();
            logger().error("The posted statuses cannot be read: %s", failure.what());
        }
        return;
    }
    for (const auto& [className, status] : board) {
        const auto taken = _taken.find(className);
        if (taken != _taken.end() && taken->second == status) {
            continue;
        }
        CmpiArgs args;
        args.addArg("ClassName", className);
        args.addArg("Status", status);
        IgnoredMethodResult ignored;
        // Taken even when refused: the provider has said why, and would say it again at every request.
        _taken.insert_or_assign(className, status);
        try {
            ProviderDecorator::invokeMethod(context, VKRUtil::getComputerSystemPath(), "PostStatus", args, ignored);
        } catch (const CmpiStatus&) {
        }
    }
}

} // namespace VKR
