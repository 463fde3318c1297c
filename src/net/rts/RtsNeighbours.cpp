#include "net/rts/RtsNeighbours.h"

#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"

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
    return sessionToken ? sessionToken() : PlayerPrefs::GetString(Constants::SESSION_ID);
}

} // namespace hv
