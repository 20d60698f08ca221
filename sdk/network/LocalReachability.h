#pragma once
// Reachability from the operating system: a network interface other than loopback that is up and running
// with an address counts as a local area network; none means not reachable. It says nothing about whether
// a server answers, which is all the game asks.
//
// The answer can be forced, in this order of precedence:
//   Force() (tests), then the environment variable ORNATH_OFFLINE ("1": not reachable, "0": reachable),
//   then the operating system.
#include <optional>

#include "sdk/network/IReachability.h"

namespace sdk {

class LocalReachability final : public IReachability {
public:
    static constexpr const char* kOfflineVariable = "ORNATH_OFFLINE";

    // nullopt goes back to the environment and the operating system.
    void Force(std::optional<NetworkReachability> answer) { _forced = answer; }

    NetworkReachability Reachability() const override;

    // The operating system's answer alone.
    static NetworkReachability FromSystem();
    // The environment's forced answer, if any.
    static std::optional<NetworkReachability> FromEnvironment();

private:
    std::optional<NetworkReachability> _forced;
};

}  // namespace sdk
