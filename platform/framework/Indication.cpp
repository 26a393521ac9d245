#include "Indication.h"

#include "Properties.h"
#include "VKRUtil.h"

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netinet/in.h>
#include <vector>

namespace VKR {
namespace {

std::atomic<std::uint64_t> lastId = 0;

/// The interface's IP address, or null when it has none that is of use to another machine.
const void* reachableAddress(const ifaddrs& interface) {
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_UP) == 0 || (interface.ifa_flags & IFF_LOOPBACK) != 0) {
        return nullptr;
    }
    if (interface.ifa_addr->sa_family == AF_INET) {
        return &reinterpret_cast<const sockaddr_in*>(interface.ifa_addr)->sin_addr;
    }
    if (interface.ifa_addr->sa_family == AF_INET6) {
        const in6_addr* address = &reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr;
        return IN6_IS_ADDR_LINKLOCAL(address) ? nullptr : address;
    }
    return nullptr;
}

/// None when the system does not tell: an alert goes out all the same.
std::vector<std::string> networkAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

    std::vector<std::string> addresses;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        std::array<char, INET6_ADDRSTRLEN> text{};
        const void* address = reachableAddress(*interface);
        if (address && inet_ntop(interface->ifa_addr->sa_family, address, text.data(), text.size())) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

} // namespace

CIMIndication::CIMIndication(const char* className, const std::string& nameSpace, int perceivedSeverity)
    : _id(++lastId), _instance(VKRUtil::makePath(nameSpace, className)) {
    const CmpiWrap::CmpiDateTime now = makeCurrentDateTime();
    // The class tells the plug-ins apart, and the time their runs.
    set("IndicationIdentifier", "QNV:" + std::string(className) + ':' + now.str() + ':' + std::to_string(_id));
    set("IndicationTime", now);
    set("PerceivedSeverity", asUint16(perceivedSeverity));
}

void CIMIndication::set(const char* name, CmpiData value) {
    _instance.addProperty(name, std::move(value));
}

CIMAlertIndication::CIMAlertIndication(const char* className, const std::string& nameSpace, int perceivedSeverity)
    : CIMIndication(className, nameSpace, perceivedSeverity) {
    set("SystemName", VKRUtil::getHostName());
}

void QNAlertIndication::setNetworkIPAddress() {
    set("NetworkAddresses", makeCmpiArray(networkAddresses()));
}

} // namespace VKR
