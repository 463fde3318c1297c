#pragma once
// The landing page's block of the app-version and sign-in answers ("hvlandingDetails"): the landing images per
// screen shape, the captions of the footer's buttons, the operator's site addresses and the landing footer's menu
// items. A text that is missing, empty or "null" stays empty.
#include "app/core/GamblingInfo.h"
#include "base/Json.h"
#include "base/Value.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct LandingPageInfo : Record {
    std::string ImgPath, ImgName, ImgBGName, ImgIPADName, ImgIPADBGName, ImgXRName, ImgXRBGName;
    std::string SportsBookButtonName, CasinoButtonName, HalvernButtonName, HalvernURL;
    std::string KXAttachedHalvernButtonName, KXAttachedHalvernURL, HomeButtonName;
    std::shared_ptr<GamblingInfo> GamblingHelpline; // "gambling", when sent
    std::optional<std::vector<std::shared_ptr<ListItemData>>> MenuItems;

    /// Nothing for a missing node or an empty object.
    static std::shared_ptr<LandingPageInfo> Parse(const Json& node);
    /// Makes the start-up keep the landing block of each app-version answer in the user state (and clear it when
    /// an answer has none).
    static void Register();

    std::string ImgFullPath() const { return Join(ImgPath, ImgName); }
    std::string ImgBgFullPath() const { return Join(ImgPath, ImgBGName); }
    std::string ImgIPADFullPath() const { return Join(ImgPath, ImgIPADName); }
    std::string ImgIPADBgFullPath() const { return Join(ImgPath, ImgIPADBGName); }
    std::string ImgXRFullPath() const { return Join(ImgPath, ImgXRName); }
    std::string ImgXRBgFullPath() const { return Join(ImgPath, ImgXRBGName); }
    /// The path with the first title name there is (16:9, then tall, then 3:2); the path alone without any.
    std::string ImgAvailableFullPath() const;
    std::string ImgAvailableBgFullPath() const;
    /// The member site for a player whose loyalty card is linked, else the public one.
    std::string HalvernURLByUser() const;

    /// A path join: an empty part gives the other; a second part from "/" replaces the first; else one "/" between.
    static std::string PathJoin(const std::string& first, const std::string& second);

private:
    /// Empty when either part is.
    static std::string Join(const std::string& path, const std::string& name) {
        return path.empty() || name.empty() ? std::string() : PathJoin(path, name);
    }
};

} // namespace hv
