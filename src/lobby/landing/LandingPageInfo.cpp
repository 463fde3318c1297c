/*
 * Turns the landing block of a server answer into a record and offers the paths and address
 * derived from it. Register hooks Parse into the start-up, which places the result in
 * UserProperty, where the header and footer code read their captions.
 */
#include "lobby/landing/LandingPageInfo.h"
#include "app/core/UserProperty.h"
#include "app/startup/StartupNeighbours.h"
#include "lobby/menus/MenuItem.h"

namespace hv {

namespace {
// Writes only a usable text, so a missing, empty or literal "null" value leaves the field as it
// was, which in Parse means empty.
void Keep(const Json& node, std::string_view key, std::string& out) {
    const std::string text = node[key].Text();
    if (node[key].IsPresent() && !text.empty() && text != "null") out = text;
}

std::string FirstOf(const std::string& a, const std::string& b, const std::string& c) {
    return !a.empty() ? a : !b.empty() ? b : c;
}
} // namespace

std::shared_ptr<LandingPageInfo> LandingPageInfo::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto info = std::make_shared<LandingPageInfo>();
    Keep(node, "imgPath", info->ImgPath);
    Keep(node, "imgName", info->ImgName);
    Keep(node, "imgBGName", info->ImgBGName);
    Keep(node, "imgIpadName", info->ImgIPADName);
    Keep(node, "imgIpadBGName", info->ImgIPADBGName);
    Keep(node, "imgXRName", info->ImgXRName);
    Keep(node, "imgXRBGName", info->ImgXRBGName);
    Keep(node, "sportBookingBtn", info->SportsBookButtonName);
    Keep(node, "casinoBtn", info->CasinoButtonName);
    Keep(node, "halvernBtn", info->HalvernButtonName);
    Keep(node, "halvernurl", info->HalvernURL);
    Keep(node, "kxHalvernBtn", info->KXAttachedHalvernButtonName);
    Keep(node, "kxHalvernurl", info->KXAttachedHalvernURL);
    Keep(node, "homeBtn", info->HomeButtonName);
    if (node["gambling"].IsPresent()) info->GamblingHelpline = GamblingInfo::Parse(node["gambling"]);
    std::vector<std::shared_ptr<ListItemData>> items;
    for (const Json& element : node["items"].Elements())
        if (auto item = MenuItem::Parse(element)) items.push_back(item);
    // MenuItems is set only with at least one parsed item, so a list that is present is never
    // empty. Elements that MenuItem::Parse rejects are left out.
    if (!items.empty()) info->MenuItems = std::move(items);
    return info;
}

void LandingPageInfo::Register() {
    // Parse gives null for an absent or empty block, and assigning that clears the kept one. Code
    // still holding the earlier shared pointer keeps its own block alive.
    StartupNeighbours::Get().keepLandingPage = [](const Json& block) { UserProperty::LandingPageInfo = Parse(block); };
}

// The chosen address is returned as it is, even when empty; neither one stands in for the other.
std::string LandingPageInfo::HalvernURLByUser() const {
    return UserProperty::IsTrellisCardAttached() ? KXAttachedHalvernURL : HalvernURL;
}

// "img" and "a.png" give "img/a.png", and so do "img/" and "a.png"; "img" and "/a.png" give
// "/a.png".
std::string LandingPageInfo::PathJoin(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    if (second.front() == '/') return second;
    return first.back() == '/' ? first + second : first + "/" + second;
}

// With the path "img", no ImgName and the ImgXRName "tall.png", the result is "img/tall.png".
// Without any name it is "img", whereas the single-image getters return an empty string then.
std::string LandingPageInfo::ImgAvailableFullPath() const {
    const std::string name = FirstOf(ImgName, ImgXRName, ImgIPADName);
    return name.empty() ? ImgPath : PathJoin(ImgPath, name);
}

// Same order of choice for the background names, made independently of the title image: the two
// may come from different screen shapes.
std::string LandingPageInfo::ImgAvailableBgFullPath() const {
    const std::string name = FirstOf(ImgBGName, ImgXRBGName, ImgIPADBGName);
    return name.empty() ? ImgPath : PathJoin(ImgPath, name);
}

} // namespace hv
