/*
 * Fills one lobby row with a category's games and fetches its further pages. SetAsset passes the
 * category to FillContent, which builds tiles under _Content or, when gridViewManager is set,
 * hands the grid a list. Reaching the end leads through OnScrolled or the grid's callback to
 * GetLobbyGames, and the answer replaces mLobbyGameCategory and is appended. With BindLater the
 * tiles are only owed, and MakeTiles creates them in portions. Both paths take quest progress from
 * the shared list in UserProperty.
 */
#include "lobby/scene/SlotLobbyGameCategoryHandler.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/scene/SlotLobbyManagerV3.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/CasinoSlotRequest.h"
#include "ui/lists/GridViewManager.h"

namespace hv {

void AbstractLobbyCategoryHandler::Describe(Class<AbstractLobbyCategoryHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Title", &AbstractLobbyCategoryHandler::_Title);
}

void AbstractLobbyCategoryHandler::SetAsset(Value target, const Args& dataList) {
    auto category = dataList.Size() > 0 ? dataList[0].As<LobbyCategory>() : nullptr;
    if (category && _Title && !category->Title.empty()) _Title->SetText(category->Title);
    // Called with null as well, when the data holds no category, so that the row drops what it
    // showed before.
    FillContent(category);
}

void SlotLobbyGameCategoryHandler::Describe(Class<SlotLobbyGameCategoryHandler>& c) {
    c.Extends<AbstractLobbyCategoryHandler>();
    c.Field("_Content", &SlotLobbyGameCategoryHandler::_Content);
    c.Field("_Scroll", &SlotLobbyGameCategoryHandler::_Scroll);
    c.Field("gridViewManager", &SlotLobbyGameCategoryHandler::gridViewManager);
    c.Field("_TileTemplate", &SlotLobbyGameCategoryHandler::_TileTemplate);
    c.Field("_FeaturedTileTemplate", &SlotLobbyGameCategoryHandler::_FeaturedTileTemplate);
    c.Field("_LoadingStatus", &SlotLobbyGameCategoryHandler::_LoadingStatus);
    c.Field("_ItemsPerPage", &SlotLobbyGameCategoryHandler::_ItemsPerPage);
    c.Field("isVIPLobby", &SlotLobbyGameCategoryHandler::isVIPLobby);
    c.Field("_GameListPopup", &SlotLobbyGameCategoryHandler::_GameListPopup);
    c.Field("_GameListPopupVIP", &SlotLobbyGameCategoryHandler::_GameListPopupVIP);
    c.Method("OnClickSeeAll", &SlotLobbyGameCategoryHandler::OnClickSeeAll);
}

void SlotLobbyGameCategoryHandler::OnCreated() {
    if (_Scroll) _Scroll->onValueChanged.Add(Callback<Vec2>::Bind(this, &SlotLobbyGameCategoryHandler::OnScrolled));
    if (_LoadingStatus) _LoadingStatus->SetActive(false);
    if (gridViewManager)
        gridViewManager->listViewEndCallback = Callback<int>::Bind(this, &SlotLobbyGameCategoryHandler::GetLobbyGames);
}

// In a grid this counts the rows of data, not tile objects; otherwise only tiles already made,
// without those still owed.
size_t SlotLobbyGameCategoryHandler::TileCount() const {
    if (gridViewManager) return mGridRows ? mGridRows->size() : 0;
    return _Content ? _Content->ChildCount() : 0;
}

std::shared_ptr<QuestStatusData> LatestGameQuest(const std::string& gameId) {
    const auto& list = UserProperty::LobbyTallcardAndCarouselSpinAndWinList;
    if (!list) return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (auto quest = std::dynamic_pointer_cast<QuestStatusData>(*it); quest && quest->GameId == gameId)
            return quest;
    return nullptr;
}

// Keeps one record per game, newest first: for records A1, B1, A2 of games A and B the result is
// A2, B1.
Args LatestQuests() {
    Args quests;
    const auto& list = UserProperty::LobbyTallcardAndCarouselSpinAndWinList;
    if (!list) return quests;
    std::vector<std::string> seen;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (auto quest = std::dynamic_pointer_cast<QuestStatusData>(*it);
            quest && std::find(seen.begin(), seen.end(), quest->GameId) == seen.end()) {
            seen.push_back(quest->GameId);
            quests.Add(Value(quest));
        }
    return quests;
}

std::string SlotLobbyGameCategoryHandler::RowLobbyType() const {
    // The regular lobby clears the lobby type, so a type that is set means this row belongs to a VIP room: its
    // pages must come from that room's categories, whichever row template the room uses.
    const std::string type = UserProperty::LobbyType.value_or("");
    return isVIPLobby || !type.empty() ? type : std::string();
}

bool SlotLobbyGameCategoryHandler::InVipRoom() { return UserProperty::LobbyType.value_or("") == "VIP"; }

std::string SlotLobbyGameCategoryHandler::CID() const { return mLobbyGameCategory ? mLobbyGameCategory->cid : ""; }

// Binds the row anew, replacing its content, whereas AddTiles adds to it. A category that isn't a
// LobbyGameCategory still gets its tiles, but mLobbyGameCategory is then null, which turns off
// paging and the whole-category popup.
void SlotLobbyGameCategoryHandler::FillContent(const std::shared_ptr<LobbyCategory>& category) {
    mLobbyGameCategory = std::dynamic_pointer_cast<LobbyGameCategory>(category);
    mOwed = nullptr; // the tiles of an earlier binding go with it
    if (gridViewManager) {
        ShowInGrid(category, false);
        return;
    }
    // The old tiles go at once, so TileCount and the order under _Content start from nothing when
    // the new ones are added.
    if (_Content)
        for (auto& child : _Content->Children())
            DestroyNow(child);
    if (category) AddTiles(category);
}

void SlotLobbyGameCategoryHandler::AddTiles(const std::shared_ptr<LobbyCategory>& category) {
    // Set before the early returns, so the paging state is right even when the tiles are made
    // later or there are none.
    mHasMore = category->PageInfo && category->PageInfo->HasNext();
    if (!_Content || !category->Items) return;
    if (mBindingLater) {
        // Nothing is created here; the category is held until MakeTiles has worked through its
        // items, starting at index 0.
        mOwed = category;
        mNextOwed = 0;
        return;
    }
    MakeTiles(TilesOwed()); // a page goes after the tiles owed before it
    for (const auto& item : *category->Items)
        AddTile(item);
}

void SlotLobbyGameCategoryHandler::ShowInGrid(const std::shared_ptr<LobbyCategory>& category, bool nextPage) {
    mHasMore = category && category->PageInfo && category->PageInfo->HasNext();
    if (!category || !category->Items) {
        mGridRows = nullptr;
        gridViewManager->ClearAll();
        return;
    }
    // A page is added to the rows the grid shows, which it lays out again where it stands; a new binding starts a
    // list of its own.
    if (!nextPage || !mGridRows) mGridRows = std::make_shared<ListItems>();
    // Grows the very list the grid was given, so 20 rows and a page of 10 become one list of 30,
    // and TileCount follows.
    mGridRows->insert(mGridRows->end(), category->Items->begin(), category->Items->end());
    gridViewManager->SetList(mGridRows, category->PageInfo, -1, LatestQuests());
}

// Creates one tile at the end of _Content. Items that aren't SlotGames use the plain template and
// get no quest data.
void SlotLobbyGameCategoryHandler::AddTile(const std::shared_ptr<ListItemData>& item) {
    auto game = std::dynamic_pointer_cast<SlotGames>(item);
    auto tile = Engine::Get().GetAssets().Instantiate(
        game && ShowsFeatured(*game) ? _FeaturedTileTemplate : _TileTemplate, _Content);
    Args data{Value(item)};
    // The game's latest spin-quest progress goes with it, so a tile made after the notice shows it.
    if (game)
        if (auto quest = LatestGameQuest(game->GameId)) data.Add(Value(quest));
    if (auto handler = tile->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), data);
}

