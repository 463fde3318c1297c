// The lobby manager's own buttons, the landing page's data, the left drawer and the help pop-ups.
#include "LobbyBackend.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "lobby/drawer/HvLeftDrawerController.h"
#include "lobby/drawer/HvLeftDrawerItemHandler.h"
#include "lobby/drawer/LeftTrayOrTallCardDetails.h"
#include "lobby/help/ContactUsPopupHandler.h"
#include "lobby/help/GetHelpPopupHandler.h"
#include "lobby/landing/LandingPageInfo.h"
#include "lobby/landing/WelcomePageHandler.h"
#include "lobby/menus/HowToData.h"
#include "lobby/menus/HowToLoader.h"
#include "lobby/menus/HowToPopupHandler.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/scene/SlotLobbyGamesV3.h"
#include "lobby/scene/SlotLobbyManagerV3.h"
#include "lobby/scene/VipSlotLobbyManagerV3.h"
#include "lobby/tiles/GameFavoritesHandler.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "messages/notifications/NotificationContent.h"
#include "net/AlertDialogInfo.h"
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv::test {

namespace {
// The manager names its toast canvas by id before that object is declared, so the reference has to
// resolve over the whole parsed scene. No games view is wired here; tests that look at rows or at
// received game data build a scene of their own.
constexpr const char* kLobby = R"(<Object name="Lobby"><Canvas/>
  <SlotLobbyManagerV3 _ToastCanvas="#toasts"/>
  <Object id="toasts" name="Toasts" anchor="fill"/>
</Object>)";
} // namespace

// Fixture for the tests that need a running engine and back end. The cases that only parse or
// compute are plain TESTs under other suite names and do without it.
class LobbyScreens : public LobbyBackendTest {
protected:
    // Walks the labels under every root of the world and compares whole texts, so a label that
    // merely contains the words does not count. It knows nothing of which dialog a label belongs
    // to, so a message left over from an earlier step would be found too.
    bool AnyLabelShows(const std::string& text) {
        for (auto& root : E().GetWorld().Roots()) {
            std::vector<Ref<Label>> labels;
            root->GetAllInChildren(labels, false);
            for (auto& label : labels)
                if (label->Text() == text) return true;
        }
        return false;
    }
    Ref<SlotLobbyManagerV3> MakeLobby() {
        return E().GetAssets().Instantiate(*Assets::ParseText(kLobby, "test"))->Get<SlotLobbyManagerV3>();
    }
    // LobbyType is static and outlives a test. It is cleared here so that a "VIP" set by one test
    // cannot steer the next one's lobby.
    void TearDown() override {
        UserProperty::LobbyType.reset();
        LobbyBackendTest::TearDown();
    }
};

TEST_F(LobbyScreens, TheFriendsButtonAsksForTheFriendsAndLeavesNothingBusy) {
    auto lobby = MakeLobby();
    Frames(2);
    lobby->OnClickSocial();
    // The answer arrives over several frames, so the test pumps until the busy dialog is gone
    // instead of checking at once.
    EXPECT_TRUE(Pump([] { return !StatusDialog::pIsActive(); })) << "the friends' answer ends the busy dialog";
    EXPECT_FALSE(E().GetWorld().FindAnywhere("NotYetAvailableToast"));
}

TEST_F(LobbyScreens, TheRegularLobbyDropsTheVipLobbyType) {
    auto lobby = MakeLobby();
    // Set beforehand so that the empty value checked below can only come from the update.
    UserProperty::LobbyType = "VIP";
    const ViewID* own = ApplicationConfig::Instance().LobbyScreen();
    ASSERT_TRUE(own);
    EXPECT_EQ(lobby->UpdateView(own, {}), UpdateViewStatus::InComplete);
    EXPECT_FALSE(UserProperty::LobbyType.has_value());
    // The update above has just cleared the type; it is set again to give the refused update
    // something it could wrongly remove.
    UserProperty::LobbyType = "VIP";
    EXPECT_EQ(lobby->UpdateView(&ZENTGameState::SlotLobbyVip().SlotLobbyVIPView, {}), UpdateViewStatus::Failed);
    EXPECT_EQ(UserProperty::LobbyType, "VIP") << "another view's update changes nothing";
}

