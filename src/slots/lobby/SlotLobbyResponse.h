#pragma once
// The slot service's answer to the lobby and game-search requests: the game tiles, the lobby's categories with
// their tiles and paging, the player's level block and the chip balance.
//
// Every parser gives nothing for missing, empty or blank text, or text that is not an object with a member.
// Missing keys read as empty text, 0 or false. A tile's picture is the answer's "url" followed by the tile's "img",
// and empty when the answer has no "url". Categories without a tile are dropped.
#include "base/Json.h"
#include "base/Value.h"
#include "net/HTTPResponse.h"
#include "slots/lobby/GameEntryPopupInfo.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// A row of the lobby: a title and its items, with paging.
struct LobbyCategory : ListItemData {
    std::string Title;
    std::optional<std::vector<std::shared_ptr<ListItemData>>> Items;
    std::shared_ptr<Page> PageInfo;
};

enum class SlotGameType { Web = 0, StandAlone = 1 };

struct SlotType {
    static constexpr const char* VIDEO = "VIDEO";
    static constexpr const char* CLASSIC = "CLASSIC";
    static constexpr const char* NONE = "NONE";
};

struct FeaturedGameContent : Record {
    std::string TitleUrl;      // "fTitleImg"
    std::string ScreenShotUrl; // "fScreenImg"
    static std::shared_ptr<FeaturedGameContent> Parse(std::string_view text);
    /// The same read from an object already parsed.
    static std::shared_ptr<FeaturedGameContent> FromNode(const Json& node);
};

/// One game tile.
struct SlotGames : ListItemData {
    std::string GameName, GameId, Description, Provider, SlotImage, SlotType, No;
    int ReelsCount = 0, RowCount = 0, ThemeId = 0, PayLineCount = 0, SymbolCount = 0, UnlockLevel = 0;
    float ChipBalance = 0;
    bool IsLocked = false, IsFeatured = false, IsNewGame = false, IsFavourite = false;
    hv::SlotGameType SlotGameType = hv::SlotGameType::Web;
    std::shared_ptr<FeaturedGameContent> FgameContent;
    const std::string& TemplateType() const { return lType; }

    static std::shared_ptr<SlotGames> Parse(std::string_view text, const std::optional<std::string>& url);
    /// The same read from an object already parsed: a category's tiles are read where they stand in its answer.
    static std::shared_ptr<SlotGames> FromNode(const Json& node, const std::optional<std::string>& url);
};

/// A category of games; its list type is "T2".
struct LobbyGameCategory : LobbyCategory {
    static constexpr const char* kListType = "T2";
    std::string cid;
    static std::shared_ptr<LobbyGameCategory> Parse(const Json& node, const std::optional<std::string>& url);
};

/// The player's level block.
struct SlotUserInfo : Record {
    std::string UUID, Level, Xp, LoyaltyTier, LevelPercent, CurrPoints, EndPoints, LoyaltyImg, NextLevel;
    std::optional<std::string> Desc;
    /// The tier's bar picture: the tier picture's address with its extension replaced by "_bar.png".
    std::string LoyaltyBarImg() const;
    static std::shared_ptr<SlotUserInfo> Parse(const Json& node);
};

struct GetSlotLobbyResponse : Record {
    double ChipBalance = 0;
    bool HasChipBalance = false; // whether the answer carried "chipBal"; without it the balance stays as it was
    std::shared_ptr<hv::SlotUserInfo> SlotUserInfo;
    std::optional<std::string> ImgUrl;
    std::vector<std::shared_ptr<SlotGames>> SltGames; // never filled: the tiles are in SlotGamesList
    std::optional<std::vector<std::shared_ptr<ListItemData>>> SlotGamesList;
    std::optional<std::vector<std::shared_ptr<ListItemData>>> lobbyItemCategories;
    /// The providers' entry instructions ("confirmation"); a non-empty list is also kept in the user state,
    /// replacing the one kept before.
    std::optional<std::vector<std::shared_ptr<GameEntryPopupInfo>>> GameEntryPopupInfoList;

    static std::shared_ptr<GetSlotLobbyResponse> Parse(std::string_view text);
    /// Whether the answer sends its "category" list, or a "slotGames" list of its own or of a category, as
    /// something other than an array. The parser reads such a list as none, which would show an empty lobby with
    /// nothing said: the answer is malformed, not empty.
    static bool HasMisshapenLists(std::string_view text);
    /// The same from an answer already parsed.
    static std::shared_ptr<GetSlotLobbyResponse> FromNode(const Json& node);
    /// The answer of a finished request, read from its parsed body when it has one.
    static std::shared_ptr<GetSlotLobbyResponse> Of(const HTTPResponse& response);
    /// The first category, or nothing.
    std::shared_ptr<LobbyGameCategory> FirstCategory() const;
};

} // namespace hv
