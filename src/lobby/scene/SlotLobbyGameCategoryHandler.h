#pragma once
// One row of the lobby: a category's title and its tiles in a horizontal list. Scrolling to the end of a row that
// has more pages asks for the next page (one request at a time) and appends its tiles; a failed page ends the row's
// paging and leaves the tiles shown. Rows are filled by the games view with their category as the first item. A
// featured game that comes with its own pictures may take a wider tile of its own. A row bound with BindLater owes
// its tiles until MakeTiles makes them, so that a screen of many rows can spread them over frames; it asks for no
// further page while it owes any. A handler given a recycling grid (the see-all and search pop-ups) makes no tiles
// itself: the grid makes those in view, however long the category, and asks for the next page at its end.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>

namespace hv {

class GridViewManager;
class Label;
class ScrollView;
struct GetSlotLobbyResponse;
struct LobbyGameCategory;
struct LobbyCategory;
struct ListItemData;
struct SlotGames;

struct QuestStatusData;
/// The latest spin-quest progress the lobby heard for a game; nothing when none.
std::shared_ptr<QuestStatusData> LatestGameQuest(const std::string& gameId);
/// The latest spin-quest progress of every game the lobby heard of, newest first; each tile picks its own game's.
Args LatestQuests();

class AbstractLobbyCategoryHandler : public AssetParser {
public:
    static void Describe(Class<AbstractLobbyCategoryHandler>& c);
    Ref<Label> _Title;
    void SetAsset(Value target, const Args& dataList) override;
    virtual void FillContent(const std::shared_ptr<LobbyCategory>& category) = 0;
};

class SlotLobbyGameCategoryHandler : public AbstractLobbyCategoryHandler {
public:
    static constexpr float kEndReached = 0.98f;
    static constexpr int kWholeCategory = -1;
    /// Whether the player is in the VIP room (lobby type "VIP", exactly), whose pop-ups have a look of their own.
    static bool InVipRoom();
    static void Describe(Class<SlotLobbyGameCategoryHandler>& c);

    Ref<Object> _Content; // the tiles' parent in the row's scroll view
    Ref<ScrollView> _Scroll;
    /// Shows the games in place of _Content's tiles when set.
    Ref<GridViewManager> gridViewManager;
    std::string _TileTemplate = "lobby/GameTile";
    /// The tile of a featured game that names its own title picture or screenshot; without one, the plain tile.
    std::string _FeaturedTileTemplate;
    Ref<Object> _LoadingStatus; // shown while a further page loads
    /// The sub-lobby pop-up that see-all opens (the VIP one in the VIP lobby); see-all does nothing without one.
    std::string _GameListPopup;
    std::string _GameListPopupVIP = "lobby/SubLobbyPopupVIP";
    int _ItemsPerPage = 10;
    bool isVIPLobby = false;
    bool isRequestingNextPage = false;
    std::shared_ptr<LobbyGameCategory> mLobbyGameCategory;

    std::string CID() const;
    /// The lobby type sent with this row's requests; empty in the regular lobby.
    std::string RowLobbyType() const;
    void FillContent(const std::shared_ptr<LobbyCategory>& category) override;
    /// Asks for `page` of this row; ignored while a page request is pending.
    void GetLobbyGames(int page);
    /// Asks for the whole category and opens it in the sub-lobby pop-up.
    void OnClickSeeAll();
    /// The games shown: the tiles made, or the rows of the grid.
    size_t TileCount() const;
    /// Binds the row as SetAsset does, title and category, but makes none of its tiles yet.
    void BindLater(Value target, const Args& dataList);
    /// Makes and fills up to `most` of the tiles the row owes, in the category's order; how many it made.
    size_t MakeTiles(size_t most);
    /// The tiles bound but not made yet.
    size_t TilesOwed() const;
    bool HasMorePages() const { return mHasMore; }

    void OnCreated() override;

private:
    void OnScrolled(Vec2 position);
    /// Hands the category's games to the grid; a further page goes after those it shows.
    void ShowInGrid(const std::shared_ptr<LobbyCategory>& category, bool nextPage);
    void AddTiles(const std::shared_ptr<LobbyCategory>& category);
    void AddTile(const std::shared_ptr<ListItemData>& item);
    bool ShowsFeatured(const SlotGames& game) const;
    void GetLobbyGameResponse(const HTTPResponse& response);
    void OnWholeCategory(const GetSlotLobbyResponse& answer);
    bool mHasMore = false;
    bool mBindingLater = false;           // inside BindLater: AddTiles keeps the category as owed
    std::shared_ptr<LobbyCategory> mOwed; // the category whose tiles from mNextOwed on are not made yet
    size_t mNextOwed = 0;
    ListItemsPtr mGridRows; // the grid's rows: the grid empties the list it is handed when it is handed another
};

} // namespace hv