// Binds like SetAsset but leaves the tiles owed, so that a caller can spread their creation with
// MakeTiles. A row with a grid ignores the flag and is filled at once.
void SlotLobbyGameCategoryHandler::BindLater(Value target, const Args& dataList) {
    mBindingLater = true;
    struct Unset {
        // A reference to the handler's own flag, cleared on every way out of BindLater, exceptions
        // included; left set, later pages would be owed instead of added.
        bool& flag;
        ~Unset() { flag = false; }
    } unset{mBindingLater};
    SetAsset(std::move(target), dataList);
}

size_t SlotLobbyGameCategoryHandler::TilesOwed() const {
    // With 10 items and mNextOwed at 4, 6 are owed. The min keeps the unsigned subtraction from
    // wrapping round if the index is past the end.
    return mOwed && mOwed->Items && _Content ? mOwed->Items->size() - std::min(mNextOwed, mOwed->Items->size()) : 0;
}

// Makes up to the given number of owed tiles and returns how many it made, which is fewer when the
// debt runs out. The debt is counted afresh on each pass because filling a tile can change it.
size_t SlotLobbyGameCategoryHandler::MakeTiles(size_t most) {
    size_t made = 0;
    while (made < most && TilesOwed() > 0) {
        // Kept before the tile is filled: filling may bind the row again, which drops what it owed.
        auto category = mOwed;
        // The index moves on before AddTile runs, so if filling binds the row again, the reset to
        // 0 for the new category stands.
        AddTile((*category->Items)[mNextOwed++]);
        ++made;
    }
    // Lets go of the category once its last tile is made.
    if (TilesOwed() == 0) mOwed = nullptr;
    return made;
}