TEST_F(LobbyScreens, TheVipLobbyWithoutALobbyTypeStillOpensTheVipRoom) {
    auto vip = E().GetAssets()
                   .Instantiate(*Assets::ParseText(R"(<Object name="Vip"><Canvas/>
      <VipSlotLobbyManagerV3/></Object>)",
                                                   "test"))
                   ->Get<VipSlotLobbyManagerV3>();
    // With the type cleared first, the "VIP" found after the update must have been put there by
    // the VIP manager itself.
    UserProperty::LobbyType.reset();
    EXPECT_EQ(vip->UpdateView(&ZENTGameState::SlotLobbyVip().SlotLobbyVIPView, {}), UpdateViewStatus::InComplete);
    EXPECT_EQ(UserProperty::LobbyType, "VIP");
    // The update only starts the request. Waiting until the back end has recorded a body also
    // keeps back() below from being called on an empty list.
    ASSERT_TRUE(Pump([&] { return !Bodies("/casino/casino-lobby").empty(); }));
    EXPECT_EQ(Bodies("/casino/casino-lobby").back()["lobby"].Text(), "VIP");
}

// Which outcomes of the games request reach the games view: every one in the regular lobby (so that it can show the
// rows it has, or its empty state); in the VIP lobby only an answer with categories.
TEST_F(LobbyScreens, TheGamesViewHearsOfTheGamesAnswerAsEachLobbyWants) {
    // One run of the table: the element name of the manager to build, the fault to plant (an empty
    // string plants none) and whether the games view should have received data by the end.
    struct Case {
        const char* manager;
        const char* fault;
        bool filled;
    };
    const Case cases[] = {
        {"SlotLobbyManagerV3", R"({"kind": "fail", "path": "/casino/casino-lobby", "status": "500"})", true},
        {"VipSlotLobbyManagerV3", R"({"kind": "fail", "path": "/casino/casino-lobby", "status": "500"})", false},
        {"VipSlotLobbyManagerV3",
         R"({"kind": "answer", "path": "/casino/casino-lobby", "body": {"url": "lobby/", "category": []}})", false},
        {"VipSlotLobbyManagerV3", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.manager) + " " + c.fault);
        // The manager's element name is spliced between two raw strings, so both lobbies are
        // tested in the same scene, with the same games view and rows object.
        const std::string scene = std::string(R"(<Object name="Lobby"><Canvas/><)") + c.manager +
                                  R"( _slotLobbyGames="#games"/>
          <Object id="games" name="Games"><SlotLobbyGamesV3 _ListViewManager="#rows"/></Object>
          <Object id="rows" name="Rows"/></Object>)";
        auto root = E().GetAssets().Instantiate(*Assets::ParseText(scene, "test"));
        // Asked for by the regular type in each case; the VIP manager has to be found through it
        // as well, and the rest of the loop then needs no second branch for it.
        auto lobby = root->Get<SlotLobbyManagerV3>();
        auto games = root->FindDeep("Games")->Get<SlotLobbyGamesV3>();
        ASSERT_TRUE(lobby && games);
        // Tests the first character, so the empty string of the last case adds no fault and the
        // back end's real answer comes through.
        if (*c.fault) AddFault(c.fault);
        ZENTGameState::SlotLobby().SetViewData(Args{});
        const bool vip = std::string_view(c.manager) == "VipSlotLobbyManagerV3";
        const ViewID* view =
            vip ? &ZENTGameState::SlotLobbyVip().SlotLobbyVIPView : ApplicationConfig::Instance().LobbyScreen();
        EXPECT_EQ(lobby->UpdateView(view, {}), UpdateViewStatus::InComplete);
        // This flag serves as the sign that the games answer has been dealt with, whether it
        // succeeded or failed. Reading the games view earlier would see its state from before the
        // answer.
        ASSERT_TRUE(Pump([&] { return lobby->mIsReloadLobbyGameDataListenerAdded; }));
        EXPECT_EQ(games->isGameDataReceived, c.filled);
        // The level counts as processed only after a usable answer. The failed regular lobby gives
        // true && (false || false), so false, although its view was told; the VIP lobby without a
        // fault gives true && (true || true), so true.
        EXPECT_EQ(lobby->IsLevelProcessed(), c.filled && (vip || !*c.fault));
        // Each case's lobby goes before the next is built, so two managers never live side by
        // side, and the type a VIP case leaves behind does not reach the following one.
        DestroyNow(root);
        UserProperty::LobbyType.reset();
    }
}

