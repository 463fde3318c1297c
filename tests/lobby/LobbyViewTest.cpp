// The lobby's games view, rows and tiles, built from their templates.
#include "LobbyBackend.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/OpenSearch.h"
#include "lobby/menus/LobbySubGameView.h"
#include "lobby/menus/SearchGameView.h"
#include "lobby/menus/SlotGameSearchHandler.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/scene/SlotLobbyGameCategoryHandler.h"
#include "lobby/scene/SlotLobbyGamesV3.h"
#include "lobby/tiles/GameFavoritesHandler.h"
#include "lobby/tiles/SlotGameItem.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/CasinoSlotRequest.h"
#include "ui/lists/GridViewManager.h"

namespace hv::test {

namespace {
// The view finds its row list and empty state through the #rows and #empty references, so those
// ids must match the two objects below. Empty starts inactive, so a test that finds it active
// knows the view switched it on.
constexpr const char* kView = R"(<Object name="Lobby"><Canvas/>
  <SlotLobbyGamesV3 _ListViewManager="#rows" _EmptyState="#empty"/>
  <Object id="rows" name="Rows" anchor="fill"><VerticalLayout controlWidth="true"/></Object>
  <Object id="empty" name="Empty" active="false"/>
</Object>)";

std::string Categories(int count) {
    std::string text = R"({"url": "lobby/", "category": [)";
    // The separator goes before each entry except the first, so a count of 0 gives an empty but
    // valid array. Each row holds one game with the same id, so this answer suits row counts and
    // not checks of tile order.
    for (int i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + R"({"cid": "c)" + std::to_string(i) +
                R"(", "name": "Row", "slotGames": [{"gameId": "1", "img": "royal_gems"}]})";
    return text + "]}";
}

/// Categories named c0, c1, ..., each with `tiles` games whose ids tell their row and place ("0-0", "0-1", ...).
std::string Rows(int count, int tiles) {
    std::string text = R"({"url": "lobby/", "category": [)";
    for (int i = 0; i < count; ++i) {
        text += std::string(i ? "," : "") + R"({"cid": "c)" + std::to_string(i) + R"(", "name": "Row", "slotGames": [)";
        for (int t = 0; t < tiles; ++t)
            text += std::string(t ? "," : "") + R"({"gameId": ")" + std::to_string(i) + "-" + std::to_string(t) +
                    R"(", "img": "royal_gems"})";
        text += "]}";
    }
    return text + "]}";
}

// The flag travels as item 0 of the arguments, which is where the view looks for it.
void Ready(bool ready) { BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(ready)}); }

/// One category of `games` games, named "Game 1", "Game 2", ... in order.
std::shared_ptr<LobbyCategory> LongCategory(int games) {
    // The parsed response is a temporary that ends with the return statement, so it does not
    // itself keep the category alive. The see-all test needs that when it checks that the last
    // owner lets go.
    std::string text = R"({"url": "lobby/", "category": [{"cid": "top", "name": "Top", "slotGames": [)";
    for (int i = 1; i <= games; ++i)
        text += std::string(i > 1 ? "," : "") + R"({"gameId": "g)" + std::to_string(i) + R"(", "gameName": "Game )" +
                std::to_string(i) + R"(", "img": "royal_gems", "gameBroderTemplate": "T1"})";
    return GetSlotLobbyResponse::Parse(text + "]}]}")->FirstCategory();
}

/// The names the pop-up's tiles show now, of the tiles that are shown.
std::vector<std::string> ShownNames(const Object& popup) {
    std::vector<Ref<SlotGameItem>> tiles;
    popup.GetAllInChildren<SlotGameItem>(tiles);
    std::vector<std::string> names;
    for (auto& tile : tiles)
        names.push_back(tile->_GameName->Text());
    return names;
}
} // namespace

class LobbyView : public LobbyBackendTest {
protected:
    // The template is parsed anew on each call, and SlotLobbyGamesV3 sits on its root object, so
    // Get on the instance finds it.
    Ref<SlotLobbyGamesV3> MakeView() {
        auto node = Assets::ParseText(kView, "test");
        return E().GetAssets().Instantiate(*node)->Get<SlotLobbyGamesV3>();
    }
    // Plays one complete load: readiness is withdrawn, both answers are handed over, and the
    // closing Ready(true) lets the view draw. A null answer becomes an empty Value, which is how a
    // failed games request reaches the view. Tests that look at the view between these steps write
    // them out instead.
    static void Round(SlotLobbyGamesV3& view, const std::shared_ptr<GetSlotLobbyResponse>& answer) {
        Ready(false);
        view.FillGames(answer ? Args{Value(answer)} : Args{Value()});
        view.FillExtra(Args{});
        Ready(true);
    }
};

