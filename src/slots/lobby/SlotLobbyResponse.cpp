/*
 * Builds the records of the slot lobby from the server's JSON. GetSlotLobbyResponse::FromNode
 * drives it: it reads the image base address first, then the tiles, the categories with their own
 * tiles, the chip balance and the providers' confirmations. The record parsers share one rule: a
 * node that is no object or has no members gives null, and the caller decides whether to skip it.
 * Parsing an answer with confirmations also replaces the list kept in UserProperty.
 */
#include "slots/lobby/SlotLobbyResponse.h"
#include "app/core/UserProperty.h"
#include "slots/records/JsonReading.h"

namespace hv {

namespace {

int IntOf(const Json& node, std::string_view key) { return static_cast<int>(node[key].Int()); }
// An absent key is false.
bool BoolOf(const Json& node, std::string_view key) { return node[key].IsPresent() && node[key].Bool(); }

/// The tiles of `key` in answer order; elements that do not parse add nothing.
std::optional<std::vector<std::shared_ptr<ListItemData>>> TilesOf(const Json& node, std::string_view key,
                                                                  const std::optional<std::string>& url) {
    // A missing, misshapen or empty array gives no list at all. An array of two elements that both
    // fail to parse gives a list that exists but has size 0, so callers have to test for both.
    Json array = node[key];
    if (!array.IsArray() || array.Count() == 0) return std::nullopt;
    std::vector<std::shared_ptr<ListItemData>> tiles;
    for (const Json& element : array.Elements())
        if (auto tile = SlotGames::FromNode(element, url)) tiles.push_back(tile);
    return tiles;
}

} // namespace

std::shared_ptr<FeaturedGameContent> FeaturedGameContent::Parse(std::string_view text) {
    return FromNode(slotjson::ObjectOf(text));
}

std::shared_ptr<FeaturedGameContent> FeaturedGameContent::FromNode(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto content = std::make_shared<FeaturedGameContent>();
    content->TitleUrl = node["fTitleImg"].Text();
    content->ScreenShotUrl = node["fScreenImg"].Text();
    return content;
}

std::shared_ptr<SlotGames> SlotGames::Parse(std::string_view text, const std::optional<std::string>& url) {
    return FromNode(slotjson::ObjectOf(text), url);
}

std::shared_ptr<SlotGames> SlotGames::FromNode(const Json& node, const std::optional<std::string>& url) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto tile = std::make_shared<SlotGames>();
    tile->GameName = node["gameName"].Text();
    tile->GameId = node["gameId"].Text();
    tile->ReelsCount = IntOf(node, "reels");
    tile->RowCount = IntOf(node, "rows");
    tile->ThemeId = IntOf(node, "themeId");
    tile->PayLineCount = IntOf(node, "paylines");
    tile->SymbolCount = IntOf(node, "noOfSym");
    tile->UnlockLevel = IntOf(node, "unlockLvl");
    tile->ChipBalance = static_cast<float>(node["bal"].Number());
    tile->Description = node["desc"].Text();
    tile->IsLocked = BoolOf(node, "locked");
    const std::string mode = node["gameMode"].Text();
    // Just the exact text "STA" makes a stand-alone game; a missing or unknown mode counts as web.
    tile->SlotGameType = mode == "STA" ? hv::SlotGameType::StandAlone : hv::SlotGameType::Web;
    tile->Provider = node["provider"].Text();
    // Plain joining with no separator added: base "img/" and "a.png" give "img/a.png". Without a
    // base address the image is not set, even if the tile names one.
    if (url && !url->empty()) tile->SlotImage = *url + node["img"].Text();
    tile->IsFeatured = BoolOf(node, "featured");
    // Read from the tile's own node, which has already passed the same checks, so the content is
    // set for featured and ordinary tiles alike.
    tile->FgameContent = FeaturedGameContent::FromNode(node);
    tile->SlotType = node["slotType"].Text();
    tile->lType = node["gameBroderTemplate"].Text();
    tile->IsNewGame = BoolOf(node, "newGame");
    tile->No = node["no"].Text();
    tile->IsFavourite = BoolOf(node, "favourite");
    return tile;
}

std::shared_ptr<LobbyGameCategory> LobbyGameCategory::Parse(const Json& node, const std::optional<std::string>& url) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto category = std::make_shared<LobbyGameCategory>();
    category->lType = kListType;
    category->cid = node["cid"].Text();
    category->Title = node["name"].Text();
    // Created even when the node has no paging keys, so a parsed category can be asked for its
    // page without a null test.
    category->PageInfo = std::make_shared<Page>();
    category->PageInfo->CurrentPage = IntOf(node, "cp");
    category->PageInfo->ItemsPerPage = IntOf(node, "ipp");
    category->PageInfo->NextPage = IntOf(node, "np");
    category->PageInfo->PreviousPage = IntOf(node, "pp");
    category->PageInfo->TotalPage = IntOf(node, "tp");
    // May be left without a list; FromNode drops such a category, but a direct caller of Parse has
    // to check.
    category->Items = TilesOf(node, "slotGames", url);
    return category;
}