// A failed carousel answer tells the player even when the server sent no words of its own, keeps the last good
// cards for the view, and leaves session and redirection failures to the network layer.
TEST_F(LobbyScreens, AFailedCarouselAnswerSaysSoAndKeepsTheLastCards) {
    // A derived class may name a protected member of its base. The pointer it hands out has the
    // type of the class that declares the listener, so it can be called on the ordinary lobby
    // without a cast and an answer can be fed in without the network.
    struct Probe : SlotLobbyManagerV3 {
        static auto Listener() { return &Probe::GetLobbyExtraItemsListener; }
    };
    auto lobby = MakeLobby();
    Frames(2);
    // A good answer comes first, because there must be cards in place before a failure can be
    // shown to keep them.
    HTTPResponse good;
    good.responseStatus = ResponseStatus::Success;
    good.responseData = R"({"vipBtnList": [{"url": "lobby/", "cont": [{"img": [{"name": "b", "cmd": "LOAD_VIEW",
        "acont": {"vid": "VIPLOBBY"}}]}]}]})";
    ((*lobby).*Probe::Listener())(good);
    // Compared by pointer below: the lobby must still hold this very object, not a new one with
    // equal contents.
    const auto kept = lobby->carouselAndTallCardData;
    ASSERT_TRUE(kept);
    const std::string words = E().GetTexts().Get("ERROR_INVALID_RESPONSE");
    // The flag says whether the player should see the message. Both silent statuses come first,
    // then the two that must speak.
    const std::pair<ResponseStatus, bool> cases[] = {{ResponseStatus::SessionError, false},
                                                     {ResponseStatus::RedirectionError, false},
                                                     {ResponseStatus::Fail, true},
                                                     {ResponseStatus::ServerError, true}};
    for (auto [status, told] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        HTTPResponse failed;
        // Only the status is set and responseData stays empty, so the words looked for can come
        // from nowhere but the client's own text table.
        failed.responseStatus = status;
        ((*lobby).*Probe::Listener())(failed);
        Frames(2);
        EXPECT_EQ(AnyLabelShows(words), told);
        EXPECT_EQ(lobby->carouselAndTallCardData, kept);
        // Without this the message of the Fail case would still be on screen in the ServerError
        // case, which would then pass without an alert of its own.
        AlertDialog::ClearAllAlerts();
        Frames(2);
    }
}

