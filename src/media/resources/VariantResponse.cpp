/*
 * Turns the "variants" JSON into optional fields, so a key that was not sent stays distinct from
 * one sent empty. The constructor reads the top-level texts first, passing "rpVer" through
 * VersionOf, then walks "variantList" into one Variant per element, in the order sent.
 */
#include "media/resources/VariantResponse.h"

#include <regex>

namespace hv {
namespace {
std::optional<std::string> TextOf(const Json& node, const char* key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Text();
}
} // namespace

std::string VariantResponse::Variant::Key() const {
    std::string key = VariantKey.value_or("");
    for (auto& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// Needs exactly one dash and a number that starts with 1 to 9 after it. "HVQT-12_3" gives "12_3";
// "HVQT", "HVQT-1-2" and "HVQT-0" give nothing.
std::optional<std::string> VariantResponse::VersionOf(std::string_view rpVer) {
    auto dash = rpVer.find('-');
    if (dash == std::string_view::npos || rpVer.find('-', dash + 1) != std::string_view::npos) return std::nullopt;
    std::string second(rpVer.substr(dash + 1));
    static const std::regex kVersion("^[1-9]$|^[1-9][0-9]+$|^[1-9]([_][0-9]+)*$|^[1-9][0-9]+([_][0-9]+)*$");
    if (second.empty() || !std::regex_match(second, kVersion)) return std::nullopt;
    return second;
}

VariantResponse::VariantResponse(const Json& json) {
    BasePath = TextOf(json, "downloadPath");
    Group = TextOf(json, "group");
    if (json.Has("rpVer")) RepositotyVersion = VersionOf(json["rpVer"].Text());
    if (!json.Has("variantList")) return;
    // Set before the loop, so a list sent empty gives an empty collection, while a missing one
    // leaves it unset.
    SceneCollection.emplace();
    for (auto& element : json["variantList"].Elements()) {
        Variant v;
        if (element.Has("id")) v.SceneID = element["id"].Int();
        v.SceneName = TextOf(element, "component");
        v.Message = TextOf(element, "msg");
        v.ManifestFileName = TextOf(element, "manifest");
        v.VariantKey = TextOf(element, "key");
        auto type = element["resourceType"].Text();
        // Any text other than the two named ones counts as PreFetchBundles.
        v.ResourceType = type == "AuxBundles"    ? ResourceType::AuxBundles
                         : type == "GameBundles" ? ResourceType::GameBundles
                                                 : ResourceType::PreFetchBundles;
        SceneCollection->push_back(std::move(v));
    }
}

} // namespace hv