TEST_F(LobbyView, EveryRoundOfAnswersIsDrawn) {
    auto view = MakeView();
    Ready(false);
    view->FillGames(Args{Value(GetSlotLobbyResponse::Parse(Categories(2)))});
    EXPECT_EQ(view->RowCount(), 0u) << "nothing before the carousel answer and LobbyReady";
    view->FillExtra(Args{});
    // Both answers are in by now, so the missing readiness alone holds the rows back.
    EXPECT_EQ(view->RowCount(), 0u);
    Ready(true);
    EXPECT_EQ(view->RowCount(), 2u);

    Round(*view, GetSlotLobbyResponse::Parse(Categories(3))); // a reload
    EXPECT_EQ(view->RowCount(), 3u);
    Round(*view, nullptr); // a failed reload keeps the rows shown
    EXPECT_EQ(view->RowCount(), 3u);
    // The rows of the earlier round still stand, so a failed reload does not bring up the empty
    // state as a failed first load does.
    EXPECT_FALSE(view->_EmptyState->ActiveSelf());
}

// The rows are made at once, their tiles a few a frame, in order; a new round of answers starts over, and the tiles
// still owed to the rows it replaced are never made.
TEST_F(LobbyView, TilesComeAFewAFrameInOrderAndANewRoundStartsOver) {
    constexpr size_t kPerFrame = SlotLobbyGamesV3::kTilesPerFrame;
    auto view = MakeView();
    // Walks the rows in order and the tiles within each row, so comparing the result checks the
    // order of creation as well as the number.
    auto made = [&] {
        std::vector<std::string> ids;
        for (auto& row : view->_ListViewManager->Children())
            for (auto& tile : row->Get<SlotLobbyGameCategoryHandler>()->_Content->Children())
                ids.push_back(tile->Get<SlotGameItem>()->mCurrGame->GameId);
        return ids;
    };
    // Must hold at least kTilesPerFrame ids, since the check after the first round takes that many
    // from its start.
    const std::vector<std::string> all{"0-0", "0-1", "0-2", "0-3", "1-0", "1-1", "1-2", "1-3"};
    Round(*view, GetSlotLobbyResponse::Parse(Rows(2, 4)));
    ASSERT_EQ(view->RowCount(), 2u);
    EXPECT_EQ(made(), std::vector(all.begin(), all.begin() + kPerFrame)) << "the first ones at once";
    // Each pass runs one frame and expects one more batch, capped at the eight ids. With a batch
    // of 3, for example, the expected sizes would be 3 at once, then 6, then 8.
    for (size_t shown = kPerFrame; shown < all.size(); shown += kPerFrame) {
        Frames(1);
        EXPECT_EQ(made(), std::vector(all.begin(), all.begin() + std::min(all.size(), shown + kPerFrame)));
    }

    // Three rows of four owe twelve tiles, and no frame runs before the next round replaces them.
    Round(*view, GetSlotLobbyResponse::Parse(Rows(3, 4)));
    Round(*view, GetSlotLobbyResponse::Parse(Rows(1, 2))); // before the first round's tiles are all made
    // Enough frames for leftover work to show itself: a tile still made for the replaced rows
    // would add to the two ids expected below.
    Frames(10);
    EXPECT_EQ(made(), (std::vector<std::string>{"0-0", "0-1"}));
}