// Retry after a visit whose two lobby requests both failed asks for both again, so the carousel, the tall cards
// and the VIP button come back; a games answer without a level block keeps the level the player already has.
TEST_F(LobbyScreens, RetryAsksAgainForWhatFailedAndAnAnswerWithoutALevelKeepsTheKnownOne) {
    const std::string scene = R"(<Object name="Lobby"><Canvas/><SlotLobbyManagerV3 _slotLobbyGames="#games"/>
      <Object id="games" name="Games"><SlotLobbyGamesV3 _ListViewManager="#rows"/></Object>
      <Object id="rows" name="Rows"/></Object>)";
    // Each fault is limited to one use, so the first visit fails on both paths and the same
    // requests succeed when the retry repeats them.
    AddFault(R"({"kind": "fail", "path": "/casino/casino-lobby", "status": "500", "times": "1"})");
    AddFault(R"({"kind": "fail", "path": "/lobby/carousel-tallcard", "status": "500", "times": "1"})");
    auto root = E().GetAssets().Instantiate(*Assets::ParseText(scene, "test"));
    auto lobby = root->Get<SlotLobbyManagerV3>();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->UpdateView(ApplicationConfig::Instance().LobbyScreen(), {}), UpdateViewStatus::InComplete);
    ASSERT_TRUE(Pump([&] { return lobby->mIsReloadLobbyGameDataListenerAdded; }));
    // This tells only that the request has reached the back end. The frames after it give the
    // failed answer time to come back to the lobby before the missing cards are checked.
    ASSERT_TRUE(Pump([&] { return Received("/lobby/carousel-tallcard").size() == 1; }));
    Frames(20);
    EXPECT_FALSE(lobby->carouselAndTallCardData);
    AlertDialog::ClearAllAlerts();

    // Dismissing the alerts above changes no data; it is this call that must send both requests
    // again.
    lobby->OnClickRetry();
    ASSERT_TRUE(Pump([&] { return lobby->carouselAndTallCardData != nullptr; }));
    // One request from the failed visit and one from the retry. A third would mean that the retry
    // asked twice.
    EXPECT_EQ(Received("/lobby/carousel-tallcard").size(), 2u);
    // Needed before the last step: with no level known yet, "unchanged" would hold for an empty
    // value too and prove nothing.
    ASSERT_TRUE(UserProperty::UserLevel);

    // A reload that brings no level block (as a favourite's does) leaves the level alone.
    const auto level = UserProperty::UserLevel;
    // Same device as in the carousel test, here for the listener of the games answer.
    struct Probe : SlotLobbyManagerV3 {
        static auto Listener() { return &Probe::GetLobbyGamesResponseListener; }
    };
    HTTPResponse reload;
    reload.responseStatus = ResponseStatus::Success;
    // A successful answer with a category but without any level data, which is the case that could
    // wipe the known level.
    reload.responseData = R"({"url": "lobby/", "category": [{"catName": "All", "games": []}]})";
    ((*lobby).*Probe::Listener())(reload);
    EXPECT_EQ(UserProperty::UserLevel, level);
    DestroyNow(root);
}

// Each reload through the manager is drawn, not only the first: the player's favourites row comes with one reload
// and goes with the next.
TEST_F(LobbyScreens, EveryReloadIsDrawn) {
    const std::string scene = R"(<Object name="Lobby"><Canvas/><SlotLobbyManagerV3 _slotLobbyGames="#games"/>
      <Object id="games" name="Games"><SlotLobbyGamesV3 _ListViewManager="#rows"/></Object>
      <Object id="rows" name="Rows"/></Object>)";
    auto root = E().GetAssets().Instantiate(*Assets::ParseText(scene, "test"));
    auto lobby = root->Get<SlotLobbyManagerV3>();
    auto games = root->FindDeep("Games")->Get<SlotLobbyGamesV3>();
    EXPECT_EQ(lobby->UpdateView(ApplicationConfig::Instance().LobbyScreen(), {}), UpdateViewStatus::InComplete);
    ASSERT_TRUE(Pump([&] { return games->RowCount() > 0; }));
    // The row count before any favourite is the baseline, so the test does not depend on how many
    // categories the back end lists.
    const size_t rows = games->RowCount();
    // Writes the favourite straight to the back end, past the client's own handlers, so a changed
    // row count can only come from the reload. For "enableList" the body is {"type": "FAVOU",
    // "enableList": ["4"]} plus the player's token.
    auto favourite = [&](const char* list) {
        Json body = Json::Parse(std::string(R"({"type": "FAVOU", ")") + list + R"(": ["4"]})");
        body.SetText("ZentToken", NetNeighbours::Get().zentToken);
        Post("/casino/update-games", body);
    };
    auto reload = [&] { BroadcastManager::BroadcastMessage(BroadcastKeys::ReloadLobby, Args{Value(true)}); };

    favourite("enableList");
    reload();
    // Waiting for the extra row also makes sure the first reload has been drawn before the second
    // change is made; otherwise the two could not be told apart.
    EXPECT_TRUE(Pump([&] { return games->RowCount() == rows + 1; })) << "the first reload";
    favourite("disableList");
    reload();
    EXPECT_TRUE(Pump([&] { return games->RowCount() == rows; })) << "the second reload";
    DestroyNow(root);
}