// Cuts at the last dot and ends in .png whatever the extension was: "gold.png" gives
// "gold_bar.png", and "gold.v2.jpg" gives "gold.v2_bar.png". A name without a dot gives an empty
// string.
std::string SlotUserInfo::LoyaltyBarImg() const {
    const auto dot = LoyaltyImg.rfind('.');
    if (dot == std::string::npos) return {};
    return LoyaltyImg.substr(0, dot) + "_bar.png";
}

std::shared_ptr<SlotUserInfo> SlotUserInfo::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto info = std::make_shared<SlotUserInfo>();
    info->UUID = node["uuid"].Text();
    info->Level = node["lvl"].Text();
    info->Xp = node["xp"].Text();
    info->LoyaltyTier = node["lylt"].Text();
    info->LevelPercent = node["lvlp"].Text();
    info->CurrPoints = node["stpt"].Text();
    info->EndPoints = node["endpt"].Text();
    info->LoyaltyImg = node["img"].Text();
    info->NextLevel = node["nxtLvl"].Text();
    // Without the key, Desc keeps its initial value instead of being assigned.
    if (node["desc"].IsPresent()) info->Desc = node["desc"].Text();
    return info;
}

std::shared_ptr<GetSlotLobbyResponse> GetSlotLobbyResponse::Parse(std::string_view text) {
    return FromNode(slotjson::ObjectOf(text));
}

// Uses the JSON already held by the response and parses the text just when there is none.
std::shared_ptr<GetSlotLobbyResponse> GetSlotLobbyResponse::Of(const HTTPResponse& response) {
    return response.responseJson.IsPresent() ? FromNode(response.responseJson) : Parse(response.responseData);
}

std::shared_ptr<GetSlotLobbyResponse> GetSlotLobbyResponse::FromNode(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto answer = std::make_shared<GetSlotLobbyResponse>();
    if (node["userLvl"].IsPresent()) answer->SlotUserInfo = SlotUserInfo::Parse(node["userLvl"]);
    // Has to be read before the tiles and categories, which build their image addresses from it.
    if (node["url"].IsPresent()) answer->ImgUrl = node["url"].Text();
    answer->SlotGamesList = TilesOf(node, "slotGames", answer->ImgUrl);
    Json categories = node["category"];
    if (categories.IsArray() && categories.Count() > 0) {
        // The list exists from here on, even if every category is dropped below; it stays unset
        // when the answer has no categories.
        auto& kept = answer->lobbyItemCategories.emplace();
        for (const Json& element : categories.Elements()) {
            auto category = LobbyGameCategory::Parse(element, answer->ImgUrl);
            if (!category) continue;
            const auto& items = category->Items;
            // Keeps just categories with at least one parsed tile, so FirstCategory never yields
            // an empty one from a parsed answer.
            if (items && !items->empty()) kept.push_back(category);
        }
    }
    if (node["chipBal"].IsPresent()) {
        answer->ChipBalance = node["chipBal"].Number();
        // Tells a balance of 0 sent by the server from an answer that carries none.
        answer->HasChipBalance = true;
    }
    Json confirmations = node["confirmation"];
    if (confirmations.IsArray() && confirmations.Count() > 0) {
        // Elements that do not parse are stored as null entries, which FindFor passes over.
        // Readers that walk the entries themselves have to expect them.
        auto stored = std::make_shared<hv::GameEntryPopupInfoList>();
        for (const Json& element : confirmations.Elements())
            stored->entries.push_back(GameEntryPopupInfo::Parse(element));
        answer->GameEntryPopupInfoList = stored->entries;
        // Reached just for a non-empty array, so an answer without confirmations leaves the stored
        // list alone.
        UserProperty::SlotGameEntryInstruction = stored;
    }
    return answer;
}

// FromNode treats a list of the wrong shape like an absent one; this separate check on the text is
// what tells them apart. Text that yields no node counts as false.
bool GetSlotLobbyResponse::HasMisshapenLists(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return false;
    if (!slotjson::ListOrAbsent(node, "slotGames") || !slotjson::ListOrAbsent(node, "category")) return true;
    // Looks one level down, at the tiles of each category; elements that are not objects are
    // skipped.
    for (const Json& category : node["category"].Elements())
        if (category.IsObject() && !slotjson::ListOrAbsent(category, "slotGames")) return true;
    return false;
}

std::shared_ptr<LobbyGameCategory> GetSlotLobbyResponse::FirstCategory() const {
    if (!lobbyItemCategories || lobbyItemCategories->empty()) return nullptr;
    // The cast gives null if the first entry is a record of another type.
    return std::dynamic_pointer_cast<LobbyGameCategory>(lobbyItemCategories->front());
}

} // namespace hv
