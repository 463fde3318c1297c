/*
 * Turns the outcome of a location request into the JSON that request bodies carry. The first
 * constructor decides whether network data is worth fetching and asks the plugin handler for it,
 * while the second takes it ready-made. ToJSON then merges the fix and the network data, and
 * either part may be missing.
 */
#include "media/location/LocationResponse.h"

#include "base/Text.h"
#include "media/location/ZtLocationServicePluginHandler.h"

#include <fmt/format.h>

namespace hv {
namespace {
constexpr const char* kWifiKeys[] = {"macAddress", "signalStrength", "ip", "netId", "linkSpeed", "ssid"};
constexpr const char* kCellKeys[] = {"cellId",           "mobileCountryCode", "mobileNetworkCode",
                                     "trackingAreaCode", "signalStrength",    "timingAdvance"};

// Changes ASCII letters only, so the result doesn't depend on the locale: "True" becomes "true".
std::string Lower(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Copies the listed keys that are present, each as text, and drops the rest. With none present the
// result is an empty object, not an absent node.
template <size_t N> Json Pick(const Json& from, const char* const (&keys)[N]) {
    Json out = Json::MakeObject();
    for (auto* key : keys)
        if (from.Has(key)) out.SetText(key, from[key].Text());
    return out;
}
} // namespace

LocationResponse::LocationResponse(std::shared_ptr<const LocationData> fix, Location::LocationStatus s,
                                   std::shared_ptr<const LocationRequest> request)
    : status(s), LocationInfo(std::move(fix)), Request(std::move(request)) {
    // Tests LocationInfo because fix has been moved from by now. Without a fix, AccessDenied alone
    // still gets network data; Failed or PermissionDenied go without.
    bool wanted = LocationInfo || status == Location::LocationStatus::AccessDenied;
    if (wanted && ZtLocationServicePluginHandler::IsInitialized() && Request)
        ConnectionInfo = ZtLocationServicePluginHandler::GetConnectionInfo(
            Request->isRequireWifiInfo, Request->isRequireCellInfo, Request->isRequireMockGPSInfo);
}

LocationResponse::LocationResponse(std::shared_ptr<const LocationData> fix, Location::LocationStatus s,
                                   std::shared_ptr<const LocationRequest> request, Json connection)
    : status(s), LocationInfo(std::move(fix)), ConnectionInfo(std::move(connection)), Request(std::move(request)) {}

// Trailing zeros are dropped, so 0.5 gives "0.5" and 12.971599 gives "12.9716".
std::string LocationResponse::FloatText(float value) { return fmt::format("{:.7g}", value); }

Json LocationResponse::ToJSON() const {
    // Stays absent until there is something to put in it, which is how the end of the method tells
    // an empty answer from a filled one.
    Json block;
    if (LocationInfo) {
        block = Json::MakeObject();
        Json gps = Json::MakeObject();
        gps.SetText("latitude", FloatText(LocationInfo->Latitude()));
        gps.SetText("longitude", FloatText(LocationInfo->Longitude()));
        gps.SetText("altitude", FloatText(LocationInfo->Altitude()));
        gps.SetText("horizontalAccuracy", FloatText(LocationInfo->HorizontalAccuracy()));
        gps.SetText("verticalAccuracy", FloatText(LocationInfo->VerticalAccuracy()));
        if (auto& precise = LocationInfo->IsPreciseLocationEnabled()) gps.SetText("preciseLoc", Lower(*precise));
        block.Set("gps", gps);
    }
    const Json& net = ConnectionInfo;
    if (net.IsObject() && net.HasMembers()) {
        // Without a fix the block doesn't exist yet, so the network part has to create it.
        if (!block.IsPresent()) block = Json::MakeObject();
        if (net.Has("connection")) block.SetText("connection", net["connection"].Text());
        if (net.Has("wifi")) block.Set("wifiAccessPoints", Pick(net["wifi"], kWifiKeys));
        if (net.Has("cellInfo")) {
            Json towers = Json::MakeArray();
            for (auto& cell : net["cellInfo"].Elements())
                towers.Push(Pick(cell, kCellKeys));
            block.Set("cellTowers", towers);
        }
        if (net.Has("mockGPS")) block.SetText("mockGPS", net["mockGPS"].Text());
        if (net.Has("haveMockApp")) block.SetText("haveMockApp", net["haveMockApp"].Text());
    }
    if (!block.IsPresent()) return Json();
    return Json::MakeObject().Set("geoInfo", block);
}

} // namespace hv