// The refresh names itself in its first item; the same text further down the list is another message.
TEST_F(LobbyScreens, OnlyARefreshNamedFirstAsksForTheCardsAgain) {
    // The lobby is built but never given a view update, so it has not asked for cards by itself
    // and each request counted below stems from a broadcast.
    auto lobby = MakeLobby();
    Frames(2);
    auto refresh = [](const Args& data) { BroadcastManager::BroadcastMessage(BroadcastKeys::RefreshTallcard, data); };
    // The right text in the second place, then a first item that is no string, then no items at
    // all: the listener has to check both length and type before it reads the first item.
    refresh(Args{Value(std::string("OTHER")), Value(std::string("REFRESHTALLCARD"))});
    refresh(Args{Value(true)});
    refresh(Args{});
    refresh(Args{Value(std::string("REFRESHTALLCARD"))});
    ASSERT_TRUE(Pump([&] { return !Received("/lobby/carousel-tallcard").empty(); }));
    // The pump stops at the first request. These frames let a late one, caused by the three
    // messages that should be ignored, arrive and spoil the count.
    Frames(10);
    EXPECT_EQ(Received("/lobby/carousel-tallcard").size(), 1u);
    DestroyNow(lobby->Owner());
}

// The count is taken while the tile is alive and must drop by exactly one when it goes. A listener
// left behind would be called for a tile that no longer exists.
TEST_F(LobbyScreens, AGoneTileHearsNoFavouriteNews) {
    auto tile = E().GetAssets().Instantiate("lobby/GameTile");
    const size_t before = BroadcastManager::ListenerCount(BroadcastKeys::FavouriteGames);
    DestroyNow(tile);
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::FavouriteGames), before - 1);
}

// A refused favourite leaves the heart as it was and its button ready to be tried again; the next try is taken.
TEST_F(LobbyScreens, ARefusedFavouriteCanBeTriedAgain) {
    auto tile = E().GetAssets().Instantiate("lobby/GameTile");
    auto heart = tile->GetInChildren<GameFavoritesHandler>();
    ASSERT_TRUE(heart && heart->favouriteButton);
    auto game = std::make_shared<SlotGames>();
    // An id the back end does not know, so the request is really sent and really refused.
    game->GameId = "no-such-game";
    heart->SetGame(game);
    heart->OnClickAddToFavorites();
    EXPECT_FALSE(heart->favouriteButton->IsInteractable()) << "off while the request runs";
    // The button coming back on is the sign that the answer has arrived; only then does the
    // unchanged heart mean anything.
    ASSERT_TRUE(Pump([&] { return heart->favouriteButton->IsInteractable(); }));
    EXPECT_FALSE(heart->IsFavourite());

    game->GameId = "4";
    // The same game object is handed over again after its id has changed, so the second click asks
    // for a game that exists.
    heart->SetGame(game);
    heart->OnClickAddToFavorites();
    ASSERT_TRUE(Pump([&] { return heart->IsFavourite(); }));
    // The result is also written to the shared game record, not just to the heart, so others
    // holding that record see the favourite.
    EXPECT_TRUE(game->IsFavourite);
    DestroyNow(tile);
}

// The message is parked in the static AlertActionsInfo until the lobby reports ready. LobbyReady
// with true takes the list and clears it, which is why a later LobbyReady finds nothing to show
// again.
TEST_F(LobbyScreens, TheSignInsMessageForTheLobbyShowsOnceWhenTheLobbyIsReady) {
    auto lobby = MakeLobby();
    Frames(2);
    ASSERT_TRUE(lobby);
    auto message = AlertMessage::Parse(Json::Parse(
        R"({"code": "2001", "msg": ["Welcome back!"], "actions": [{"button": "Later", "command": "CLOSE"},
            {"button": "Store", "command": "BUYCHIPS"}, {"button": "Third", "command": "X"}]})"));
    ASSERT_TRUE(message);
    UserProperty::AlertActionsInfo = std::make_shared<std::vector<std::shared_ptr<AlertMessage>>>();
    UserProperty::AlertActionsInfo->push_back(message);
    // The lobby already listens at this point, so the list staying in place is due to the value
    // false and not to a missing listener.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(false)});
    EXPECT_TRUE(UserProperty::AlertActionsInfo) << "LobbyReady false waits";
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    Frames(2);
    EXPECT_FALSE(UserProperty::AlertActionsInfo);
    EXPECT_TRUE(AnyLabelShows("Welcome back!"));
}

