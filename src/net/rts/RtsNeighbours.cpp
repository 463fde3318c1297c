#include "net/rts/RtsNeighbours.h"

#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "net/NetNeighbours.h"

namespace hv {

namespace {
RtsNeighbours& Instance() {
    static RtsNeighbours neighbours;
    return neighbours;
}
} // namespace

RtsNeighbours& RtsNeighbours::Get() { return Instance(); }

void RtsNeighbours::Reset() { Instance() = RtsNeighbours(); }

std::string RtsNeighbours::SessionToken() const {
    if (sessionToken) return sessionToken();
    const std::string& restToken = NetNeighbours::Get().zentToken;
    return restToken.empty() ? PlayerPrefs::GetString(Constants::SESSION_ID) : restToken;
}

} // namespace hv