TEST_F(LobbyView, TheCarouselGoesAboveTheCategoriesAndTheTallCardsBelow) {
    auto extra = CarouselAndTallCardData::Parse(
        R"({"carouselList": [{"url": "lobby/", "cont": [{"img": [{"name": "banner_gems"}]}]}],
            "tallCardList": [{"url": "lobby/", "cont": [{"img": [{"name": "tall_fruit"}]}]}]})");
    ASSERT_TRUE(extra && extra->carouselCategory && extra->tallcardCategory);
    auto view = MakeView();
    Ready(false);
    view->FillGames(Args{Value(GetSlotLobbyResponse::Parse(Categories(3)))});
    view->FillExtra(Args{Value(extra)});
    Ready(true);
    // One carousel row, three categories and one tall card row make five.
    ASSERT_EQ(view->RowCount(), 5u);
    auto rows = view->_ListViewManager->Children();
    EXPECT_EQ(rows.front()->Name(), "CarouselRow");
    EXPECT_EQ(rows.back()->Name(), "TallCardRow");
    EXPECT_EQ(rows[1]->Name(), "CategoryRow");

    Round(*view, nullptr); // no games: the carousel and the tall cards alone
    Ready(false);
    view->FillGames(Args{Value()});
    view->FillExtra(Args{Value(extra)});
    Ready(true);
    // The games answer failed here too, but there is a carousel and a tall card list to draw, so
    // the old category rows are dropped: 1 + 0 + 1 = 2. Only a round that brings neither games nor
    // extras keeps what was shown.
    EXPECT_EQ(view->RowCount(), 2u);
}

TEST_F(LobbyView, AFailedFirstRequestShowsTheEmptyStateAndNoRows) {
    auto view = MakeView();
    Round(*view, nullptr);
    EXPECT_EQ(view->RowCount(), 0u);
    // There are no earlier rows to fall back on, unlike in a failed reload.
    EXPECT_TRUE(view->_EmptyState->ActiveSelf());
}

TEST_F(LobbyView, ReadinessIsTheFirstItemAndAnotherKindThereIsIgnored) {
    auto view = MakeView();
    Ready(false);
    view->FillGames(Args{Value(GetSlotLobbyResponse::Parse(Categories(2)))});
    view->FillExtra(Args{});
    // Sends the message directly because Ready can pass only a single bool, and these cases need a
    // second item.
    auto send = [](const Args& data) { BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, data); };
    send(Args{Value(std::string("ready")), Value(true)});
    EXPECT_EQ(view->RowCount(), 0u) << "a true further down is not the lobby's readiness";
    // The same two items in the other order: now item 0 is a true bool, and the string after it
    // does no harm.
    send(Args{Value(true), Value(std::string("ready"))});
    EXPECT_EQ(view->RowCount(), 2u);
}

TEST_F(LobbyView, AGoneViewHearsNothing) {
    auto view = MakeView();
    // The listener list is shared by the whole program, so the test compares with the count before
    // and does not assume that the view is the only listener.
    size_t before = BroadcastManager::ListenerCount(BroadcastKeys::LobbyReady);
    DestroyNow(view->Owner());
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::LobbyReady), before - 1);
}

TEST_F(LobbyView, ARefilledTileTakesTheNewGamesRibbonsAndLock) {
    // One tile is filled twice, as happens when a grid reuses it for another game.
    auto tile = E().GetAssets().Instantiate("lobby/GameTile")->Get<SlotGameItem>();
    auto fresh = SlotGames::Parse(
        R"({"gameId": "106", "newGame": "true", "featured": "true", "locked": "true", "unlockLvl": "6",
            "favourite": "true"})",
        "lobby/");
    // The flags are left out rather than set to false, so the tile has to treat a missing flag as
    // off and undo what the first game switched on.
    auto plain = SlotGames::Parse(R"({"gameId": "1", "gameName": "Royal Gems"})", "lobby/");
    tile->SetAsset({}, Args{Value(fresh)});
    EXPECT_TRUE(tile->newGameRibbonGO->ActiveSelf());
    EXPECT_TRUE(tile->featuredGameRibbonGO->ActiveSelf());
    EXPECT_TRUE(tile->_Lock->ActiveSelf());
    EXPECT_TRUE(tile->img_FavouriteIcon->ActiveSelf());
    EXPECT_TRUE(tile->_Favourite->IsFavourite());
    tile->SetAsset({}, Args{Value(plain)});
    EXPECT_FALSE(tile->newGameRibbonGO->ActiveSelf());
    EXPECT_FALSE(tile->featuredGameRibbonGO->ActiveSelf());
    EXPECT_FALSE(tile->_Lock->ActiveSelf());
    EXPECT_FALSE(tile->img_FavouriteIcon->ActiveSelf());
    EXPECT_FALSE(tile->_Favourite->IsFavourite());
}