TEST(LobbyLanding, TheLandingBlockKeepsRealTextsAndPicksPicturesByShape) {
    // Three sets of title and background names, one per group of screen shapes, and an empty menu
    // item that must be dropped: two entries in the list leave one.
    auto info = LandingPageInfo::Parse(Json::Parse(R"({"imgPath": "art/", "imgName": "t169", "imgBGName": "b169",
        "imgIpadName": "t32", "imgIpadBGName": "b32", "imgXRName": "txr", "imgXRBGName": "bxr",
        "halvernurl": "null", "homeBtn": "", "casinoBtn": "Casino",
        "items": [{"id": "casino", "name": "Casino"}, {}]})"));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->HalvernURL.empty()) << "\"null\" stays empty";
    EXPECT_TRUE(info->HomeButtonName.empty());
    EXPECT_EQ(info->CasinoButtonName, "Casino");
    ASSERT_TRUE(info->MenuItems);
    EXPECT_EQ(info->MenuItems->size(), 1u);
    using R = ZentDeviceDetail::Resolution;
    // The pair holds the title first and the background second, each joined to imgPath: "art/" and
    // "txr" give "art/txr".
    EXPECT_EQ(WelcomePageHandler::PicturesFor(*info, R::Nineteen_point_Five_isto_Nine).first, "art/txr");
    EXPECT_EQ(WelcomePageHandler::PicturesFor(*info, R::Three_isto_Two).second, "art/b32");
    // The 4:3 shape takes imgName although imgIpadName is present, unlike 3:2 just above, which
    // takes the iPad names.
    EXPECT_EQ(WelcomePageHandler::PicturesFor(*info, R::Four_isto_Three).first, "art/t169") << "16:9 names first";

    auto bare = LandingPageInfo::Parse(Json::Parse(R"({"imgPath": "art/"})"));
    // The two getters differ when no name is given: this one still returns the folder, while
    // ImgFullPath returns nothing.
    EXPECT_EQ(bare->ImgAvailableFullPath(), "art/") << "the path alone without any title name";
    EXPECT_TRUE(bare->ImgFullPath().empty());
    // A second part that starts with a slash replaces the first; otherwise the parts are joined
    // with a single slash.
    EXPECT_EQ(LandingPageInfo::PathJoin("a", "/b"), "/b");
    EXPECT_EQ(LandingPageInfo::PathJoin("a", "b"), "a/b");
    // An empty object gives no info at all, so callers can take a null result as "no landing
    // block".
    EXPECT_FALSE(LandingPageInfo::Parse(Json::Parse("{}")));
}

TEST(LobbyDrawer, TheOpenTrayUncoversAtMostItsSlotCount) {
    // With five items and room for three, -700 + 3 * 200 + 4 * 12 = -52: the slot widths stop at
    // three. With a single item in the next line no spacing is added, so -700 + 200 = -500.
    EXPECT_FLOAT_EQ(HvLeftDrawerController::OpenPosition(-700, 200, 3, 5, 12, 0), -52);
    EXPECT_FLOAT_EQ(HvLeftDrawerController::OpenPosition(-700, 200, 3, 1, 12, 0), -500);
    EXPECT_FALSE(LeftTrayOrTallCardDetails::Parse(R"({"slots": []})")) << "only an array is a tray";
    auto tray = LeftTrayOrTallCardDetails::Parse(
        R"([{"url": "lobby/", "cont": [{"img": [{"name": "tray_vip", "cmd": "LOAD_VIEW",
            "acont": {"vid": "VIPLOBBY", "questId": "q9"}}]}]}, 7])");
    ASSERT_TRUE(tray);
    ASSERT_EQ(tray->LeftTrayOrTallCardList.size(), 2u) << "an element that gives nothing keeps its place";
    auto slot = std::dynamic_pointer_cast<LeftTraySlot>(tray->LeftTrayOrTallCardList[0]);
    ASSERT_TRUE(slot && slot->detail);
    // The quest id sits in the action's "acont" block, beside the view id.
    EXPECT_EQ(LeftTrayOrTallCardDetails::QuestIdOf(*slot->detail), "q9");
}

