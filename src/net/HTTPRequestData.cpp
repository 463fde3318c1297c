/*
 * Builds key and value pairs for request bodies from the settings in NetNeighbours, reading them
 * afresh on each call so that a changed token shows up in the next pair. The clock helpers at the
 * end also feed the client identity.
 */
#include "net/HTTPRequestData.h"

#include "engine/Engine.h"
#include "net/NetNeighbours.h"

namespace hv {

HttpRequestParameter HTTPRequestData::Dynamic(HTTPParamKey key) {
    auto& n = NetNeighbours::Get();
    switch (key) {
    // The log masks values by exact key, so a token key renamed here must change in its secret
    // list too.
    case HTTPParamKey::ZentTocken:
        return {"ZentToken", n.zentToken};
    case HTTPParamKey::AuthTocken:
        return {"authToken", n.authToken};
    case HTTPParamKey::NetworkType: {
        std::string kind = n.networkKind ? n.networkKind() : std::string();
        // An unset hook or an unlisted kind gives an empty value: "WIFI" passes, "LAN" becomes "".
        bool known = kind == NO_NETWORK || kind == WIFI_NETWORK || kind == MOBILE_NETWORK;
        return {"network", known ? kind : std::string()};
    }
    case HTTPParamKey::ClientIdentity:
        // The value moves with the clock, as in "AND_SA-1700000000000", so two calls can differ.
        return {"clientIdentity", n.clientIdentity + "-" + std::to_string(CurrentTimeInMilliseconds())};
    case HTTPParamKey::Skin:
        return {"skin", n.skin};
    }
    return {};
}

HttpRequestParameter HTTPRequestData::AppIdentity() { return {"appIdentifier", NetNeighbours::Get().appIdentity}; }
HttpRequestParameter HTTPRequestData::AppVersion() { return {CLIENT_VERSION_KEY, NetNeighbours::Get().appVersion}; }
HttpRequestParameter HTTPRequestData::Udid() { return {"udid", NetNeighbours::Get().udid}; }
HttpRequestParameter HTTPRequestData::PushNotificationToken() { return {"pnToken", NetNeighbours::Get().pushToken}; }

std::optional<HttpRequestParameter> HTTPRequestData::GetGpsJson(const std::optional<GPS>& gps) {
    if (!gps || gps->latitude.empty() || gps->longitude.empty()) return std::nullopt;
    Json node = Json::MakeObject();
    node.SetText("latitude", gps->latitude);
    node.SetText("longitude", gps->longitude);
    return HttpRequestParameter{GPS_KEY, node.Dump()};
}

NetTime HTTPRequestData::Now() {
    // Checks for an engine first, so the time can be asked for before one runs.
    return Engine::Exists() ? Engine::Get().GetClock().WallNow() : std::chrono::system_clock::now();
}

int64_t HTTPRequestData::CurrentTimeInMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Now().time_since_epoch()).count();
}

} // namespace hv