// A featured game that names its own pictures takes the row's wide tile, which shows its screenshot and title from the
// back end; one without pictures, and every other game, keeps the plain tile.
TEST_F(LobbyView, AFeaturedGameWithItsPicturesTakesTheWideTile) {
    // The pictures are given as full addresses on the test's own back end, so that their download
    // can be observed at the end of the test.
    const std::string art = backend->BaseUrl() + "/lobby/art/featured_neon_nights_";
    // Three cases in one row: a plain game, a featured one without pictures, and a featured one
    // with both title and screenshot. Only the last may take the wide tile.
    auto answer = GetSlotLobbyResponse::Parse(R"({"url": "lobby/", "category": [{"cid": "top", "name": "Top",
        "slotGames": [{"gameId": "1", "img": "royal_gems"}, {"gameId": "117", "featured": "true"},
                      {"gameId": "102", "featured": "true", "fTitleImg": ")" +
                                              art + R"(title.svg",
                       "fScreenImg": ")" + art +
                                              R"(shot.svg"}]}]})");
    ASSERT_TRUE(answer);
    auto row = E().GetAssets().Instantiate("lobby/CategoryRow")->Get<SlotLobbyGameCategoryHandler>();
    row->SetAsset({}, Args{Value(answer->FirstCategory())});
    auto tiles = row->_Content->Children();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->Name(), "GameTile");
    EXPECT_EQ(tiles[1]->Name(), "GameTile") << "featured, but without pictures of its own";
    ASSERT_EQ(tiles[2]->Name(), "FeaturedGameTile");
    auto featured = tiles[2]->Get<SlotGameItem>();
    ASSERT_TRUE(featured->fTitleLazyLoader && featured->fScreenShotLazyLoader);
    EXPECT_TRUE(featured->featuredGameRibbonGO->ActiveSelf());
    // Each loader has to point at the Image on its own object. If both shared one, the title and
    // the screenshot would overwrite each other.
    for (auto loader : {featured->fTitleLazyLoader, featured->fScreenShotLazyLoader})
        EXPECT_EQ(loader->_image.Get(), loader->Get<Image>().Get()) << "the picture shows on its own image";
    // Waiting for the requests to reach the server shows that the loaders really fetch the
    // pictures, which the object checks above cannot tell.
    for (const char* picture :
         {"/lobby/art/featured_neon_nights_title.svg", "/lobby/art/featured_neon_nights_shot.svg"})
        EXPECT_TRUE(Pump([&] { return !Received(picture).empty(); })) << picture;
}

TEST_F(LobbyView, AFavouriteButtonIsUsableAgainAfterAFailedRequest) {
    auto tile = E().GetAssets().Instantiate("lobby/GameTile")->Get<SlotGameItem>();
    tile->SetAsset({}, Args{Value(SlotGames::Parse(R"({"gameId": "999"})", "lobby/"))}); // the server knows no 999
    auto favourite = tile->_Favourite;
    favourite->OnClickAddToFavorites();
    // The button is blocked as soon as it is clicked, before an answer can arrive, so a second
    // click cannot send the same request again.
    EXPECT_FALSE(favourite->favouriteButton->interactable);
    ASSERT_TRUE(Pump([&] { return favourite->favouriteButton->interactable; }));
    EXPECT_FALSE(favourite->IsFavourite());

    // Refilling the tile keeps its favourite component, so the reference taken above stays usable
    // for the second game.
    tile->SetAsset({}, Args{Value(SlotGames::Parse(R"({"gameId": "4"})", "lobby/"))});
    favourite->OnClickAddToFavorites();
    ASSERT_TRUE(Pump([&] { return favourite->IsFavourite(); }));
    // Checked without further waiting: by the time the favourite shows, the button must already be
    // released.
    EXPECT_TRUE(favourite->favouriteButton->interactable);
}

// A tile that opens no web games (play mode None) only leaves a web game for the web casino scene and notes it as
// the last one played.
TEST_F(LobbyView, ATileWithoutAPlayModeOnlyLeavesTheWebGameForItsScene) {
    // A small template of its own is used because the play mode is set there, on the component,
    // and this test needs None.
    auto root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Tile"><Canvas/>
      <SlotGameItem defaultGamePlayType="None"/></Object>)",
                                                               "test"));
    auto tile = root->Get<SlotGameItem>();
    // The view data outlives a test, so it is emptied first; what is found after the click must
    // then come from this click. It is emptied again at the end for the tests that follow.
    ZENTGameState::WebCasino().SetViewData(std::nullopt);
    tile->SetAsset(
        {}, Args{Value(SlotGames::Parse(R"({"gameId": "105", "provider": "HVW", "gameMode": "WEB"})", "lobby/"))});
    tile->OnClickGame();
    const auto& data = ZENTGameState::WebCasino().ViewData;
    // The web casino scene gets exactly two items, the game id first and the provider second, so
    // their order matters.
    ASSERT_TRUE(data && data->Size() == 2);
    EXPECT_EQ(data->At<std::string>(0), "105");
    EXPECT_EQ(data->At<std::string>(1), "HVW");
    EXPECT_EQ(UserProperty::LastPlayedGameId(), "105");
    ZENTGameState::WebCasino().SetViewData(std::nullopt);
}

