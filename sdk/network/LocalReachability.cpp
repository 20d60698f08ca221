/*
 * Answers from the first source that has something to say: the forced value, the environment, then
 * the interface list. Nothing is cached, so a change shows at the next call.
 */
#include "sdk/network/LocalReachability.h"

#include <cstdlib>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace sdk {

NetworkReachability LocalReachability::Reachability() const {
    if (_forced) return *_forced;
    if (const std::optional<NetworkReachability> forced = FromEnvironment()) return *forced;
    return FromSystem();
}

std::optional<NetworkReachability> LocalReachability::FromEnvironment() {
    const char* value = std::getenv(kOfflineVariable);
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    if (text == "1" || text == "true") return NetworkReachability::NotReachable;
    if (text == "0" || text == "false") return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Other values, such as "yes" or an empty one, count as not set and leave the answer to the
    // system.
    return std::nullopt;
}

NetworkReachability LocalReachability::FromSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, so this check must come before the
        // family is read.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // The loop ends early without returning, so the list is freed on both outcomes.
    freeifaddrs(list);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace sdk
