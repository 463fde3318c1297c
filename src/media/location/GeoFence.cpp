/*
 * Reads geofences from JSON and writes them back, keeping coordinates and radius as text, so no
 * number is parsed or rounded here. GeoFences handles the list and leaves each element to
 * GeoFence.
 */
#include "media/location/GeoFence.h"

#include <algorithm>
#include <cctype>

namespace hv {
namespace {
std::optional<std::string> TextOf(const Json& node, const char* key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Text();
}
// An empty string counts as blank too. The unsigned char parameter matters: std::isspace is
// undefined for negative values other than EOF.
bool Blank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}
} // namespace

std::shared_ptr<GeoFence> GeoFence::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto fence = std::make_shared<GeoFence>();
    fence->ID = TextOf(node, "id");
    fence->FenceName = TextOf(node, "fenceName");
    fence->Latitude = TextOf(node, "latitude");
    fence->Longitude = TextOf(node, "longitude");
    fence->Radius = TextOf(node, "radius");
    return fence;
}

// Blank fields are left out, so a field read as "  " does not come back when written.
Json GeoFence::ToJson() const {
    Json out = Json::MakeObject();
    for (auto [key, value] : {std::pair{"id", &ID},
                              {"fenceName", &FenceName},
                              {"latitude", &Latitude},
                              {"longitude", &Longitude},
                              {"radius", &Radius}})
        if (!Blank(*value)) out.SetText(key, value->value_or(""));
    return out;
}

// Three results to tell apart: null for an absent node, an unset list when "geofence" is missing,
// and a set but possibly empty list otherwise. Elements that parse to null are skipped, which lets
// ToJSON dereference each entry.
std::shared_ptr<GeoFences> GeoFences::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto fences = std::make_shared<GeoFences>();
    if (!node.Has("geofence")) return fences;
    auto& list = fences->GeoFenceList.emplace();
    for (auto& element : node["geofence"].Elements())
        if (auto fence = GeoFence::Parse(element)) list.push_back(fence);
    return fences;
}

Json GeoFences::ToJSON() const {
    Json out = Json::MakeObject();
    // An unset list writes no key, while an empty one writes an empty array.
    if (!GeoFenceList) return out;
    Json list = Json::MakeArray();
    for (auto& fence : *GeoFenceList)
        list.Push(fence->ToJson());
    out.Set("geofence", list);
    return out;
}

} // namespace hv