TEST_F(LobbyView, ARowAsksForItsNextPageOnceAndAppendsIt) {
    auto row = E().GetAssets().Instantiate("lobby/CategoryRow")->Get<SlotLobbyGameCategoryHandler>();
    // Equals the page size of the first request below, so that page 2 carries on after the three
    // games already shown.
    row->_ItemsPerPage = 3;
    HTTPResponse first;
    first = SendAndWait(CasinoSlotRequest::CreateSlotLobbyRequest({}, false, "", false, "top", 1, 3));
    row->SetAsset({}, Args{Value(GetSlotLobbyResponse::Parse(first.responseData)->FirstCategory())});
    ASSERT_EQ(row->TileCount(), 3u);
    ASSERT_TRUE(row->HasMorePages());
    // Forgets the request for page 1, so the bodies read later are the ones the row itself sent.
    Call("POST", "/control/requests/clear");
    row->GetLobbyGames(2);
    row->GetLobbyGames(2); // pending: asks for nothing more
    ASSERT_TRUE(Pump([&] { return !row->isRequestingNextPage; }));
    // At least two pages of three. The bound is open above because the row may go on to a further
    // page by itself, and for the same reason only bodies with cp 2 are counted below.
    EXPECT_GE(row->TileCount(), 6u);
    int pageTwo = 0;
    for (auto& body : Bodies("/casino/casino-lobby"))
        pageTwo += body["cp"].Text() == "2";
    EXPECT_EQ(pageTwo, 1);

    // In a VIP room the row's pages come from that room's categories, whichever row template it uses.
    UserProperty::LobbyType = "VIP";
    // The lobby type is looked up when asked for, not kept from the time the row was filled: the
    // same row answers VIP now and an empty string after the reset.
    EXPECT_EQ(row->RowLobbyType(), "VIP");
    UserProperty::LobbyType.reset();
    EXPECT_EQ(row->RowLobbyType(), "");
}

// A next page whose games come in an object is an invalid answer: the player is told so, and the row asks no more.
TEST_F(LobbyView, ARowsNextPageWithGamesInAnObjectIsRefusedAloud) {
    auto scene = W().Create("Scene");
    scene->Add<Canvas>(); // where the alert goes
    auto row = E().GetAssets().Instantiate("lobby/CategoryRow", scene)->Get<SlotLobbyGameCategoryHandler>();
    row->_ItemsPerPage = 3;
    HTTPResponse first = SendAndWait(CasinoSlotRequest::CreateSlotLobbyRequest({}, false, "", false, "top", 1, 3));
    row->SetAsset({}, Args{Value(GetSlotLobbyResponse::Parse(first.responseData)->FirstCategory())});
    ASSERT_TRUE(row->HasMorePages());
    // Drops alerts left from earlier, so that the one found at the end belongs to the refused
    // page.
    AlertDialog::ClearAllAlerts();
    // The body still names a next page, np 3. When the row reports no more pages afterwards, that
    // comes from the refusal and not from having reached the last page.
    AddFault(R"({"kind": "answer", "path": "/casino/casino-lobby", "body": {"url": "lobby/", "category": [
        {"cid": "top", "name": "Top", "slotGames": {"gameId": "9", "img": "royal_gems"}, "cp": "2", "np": "3"}]}})");
    row->GetLobbyGames(2);
    ASSERT_TRUE(Pump([&] { return !row->isRequestingNextPage; }));
    EXPECT_FALSE(row->HasMorePages());
    EXPECT_EQ(row->TileCount(), 3u);
    // An alert may be on screen already or still wait in the queue; either counts as telling the
    // player.
    EXPECT_TRUE(AlertDialog::IsActive() || AlertDialog::QueuedCount() > 0) << "the refusal must be said";
    AlertDialog::ClearAllAlerts();
    DestroyNow(scene);
}

