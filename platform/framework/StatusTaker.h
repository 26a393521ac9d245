// The base server's link of its provider chain: hands what the status board holds to the provider's "PostStatus",
// before each request that shows the computer system and each run of the worker.
#pragma once

#include "ProviderDecorator.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace VKR {

class StatusTaker final : public ProviderDecorator {
public:
    StatusTaker(const CmpiBroker& broker, const Logger& logger, ProviderFactory makeNext)
        : ProviderDecorator(broker, logger, makeNext) {}

    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& args, CmpiMethodResult& result) override;

private:
    /// Each problem with the board is logged once, until it changes, as the board is read at every request.
    void takePosted(const CmpiContext& context);

    std::mutex _mutex;
    /// What went to "PostStatus", so that a status is handed over once.
    std::map<std::string, std::uint16_t> _taken;
    std::map<std::string, std::string> _refused;
    std::string _lastFailure;
};

} // namespace VKR
