// What the base server's tests share: its paths, and ways to call it without the other providers joining in.
#pragma once

#include "HostDriver.h"

namespace VkrTest {

inline std::string firmwarePath(int index) {
    return makePath("VKR_SystemFirmware", {{"InstanceID", "QNV:VKR_SystemFirmware:" + std::to_string(index)}});
}

/// Whatever the status.
inline Reply callSystem(Host& host, const std::string& method, Words arguments) {
    arguments.insert(arguments.begin(), {"cm", kSystem, method});
    return host.send(arguments);
}

inline void postStatus(Host& host, const std::string& className, int status) {
    const Words arguments{"ClassName:string=" + className, "Status:uint16=" + std::to_string(status)};
    EXPECT_EQ(host.cm(kSystem, "PostStatus", arguments), 0);
}

/// One run of the base server's worker alone; gives what it delivered.
inline Instances performWork(Host& host) {
    const Reply reply = host.ok({"cm", "VKR_AutoStartBaseServer", "PerformWork"});
    EXPECT_EQ(reply.returned, 0);
    return reply.indications;
}

} // namespace VkrTest