TEST_F(LobbyView, ARowThatGoesBeforeItsSeeAllAnswerStillTakesTheBusyDialogDown) {
    auto scene = W().Create("Scene");
    scene->Add<Canvas>(); // where the busy dialog goes
    auto row = E().GetAssets().Instantiate("lobby/CategoryRow", scene)->Get<SlotLobbyGameCategoryHandler>();
    HTTPResponse first = SendAndWait(CasinoSlotRequest::CreateSlotLobbyRequest({}, false, "", false, "top", 1, 3));
    row->SetAsset({}, Args{Value(GetSlotLobbyResponse::Parse(first.responseData)->FirstCategory())});
    row->OnClickSeeAll();
    // The dialog is up while the request is still open, and no frame runs before the row is
    // destroyed, so the answer finds its row gone.
    ASSERT_TRUE(StatusDialog::pIsActive());
    DestroyNow(row->Owner()); // the lobby refilled with fewer rows
    // Taking the dialog down therefore must not depend on the row still existing, or the player
    // would be left behind a busy dialog.
    EXPECT_TRUE(Pump([] { return !StatusDialog::pIsActive(); }));
}

namespace {

// Only starts the search. The answer comes later, so callers pump until the tile count or the
// server's record shows it.
void Search(SearchGameView& search, const std::string& key) {
    search._Searchkey_Input->SetText(key);
    search.SearchGames();
}

} // namespace

TEST_F(LobbyView, ASearchWithoutHitsClearsTheEarlierOnes) {
    auto search = test::OpenSearch();
    ASSERT_TRUE(search);
    Frames(2);
    EXPECT_TRUE(search->_Searchkey_Input->IsFocused()) << "the field takes the keys as the search opens";
    Search(*search, "garden");
    ASSERT_TRUE(Pump([&] { return search->TileCount() == 1; }));
    EXPECT_FALSE(search->go->ActiveSelf());
    Search(*search, "no such game");
    ASSERT_TRUE(Pump([&] { return search->TileCount() == 0; }));
    // The object go appears for a search that succeeded without hits. It is hidden while there are
    // hits, and it stays hidden after a failed search as well.
    EXPECT_TRUE(search->go->ActiveSelf());

    // A failed search clears what an earlier one found, and the server's alert says why.
    Search(*search, "garden");
    // One tile must be showing before the failure; otherwise a count of 0 afterwards would prove
    // nothing.
    ASSERT_TRUE(Pump([&] { return search->TileCount() == 1; }));
    AddFault(R"({"kind": "fail", "path": "/casino/slot-game-search", "status": "500"})");
    // The same key found a game a moment ago, so dropping to no tiles can only come from the
    // failed request.
    Search(*search, "garden");
    ASSERT_TRUE(Pump([&] { return search->TileCount() == 0; }));
    EXPECT_FALSE(search->go->ActiveSelf());
}

TEST_F(LobbyView, WithASubLobbyOpenTheSearchLooksInItsCategory) {
    Ref<Object> subLobby = W().Create("SubLobby");
    auto row = E().GetAssets().Instantiate("lobby/CategoryRow", subLobby)->Get<SlotLobbyGameCategoryHandler>();
    HTTPResponse first = SendAndWait(CasinoSlotRequest::CreateSlotLobbyRequest({}, false, "", false, "top", 1, 3));
    row->SetAsset({}, Args{Value(GetSlotLobbyResponse::Parse(first.responseData)->FirstCategory())});
    // Guards the comparisons below, which would also hold if both ids were empty.
    ASSERT_FALSE(row->CID().empty());
    auto opener = W().Create("SearchButton")->Add<SlotGameSearchHandler>();
    // The opener is given only the sub-lobby object, so it has to find the category through the
    // row placed inside it.
    opener->_SubLobbyGO = subLobby;
    opener->OnClickSearch();
    auto search = W().FindRoot("SearchPopup")->Get<SearchGameView>();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->cid, row->CID());
    Call("POST", "/control/requests/clear");
    Search(*search, "garden");
    ASSERT_TRUE(Pump([&] { return Bodies("/casino/slot-game-search").size() == 1; }));
    EXPECT_EQ(Bodies("/casino/slot-game-search")[0]["cid"].Text(), row->CID());
}