TEST_F(LobbyScreens, ADrawerSlotRunsItsViewCommandAndShowsItsQuest) {
    auto item = E().GetAssets().Instantiate("lobby/TraySlot")->Get<HvLeftDrawerItemHandler>();
    auto tray = LeftTrayOrTallCardDetails::Parse(
        R"([{"url": "lobby/", "animatedType": true, "cont": [{"img": [{"name": "tray_vip", "cmd": "LOAD_VIEW",
            "acont": {"vid": "VIPLOBBY", "questId": "q9"}}]}]}])");
    auto status = QuestStatusData::Parse(Json::Parse(R"({"id": "q9", "complete": 3, "total": 4})"));
    // The slot is the first item and the quest status the second. The quest box depends on the
    // status's id matching the questId in the slot, "q9" in both.
    item->SetAsset({}, Args{Value(tray->LeftTrayOrTallCardList[0]), Value(status)});
    ASSERT_TRUE(item->imgActions);
    // For LOAD_VIEW the handler stores the view id from "acont" as the command, so VIPLOBBY stands
    // here and not LOAD_VIEW.
    EXPECT_EQ(item->imgActions->cmd, "VIPLOBBY");
    EXPECT_TRUE(item->spinStatusGo->ActiveSelf());
    // The completed count of the status, not its total of 4.
    EXPECT_EQ(item->spinCompletedLevel->Text(), "3");
    EXPECT_TRUE(item->animateContent->ActiveSelf());
    EXPECT_TRUE(item->captionGo->ActiveSelf());
    EXPECT_EQ(item->lblCaption->Text(), "VIP room") << "the picture's caption from the text table";

    // A picture the table has no caption for shows none, rather than a raw key.
    auto bare = E().GetAssets().Instantiate("lobby/TraySlot")->Get<HvLeftDrawerItemHandler>();
    bare->SetAsset({},
                   Args{Value(LeftTrayOrTallCardDetails::Parse(
                                  R"([{"url": "lobby/", "cont": [{"img": [{"name": "promo_x", "cmd": "BUYCHIPS"}]}]}])")
                                  ->LeftTrayOrTallCardList[0])});
    EXPECT_FALSE(bare->captionGo->ActiveSelf());

    // With two blocks the last one decides the picture, the action and the quest box, by its own quest.
    auto twoBlocks = LeftTrayOrTallCardDetails::Parse(
        R"([{"url": "lobby/", "cont": [{"img": [{"name": "tray_store", "cmd": "BUYCHIPS", "acont": {"questId": "q1"}}]},
            {"img": [{"name": "tray_vip", "cmd": "LOAD_VIEW", "acont": {"vid": "VIPLOBBY", "questId": "q9"}}]}]}])");
    // The first block has quest q1 and BUYCHIPS. Were it to decide, the command would differ and
    // the box would stay hidden, since the status is for q9.
    auto other = E().GetAssets().Instantiate("lobby/TraySlot")->Get<HvLeftDrawerItemHandler>();
    other->SetAsset({}, Args{Value(twoBlocks->LeftTrayOrTallCardList[0]), Value(status)});
    EXPECT_EQ(other->imgActions->cmd, "VIPLOBBY");
    EXPECT_TRUE(other->spinStatusGo->ActiveSelf());
}

TEST_F(LobbyScreens, TheHelpPopupsShowTheAddressAndKeepTheirWayBack) {
    auto help = E().GetAssets().Instantiate(GetHelpPopupHandler::kTemplate)->Get<GetHelpPopupHandler>();
    // The first item is an address as well, a different one, so the check shows that the label is
    // filled from the third item.
    help->SetAsset({}, Args{Value(std::string("first@example.com")), Value(3), Value(std::string("me@example.com"))});
    EXPECT_EQ(help->_LblEmail->Text(), "me@example.com");

    auto contact = E().GetAssets().Instantiate(ContactUsPopupHandler::kTemplate)->Get<ContactUsPopupHandler>();
    // Remembered before any call, as the template may bring its own text; an empty address has to
    // leave exactly this.
    const std::string typed = contact->_Email->Text();
    const ViewID* back = &ZENTGameState::LoginPortrait().Email_Migrate;
    // A scene converts to a ViewID pointer just like a view, so the compiler does not keep the two
    // apart and the handler must do so at run time.
    const ViewID* scene = &ZENTGameState::LoginPortrait();
    contact->SetAsset({}, Args{Value(std::string()), Value(scene)});
    EXPECT_EQ(contact->callbackView, nullptr) << "a scene is no view to return to";
    EXPECT_EQ(contact->_Email->Text(), typed) << "an empty address leaves the field";
    contact->SetAsset({}, Args{Value(std::string("me@example.com")), Value(back)});
    EXPECT_EQ(contact->callbackView, back);
    EXPECT_EQ(contact->_Email->Text(), "me@example.com");
}

