/*
 * Keeps one process-wide set of settings and hooks, created at the first Get().
 */
#include "net/NetNeighbours.h"

namespace hv {

namespace {
constexpr const char* kNoNetwork = "NONC";
}

NetNeighbours& NetNeighbours::Get() {
    static NetNeighbours instance;
    return instance;
}

// References from Get() stay valid, but the owners' hooks are cleared too.
void NetNeighbours::Reset() { Get() = NetNeighbours(); }

std::string NetNeighbours::ServerUrl(const std::string& service) const {
    auto found = serverUrls.find(service);
    return found == serverUrls.end() ? std::string() : found->second;
}

// An unset hook counts as having a network.
bool NetNeighbours::HasNetwork() const { return !networkKind || networkKind() != kNoNetwork; }

} // namespace hv
