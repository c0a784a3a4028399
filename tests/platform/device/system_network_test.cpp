/*
 * Feeds literal IPv4 and IPv6 routing tables to SystemNetwork::hasDefaultRoute and checks its
 * verdict. The rows use the layout of the Linux route tables, so no real network is consulted.
 * Each case combines rows into one or two tables, either of which may be absent.
 */
#include <gtest/gtest.h>

#include "platform/device/SystemNetwork.h"

namespace tsim {
namespace {

const char* const kIpv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const char* const kIpv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
const char* const kIpv4Local = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
const char* const kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
    "00000400 00000002 00000000 00000003     eth0\n";
// Destination and prefix are all zero, as in a default route, but the row sits on lo and must not
// count as a way out.
const char* const kIpv6LoopbackReject =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "ffffffff 00000001 00000000 00200200       lo\n";
const char* const kIpv6Link =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "00000100 00000002 00000000 00000001     eth0\n";

TEST(SystemNetworkTest, ReachableExactlyWhenAUsableDefaultRouteExists) {
    // Held as a std::string because two C string pointers can't be joined with +.
    const std::string v4Header = kIpv4Header;
    struct Case {
        const char* what;
        // nullopt stands for a table that is absent, which differs from a table without a usable
        // route: with both absent the answer is true, while local routes alone give false.
        std::optional<std::string> v4, v6;
        bool reachable;
    };
    const Case cases[] = {
        {"IPv4 default route", v4Header + kIpv4Local + kIpv4Default, std::string(kIpv6Link), true},
        {"IPv6 default route only", v4Header + kIpv4Local, std::string(kIpv6Link) + kIpv6Default, true},
        {"local routes only", v4Header + kIpv4Local, std::string(kIpv6Link) + kIpv6LoopbackReject, false},
        {"IPv4 default route that is down", v4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         std::nullopt, false},
        {"IPv4 table without IPv6", v4Header + kIpv4Default, std::nullopt, true},
        {"truncated lines", v4Header + "eth0\t00000000\n", std::string("0000 00\n"), false},
        {"no tables at all", std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemNetwork::hasDefaultRoute(c.v4, c.v6), c.reachable) << c.what;
}

}  // namespace
}  // namespace tsim
