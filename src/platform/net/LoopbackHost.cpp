/*
 * Decides from the text alone, without a name lookup, whether a host is this machine; FrameSocket
 * uses the answer to choose between plain TCP and TLS.
 */
#include "platform/net/LoopbackHost.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <string>

namespace hv {

bool IsLoopbackHost(std::string_view host) {
    constexpr std::string_view kLocalhost = "localhost";
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes must match first, since std::equal takes its length from `host` alone.
    if (host.size() == kLocalhost.size() &&
        std::equal(host.begin(), host.end(), kLocalhost.begin(), [&](char a, char b) { return lower(a) == b; }))
        return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

} // namespace hv