TEST_F(LobbyScreens, TheHowToPopupFitsTheWindowInEitherShape) {
    // It opens from the landscape lobby and from the portrait landing page: in both its panel and its close
    // button lie inside the window, the page on show lies whole inside the view it is swiped through (one page
    // at a time), the view keeps the pages' shape, and in landscape the panel keeps its size.
    auto screen =
        E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/></Object>)", "test"));
    auto popup = E().GetAssets().Instantiate(HowToLoader::kPopupTemplate, screen);
    auto handler = popup->Get<HowToPopupHandler>();
    ASSERT_TRUE(handler);
    // The pages are given directly instead of being loaded. The list is keyed by shape, and the
    // resolution passed in has to match the key "16:9" for the three pages to appear.
    handler->GetDeviceInfo(HowToData::Parse(R"({"uri": "lobby/", "items": {"16:9": ["w1", "w2", "w3"]}})"),
                           ZentDeviceDetail::Resolution::Sixteen_isto_Nine);
    ASSERT_EQ(handler->PageCount(), 3u);
    // Takes the least and greatest of the four corners, so the result does not depend on which
    // corner comes first.
    auto box = [](const Ref<Object>& object) {
        Vec2 c[4];
        object->CanvasCorners(c); // a canvas unit is a pixel on these windows
        Vec2 low = c[0], high = c[0];
        for (const Vec2& corner : c) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    // Half a unit of slack on each side absorbs rounding in the layout; anything beyond that
    // counts as sticking out.
    auto within = [](const Rect& inner, const Rect& outer) {
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
    };
    // One popup goes through both windows, landscape first, so the second pass also covers a
    // change of shape while it is open.
    for (Vec2i window : {Vec2i{1334, 750}, Vec2i{750, 1334}}) {
        SCOPED_TRACE(window.x);
        E().GetUi().SetScreenPixels(window);
        Frames(2); // the layout groups settle
        // Lays everything out once more after the frames, so the boxes measured below belong to
        // the new window size and not to the one before.
        E().GetUi().Layout(true);
        const Rect shown{0, 0, static_cast<float>(window.x), static_cast<float>(window.y)};
        auto panel = popup->FindDeep("Panel");
        auto close = popup->FindDeep("CloseButton");
        auto view = popup->FindDeep("Pages");
        ASSERT_TRUE(panel && close && view);
        EXPECT_TRUE(within(box(panel), shown));
        EXPECT_TRUE(within(box(close), shown));
        // Lying inside the window is not enough for a close button; the player must also be able
        // to reach it.
        EXPECT_TRUE(E().GetUi().IsReachable(close));
        const Rect viewBox = box(view);
        EXPECT_NEAR(viewBox.w / viewBox.h, 960.f / 508.f, 0.01f) << "the view keeps the pages' shape";
        for (auto& page : handler->listViewManager->Children()) {
            EXPECT_NEAR(box(page).w, viewBox.w, 0.5f) << "a page is as large as the view";
            EXPECT_NEAR(box(page).h, viewBox.h, 0.5f);
        }
        // Only the first page is held against the view; the others wait outside it until they are
        // swiped in.
        EXPECT_TRUE(within(box(handler->listViewManager->Children().front()), viewBox)) << "the first page shows whole";
        // The fixed size of 1040 by 660 fits a window 1334 wide but not one 750 wide, so in
        // portrait only the fit is required.
        if (window.x > window.y) {
            EXPECT_NEAR(box(panel).w, 1040, 1);
            EXPECT_NEAR(box(panel).h, 660, 1);
        }
    }
}

} // namespace hv::test
