/*
 * Decides reachability from the kernel's routing tables alone, without sending anything.
 * reachable() reads both tables and hasDefaultRoute() looks for one usable default route in
 * either.
 */
#include "platform/device/SystemNetwork.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace tsim {

namespace {

constexpr unsigned long kRouteUp = 0x1;
constexpr unsigned long kRouteReject = 0x200;

std::optional<std::string> readFile(const char* path) {
    std::ifstream in(path);
    // No value means the table could not be opened, which hasDefaultRoute() treats differently
    // from a table that is empty.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool usable(const std::string& iface, const std::string& flagsHex) {
    if (iface == "lo") return false;
    unsigned long flags = 0;
    // stoul throws when the text is not hexadecimal or is too large; such a route counts as
    // unusable.
    try {
        flags = std::stoul(flagsHex, nullptr, 16);
    } catch (...) {
        return false;
    }
    // The route must be up and not a rejecting one: flags 0003 pass, 0201 do not.
    return (flags & kRouteUp) && !(flags & kRouteReject);
}

// Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask …; the first line is a header.
bool ipv4Default(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream cols(line);
        std::string iface, dest, gateway, flags, refcnt, use, metric, mask;
        if (!(cols >> iface >> dest >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
        // The mask must be zero too, as a zero destination with a longer mask covers only part of
        // the address space.
        if (dest == "00000000" && mask == "00000000" && usable(iface, flags)) return true;
    }
    return false;
}

// Columns: destination prefix-length source source-length next-hop metric refcnt use flags iface.
bool ipv6Default(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream cols(line);
        std::vector<std::string> c(10);
        bool complete = true;
        // Once a column is missing, the rest are not read and the line is skipped.
        for (auto& field : c) complete = complete && static_cast<bool>(cols >> field);
        if (!complete) continue;
        if (c[0] == std::string(32, '0') && c[1] == "00" && usable(c[9], c[8])) return true;
    }
    return false;
}

}  // namespace

bool SystemNetwork::hasDefaultRoute(const std::optional<std::string>& ipv4Routes,
                                    const std::optional<std::string>& ipv6Routes) {
    // The benefit of the doubt needs both tables to be absent; if one was read and has no default
    // route, the answer is false.
    if (!ipv4Routes && !ipv6Routes) return true;
    return (ipv4Routes && ipv4Default(*ipv4Routes)) || (ipv6Routes && ipv6Default(*ipv6Routes));
}

bool SystemNetwork::reachable() const {
    return hasDefaultRoute(readFile("/proc/net/route"), readFile("/proc/net/ipv6_route"));
}

}  // namespace tsim
