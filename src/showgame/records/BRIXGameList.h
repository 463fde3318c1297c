#pragma once
// The answer of the show's games list: the episode on the lobby's card, the balances for the header, the streak,
// the carousel's pages, and whether the way over to the slots area is open ("LHEnabled", open when absent).
#include "app/core/Chips.h"
#include "showgame/records/BRIXGame.h"
#include "showgame/records/PolicyInfo.h"
#include "showgame/records/StreakInfo.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

/// One button of a drawing page; the end-of-drawing text, cut-off (epoch ms as text) and links only when sent.
struct EnableDrawButtonData : Record {
    std::string Label;
    bool Enable = false;
    std::string PrizeUrl;
    std::optional<std::string> DrawEndStatusMessage, DrawEndDate;
    std::shared_ptr<hv::PolicyInfo> PolicyInfo;
    /// Always a record, empty for an empty node.
    static std::shared_ptr<EnableDrawButtonData> Parse(const Json& node);
};

/// One carousel page; its "popupType" chooses the page template.
struct CarouselViewData : Record {
    std::string PopupType, Title, Image, Description;
    std::optional<std::vector<std::string>> MessageList;
    std::string SubTitle;
    std::optional<std::vector<std::shared_ptr<EnableDrawButtonData>>> ButtonList;
    /// Fills `into` (a new record when none) and returns it, even for an empty node.
    static std::shared_ptr<CarouselViewData> Parse(const Json& node, std::shared_ptr<CarouselViewData> into = {});
    static std::shared_ptr<CarouselViewData> Parse(std::string_view text) { return Parse(Json::Parse(text)); }
};

/// The carousel: the address its image names are appended to, and its pages.
struct CarouseView : Record {
    std::string ImageBaseURL;
    std::optional<std::vector<std::shared_ptr<CarouselViewData>>> CarouselList; // only for a non-empty array
    static std::shared_ptr<CarouseView> Parse(const Json& node);
};

struct BRIXGameList : Record {
    std::optional<std::vector<std::shared_ptr<BRIXGame>>> Games;
    std::shared_ptr<BRIXGame> CurrentGame;
    std::shared_ptr<hv::Chips> Chips, Coins, SeasonScore;
    std::shared_ptr<CarouseView> CarouselViewList;
    std::shared_ptr<hv::StreakInfo> StreakInfo;
    bool LHEnabled = true;
    /// Nothing for text that is not an object with a member.
    static std::shared_ptr<BRIXGameList> Parse(std::string_view text);
};

} // namespace hv