TEST_F(LobbyView, AnEmptySearchAsksForOneBlankInEveryCategory) {
    auto search = test::OpenSearch();
    ASSERT_TRUE(search);
    // Cleared after the popup is open, so the single body expected next is the one this search
    // sends.
    Call("POST", "/control/requests/clear");
    Search(*search, "");
    ASSERT_TRUE(Pump([&] { return Bodies("/casino/slot-game-search").size() == 1; }));
    Json body = Bodies("/casino/slot-game-search")[0];
    // The empty field is sent as one space and the missing category as "0". All three values are
    // texts in the body, the false included.
    EXPECT_EQ(body["sKey"].Text(), " ");
    EXPECT_EQ(body["cid"].Text(), "0");
    EXPECT_EQ(body["embIosApp"].Text(), "false");
}

// Within a category the search finds that category's games only, and shows all it found, however many.
TEST_F(LobbyView, ASearchWithinASubLobbyFindsItsCategorysGamesOnly) {
    // Two categories are enlarged so that a search that ignored the category could also draw on
    // the 50 games of classic and miss the exact 300 expected below.
    for (const char* body : {R"({"cid": "new", "count": "300"})", R"({"cid": "classic", "count": "50"})"})
        ASSERT_EQ(Call("POST", "/control/lobby-games", Json::Parse(body)).status, 200);
    auto search = test::OpenSearch();
    ASSERT_TRUE(search);
    search->cid = "new"; // as the open sub-lobby gives it
    Search(*search, "extra reels");
    ASSERT_TRUE(Pump([&] { return search->TileCount() == 300; })) << search->TileCount();
}

// The VIP room ("VIP" exactly) opens its own look of the search; any other lobby type, the plain one.
TEST_F(LobbyView, TheVipRoomHasItsOwnSearch) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"VIP", "SearchPopupVIP"}, {"vip", "SearchPopup"}, {std::nullopt, "SearchPopup"}};
    for (const auto& [type, name] : cases) {
        // The last case assigns an empty optional, which is the same as having no lobby type. The
        // lower-case one shows that the comparison minds case.
        UserProperty::LobbyType = type;
        auto search = test::OpenSearch();
        ASSERT_TRUE(search);
        EXPECT_EQ(search->Owner()->Name(), name) << type.value_or("none");
        // The popup has to go before the next case, so that each pass opens a new one in the look
        // of its own lobby type.
        DestroyNow(search->Owner());
    }
    UserProperty::LobbyType.reset();
}

// See all of a long category makes only the tiles in view, shows the last game once scrolled to the end, and keeps
// nothing of the category once closed.
TEST_F(LobbyView, SeeAllOfALongCategoryMakesOnlyTheTilesInViewAndLetsThemGoOnClose) {
    // A fixed screen size keeps the number of visible lines, and with it the bounds on tiles
    // below, the same wherever the test runs.
    E().GetUi().SetScreenPixels({1334, 750});
    auto canvas = W().Create("Canvas");
    canvas->Add<Canvas>();
    auto popup = E().GetAssets().Instantiate("lobby/SubLobbyPopup", canvas);
    // Watches the category without owning it. The block below ends the test's own shared pointer,
    // so from then on only the popup's side can keep the games alive.
    std::weak_ptr<LobbyCategory> held;
    {
        auto category = LongCategory(3000);
        held = category;
        popup->Get<LobbySubGameView>()->SetAsset({}, Args{Value(category)});
    }
    Frames(2);
    auto view = popup->Get<LobbySubGameView>();
    // Counts the games in the list, not the tile objects made for them; made() counts the objects.
    ASSERT_EQ(view->TileCount(), 3000u);
    const auto made = [&] {
        std::vector<Ref<SlotGameItem>> tiles;
        // The extra argument takes in inactive tiles too, so spare ones that wait out of sight
        // cannot escape the count.
        popup->GetAllInChildren<SlotGameItem>(tiles, true);
        return tiles.size();
    };
    const size_t tiles = made();
    EXPECT_GE(tiles, 10u) << "two lines of five in view";
    EXPECT_LE(tiles, 40u);
    auto first = ShownNames(*popup);
    EXPECT_NE(std::find(first.begin(), first.end(), "Game 1"), first.end());

    auto scroll = view->gridViewManager->Obj().Get<ScrollView>();
    for (int i = 0; i < 30; ++i) {
        // Goes down in 30 equal steps, from 1 - 1/30, about 0.967, to exactly 0, with a frame
        // after each so that the grid can move its tiles to the games coming into view.
        scroll->SetVerticalNormalized(1 - static_cast<float>(i + 1) / 30); // at 0, the end
        Frames(1);
    }
    auto last = ShownNames(*popup);
    EXPECT_NE(std::find(last.begin(), last.end(), "Game 3000"), last.end());
    // Whole names are compared, so "Game 1" is not mistaken for one such as "Game 1000". Its
    // absence shows that the first tiles were given to other games.
    EXPECT_EQ(std::find(last.begin(), last.end(), "Game 1"), last.end());
    EXPECT_EQ(made(), tiles) << "scrolling made no tiles";

    view->OnClickClose();
    Frames(2);
    EXPECT_TRUE(held.expired()) << "the category's games are let go with the pop-up";
}

