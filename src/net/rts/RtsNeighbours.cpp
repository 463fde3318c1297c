/*
 * Keeps one process-wide set of hooks in a function-local static, built on first use, and falls
 * back to the REST client's token and error hook while its own are unset.
 */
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

// Assigns over the existing object instead of replacing it, so references obtained from Get()
// earlier stay valid.
void RtsNeighbours::Reset() { Instance() = RtsNeighbours(); }

std::string RtsNeighbours::SessionToken() const {
    if (sessionToken) return sessionToken();
    const std::string& restToken = NetNeighbours::Get().zentToken;
    return restToken.empty() ? PlayerPrefs::GetString(Constants::SESSION_ID) : restToken;
}

void RtsNeighbours::NetworkErrorHandler(ResponseStatus status, const std::string& message) const {
    if (networkErrorHandler) return networkErrorHandler(status, message);
    const auto& rest = NetNeighbours::Get().networkErrorHandler;
    if (!rest) return;
    std::string text = message;
    rest(status, text, {});
}

} // namespace hv
