#pragma once
// Reachability on a desktop: the machine has a usable default route (IPv4 or IPv6). Where the
// routing tables cannot be read, the network counts as reachable, since nothing better is known.
#include <optional>
#include <string>

#include "platform/device/Network.h"

namespace tsim {

class SystemNetwork : public Network {
public:
    bool reachable() const override;

    // The decision from the texts of /proc/net/route and /proc/net/ipv6_route (empty when absent).
    static bool hasDefaultRoute(const std::optional<std::string>& ipv4Routes, const std::optional<std::string>& ipv6Routes);
};

}  // namespace tsim