// In a grid a further page comes at the end and goes after the games shown, as it does in a row.
TEST_F(LobbyView, AGridAsksForTheNextPageAtItsEndAndAppendsIt) {
    E().GetUi().SetScreenPixels({1334, 750});
    auto canvas = W().Create("Canvas");
    canvas->Add<Canvas>();
    auto view = E().GetAssets().Instantiate("lobby/SubLobbyPopup", canvas)->Get<LobbySubGameView>();
    // Set before the first page is asked for: 40 games at 15 a page leave more to fetch after the
    // first 15.
    ASSERT_EQ(Call("POST", "/control/lobby-games", Json::Parse(R"({"cid": "top", "count": "40"})")).status, 200);
    view->_ItemsPerPage = 15;
    HTTPResponse first = SendAndWait(CasinoSlotRequest::CreateSlotLobbyRequest({}, false, "", false, "top", 1, 15));
    view->SetAsset({}, Args{Value(GetSlotLobbyResponse::Parse(first.responseData)->FirstCategory())});
    Frames(2);
    ASSERT_EQ(view->TileCount(), 15u);
    view->gridViewManager->Obj().Get<ScrollView>()->SetVerticalNormalized(0); // the end: three lines of five
    // 15 + 15 makes 30, but a third page may already have arrived by the time the condition is
    // checked, so more is accepted.
    ASSERT_TRUE(Pump([&] { return view->TileCount() >= 30; }));
    // The grid has to be told of the appended games as well; with the old total it could not
    // scroll to them.
    EXPECT_EQ(view->gridViewManager->TotalItems(), static_cast<int>(view->TileCount()));
}

// A grid hands each tile the latest quest of every game; each tile shows its own game's, the newest, or none.
TEST_F(LobbyView, GridTilesPickTheirOwnGamesLatestQuest) {
    // The quests differ only in game and progress, so the completed number alone tells which one a
    // tile picked.
    auto quest = [](const char* game, int complete) {
        return QuestStatusData::Parse(Json::Parse(std::string(R"({"questId": "q", "gameId": ")") + game +
                                                  R"(", "complete": )" + std::to_string(complete) +
                                                  R"(, "total": 20})"));
    };
    // The list runs from oldest to newest. Game g1 appears twice, with 3 and later 9, so
    // LatestQuests must keep the 9 and return two quests for the three records.
    UserProperty::LobbyTallcardAndCarouselSpinAndWinList = std::make_shared<std::vector<std::shared_ptr<Record>>>(
        std::vector<std::shared_ptr<Record>>{quest("g1", 3), quest("g2", 5), quest("g1", 9)});
    Args quests = LatestQuests();
    EXPECT_EQ(quests.Size(), 2u) << "one a game";
    auto tile = E().GetAssets().Instantiate("lobby/GameTile")->Get<SlotGameItem>();
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"g1", true, "9"}, {"g2", true, "5"}, {"g3", false, ""}};
    // The same tile serves all three cases, and g3 comes last, so its missing quest has to hide
    // the status that g2 left on.
    for (const auto& [game, shown, complete] : cases) {
        Args data{Value(SlotGames::Parse(std::string(R"({"gameId": ")") + game + R"("})", "lobby/"))};
        // The game is item 0 and the quests of all games follow it, so the tile has to choose by
        // game id and not by position.
        for (auto& q : quests)
            data.Add(q);
        tile->SetAsset({}, data);
        EXPECT_EQ(tile->spinStatusGo->ActiveSelf(), shown) << game;
        // The number is read only while the status is shown, since a hidden label may still carry
        // the previous game's text.
        if (shown) EXPECT_EQ(tile->spinCompletedLevel->Text(), complete) << game;
    }
    // The quest list is shared state, so it is dropped here to keep tiles in later tests from
    // showing these quests.
    UserProperty::LobbyTallcardAndCarouselSpinAndWinList.reset();
}

} // namespace hv::test