// Being marked as featured isn't enough: the row must have a featured template and the game a
// title or screenshot picture, else the plain tile is used.
bool SlotLobbyGameCategoryHandler::ShowsFeatured(const SlotGames& game) const {
    const auto& content = game.FgameContent;
    return !_FeaturedTileTemplate.empty() && game.IsFeatured && content &&
           (!content->TitleUrl.empty() || !content->ScreenShotUrl.empty());
}

void SlotLobbyGameCategoryHandler::OnScrolled(Vec2 position) {
    // mHasMore is true only when the latest category had PageInfo, which the next line relies on.
    // Waiting for owed tiles keeps a half-built row, whose end is reached early, from asking for
    // another page.
    if (position.x < kEndReached || !mHasMore || !mLobbyGameCategory || TilesOwed() > 0) return;
    GetLobbyGames(mLobbyGameCategory->PageInfo->NextPage);
}

void SlotLobbyGameCategoryHandler::GetLobbyGames(int page) {
    // Scrolling can report the end many times over, and the grid's callback comes here directly,
    // so the limit of one request at a time is kept here and not in OnScrolled.
    if (isRequestingNextPage || !mLobbyGameCategory) return;
    isRequestingNextPage = true;
    if (_LoadingStatus) _LoadingStatus->SetActive(true);
    const std::string lobby = RowLobbyType();
    CasinoSlotRequest::CreateSlotLobbyRequest(
        Callback<const HTTPResponse&>::Bind(this, &SlotLobbyGameCategoryHandler::GetLobbyGameResponse), false, lobby,
        false, CID(), page, _ItemsPerPage)
        ->SendReq();
    LogInfo("Lobby", "End reached: row {} asks for page {}", CID(), page);
}

void SlotLobbyGameCategoryHandler::GetLobbyGameResponse(const HTTPResponse& response) {
    // Cleared before any return, so a failed request doesn't block later ones.
    isRequestingNextPage = false;
    if (_LoadingStatus) _LoadingStatus->SetActive(false);
    if (response.responseStatus != ResponseStatus::Success) {
        // Stops OnScrolled from repeating a failing request; a new binding sets the flag again
        // from its own paging data.
        mHasMore = false;
        if (response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo);
        return;
    }
    // A misshapen answer is treated like one without a category: paging ends and the tiles already
    // shown stay.
    auto answer = SlotLobbyManagerV3::RefusesMisshapen(response) ? nullptr : GetSlotLobbyResponse::Of(response);
    auto category = answer ? answer->FirstCategory() : nullptr;
    if (!category) {
        mHasMore = false;
        return;
    }
    // The new page takes the place of the old one, so the next scroll to the end reads NextPage
    // from it. Keeping the first category would ask for the same page again and again.
    mLobbyGameCategory = category;
    if (gridViewManager)
        ShowInGrid(category, true);
    else
        AddTiles(category);
}

void SlotLobbyGameCategoryHandler::OnClickSeeAll() {
    if (_GameListPopup.empty() || !mLobbyGameCategory) return;
    // Page and items per page -1 ask for the whole category.
    ServerCall::Send(CasinoSlotRequest::CreateSlotLobbyRequest({}, false, RowLobbyType(), false, CID(), kWholeCategory,
                                                               kWholeCategory),
                     Callback<const GetSlotLobbyResponse&>::Bind(this, &SlotLobbyGameCategoryHandler::OnWholeCategory));
}

// Opens the game list popup with the full category. The scene's manager is looked up now rather
// than at the tap, since the answer comes later; without one there is no canvas to put the popup
// on.
void SlotLobbyGameCategoryHandler::OnWholeCategory(const GetSlotLobbyResponse& answer) {
    auto category = answer.FirstCategory();
    auto manager = ZentSceneManager::LocalInstance();
    if (!category || !manager) return;
    const std::string& name = InVipRoom() ? _GameListPopupVIP : _GameListPopup;
    auto& assets = Engine::Get().GetAssets();
    // The template is checked by name first, so a popup that isn't available ends in a log warning
    // and the lobby stays as it is.
    if (!assets.HasTemplate(name)) {
        LogWarning("Lobby", "SlotPopupConfig Not Available");
        return;
    }
    auto popup = assets.Instantiate(name, manager->SubLobbyCanvas());
    // The popup is filled through the same SetAsset call as a tile, with this row as the target
    // and the category as its only item.
    if (auto handler = popup->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), Args{Value(category)});
}

HV_COMPONENT(AbstractLobbyCategoryHandler);
HV_COMPONENT(SlotLobbyGameCategoryHandler);

} // namespace hv
