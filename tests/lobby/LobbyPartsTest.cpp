// The lobby's server-driven parts: menus, how-to pages, carousel and quest cards, and the coach marks' stored
// progress.
#include "LobbyBackend.h"
#include "app/core/BroadcastManager.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "lobby/menus/HowToData.h"
#include "lobby/menus/HowToPopupHandler.h"
#include "lobby/menus/MenuRequest.h"
#include "lobby/menus/QuickMenuItemHandler.h"
#include "lobby/menus/SlotMenuHandler.h"
#include "lobby/onboard/OnBoardConfig.h"
#include "lobby/onboard/OnBoardManager.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/scene/LobbyCarouselListItemHandler.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/scene/TallCardHandler.h"
#include "lobby/tiles/SlotGameItem.h"
#include "messages/StatusDialog.h"
#include "messages/badges/NotificationBubbleCountHandler.h"
#include "messages/notifications/NotificationCountData.h"
#include "net/rts/RtsManager.h"
#include "ui/lists/ViewPageHandler.h"

namespace hv::test {

namespace {
// A small footer with just the parts the handler refers to; "#rows" points at the object whose id
// is rows, and so on. The overflow list sits inside the panel, so hiding the panel hides its rows
// too.
constexpr const char* kFooter = R"(<Object name="Footer"><Canvas/>
  <SlotMenuHandler _MenuType="FOOTER" _ActivePageName="SLOTSMAIN" _FooterListViewManager="#rows"
                   _ContextListViewManager="#more" _ContextMenuButtonGo="#toggle" _ContextPanel="#panel"/>
  <Object id="rows" name="Rows"/>
  <Object id="toggle" name="Toggle"/>
  <Object id="panel" name="Panel"><Object id="more" name="More"/></Object>
</Object>)";

// Builds a menu from the first count ids; count may be at most 8, the length of kIds. The first
// entry alone has "ap" true, which makes it the current page's item. Menu(2) gives casino as "Item
// 1" with true and howto as "Item 2" with false.
std::shared_ptr<QuickMenuData> Menu(int count) {
    static const char* kIds[] = {"casino", "howto", "social", "store", "gift", "home", "none", "profile"};
    std::string text = R"({"items": [)";
    for (int i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + R"({"id": ")" + kIds[i] + R"(", "name": "Item )" + std::to_string(i + 1) +
                R"(", "ap": )" + (i == 0 ? "true" : "false") + "}";
    return QuickMenuData::Parse(text + "]}");
}

// A card with a single picture. The action is pasted in as raw JSON, so it must be a whole object
// such as {"vid": "GAME"}, not a plain word, and the name must need no escaping.
Json Item(const std::string& name, const std::string& action) {
    return Json::Parse(R"({"url": "lobby/", "cont": [{"img": [{"name": ")" + name +
                       R"(", "cmd": "LOAD_VIEW", "txt": "A card", "acont": )" + action + "}]}]}");
}
} // namespace

// Adds a footer maker to the signed-in guest, and clears the static user properties that the parts
// write, so that one test's marks do not reach the next.
class LobbyParts : public LobbyBackendTest {
protected:
    Ref<SlotMenuHandler> MakeFooter() {
        return E().GetAssets().Instantiate(*Assets::ParseText(kFooter, "test"))->Get<SlotMenuHandler>();
    }
    void TearDown() override {
        UserProperty::LobbyTallcardAndCarouselSpinAndWinList = nullptr;
        // Needs setting by hand, as parsing a later answer with "vipUser" false leaves the mark
        // standing.
        UserProperty::IsVIPuser = false;
        LobbyBackendTest::TearDown();
    }
};

// Seven items fill the five places of the row, and the other two, home and none, go behind the
// toggle. That is why the first overflow row is MenuRow_home, the sixth id in kIds.
TEST_F(LobbyParts, AFooterShowsItsCountAndListsTheRestBehindItsToggle) {
    auto footer = MakeFooter();
    footer->ProcessMenuData(Menu(7), ActivePagesName::NONE);
    EXPECT_EQ(footer->RowCount(), 5u);
    EXPECT_TRUE(footer->_ContextMenuButtonGo->ActiveSelf());
    // The overflow rows are counted after this tap, which opens the context list.
    footer->OnClickContextMenu();
    ASSERT_EQ(footer->ContextRowCount(), 2u);
    EXPECT_EQ(footer->_ContextListViewManager->Child(0)->Name(), "MenuRow_home");
    // A tap on an overflow item runs it and closes the list.
    footer->_ContextListViewManager->Child(1)->Get<QuickMenuItemHandler>()->ItemClicked();
    EXPECT_FALSE(footer->IsContextMenuOpen());
    EXPECT_FALSE(footer->_ContextPanel->ActiveSelf());

    footer->ProcessMenuData(Menu(5), ActivePagesName::NONE); // exactly the count: no toggle
    EXPECT_EQ(footer->RowCount(), 5u);
    EXPECT_FALSE(footer->_ContextMenuButtonGo->ActiveSelf());
    footer->ProcessMenuData(QuickMenuData::Parse(R"({"items": []})"), ActivePagesName::NONE);
    EXPECT_EQ(footer->RowCount(), 5u) << "an answer without items leaves the footer";
}

// Menu marks its first item as the current page's, so child 0 is lit with its button off, and
// child 1 is the reverse.
TEST_F(LobbyParts, TheCurrentPagesItemIsHighlightedAndCannotBeTapped) {
    auto footer = MakeFooter();
    footer->ProcessMenuData(Menu(2), ActivePagesName::NONE);
    auto current = footer->_FooterListViewManager->Child(0)->Get<QuickMenuItemHandler>();
    auto other = footer->_FooterListViewManager->Child(1)->Get<QuickMenuItemHandler>();
    EXPECT_FALSE(current->_MenuIconButton->interactable);
    EXPECT_TRUE(current->_HighliteBgGo->ActiveSelf());
    EXPECT_TRUE(other->_MenuIconButton->interactable);
    EXPECT_FALSE(other->_HighliteBgGo->ActiveSelf());
    // The icon is a character in a text widget, so it is compared as text.
    EXPECT_EQ(current->_MenuImage->Text(), "🎰");
    // An id may come as a number in text or as a name: "19" means howto. An unknown word gives
    // none instead of failing, so a new item from the server still parses.
    EXPECT_EQ(MenuItemIdOf("19"), MenuItemId::howto);
    EXPECT_EQ(MenuItemIdOf("teleport"), MenuItemId::none);
}

TEST_F(LobbyParts, ARowsBubbleShowsItsFeaturesUnreadCountAndATapClearsIt) {
    auto footer = MakeFooter();
    auto row = E().GetAssets().Instantiate("lobby/MenuRow")->Get<QuickMenuItemHandler>();
    // The row gets a map with this one entry, and the item below has the id none so that it finds
    // it. The entry ties the row to the Inbox broadcast, turns on the unread count and asks for
    // the bubble to go on a tap.
    MenuIconMap entry;
    entry.menuId = MenuItemId::none;
    entry.normalIcon = "x";
    entry.broadcastKey = BroadcastKeys::Inbox;
    entry.shouldListenToUnreadMessageCount = true;
    entry.hideNotificationBubbleAfterClicked = true;
    row->_MenuIconMap = {entry};
    // The cached count has to be in place before SetAsset, as the bubble is expected to show 3
    // before any broadcast is sent.
    UserProperty::NotificationBubbleCountList = std::make_shared<std::map<std::string, int>>();
    (*UserProperty::NotificationBubbleCountList)["Inbox"] = 3;

    auto item = MenuItem::Parse(Json::Parse(R"({"id": "none", "name": "Inbox"})"));
    // The second argument is the menu that owns the row, handed over as a plain Component
    // reference.
    row->SetAsset({}, Args{Value(item), Value(Ref<Component>(footer.Get()))});
    auto& bubble = *row->notificationBubbleHandler;
    EXPECT_TRUE(bubble.parentNotificationCount->ActiveSelf()) << "the count cached before the row was made";
    EXPECT_EQ(bubble.lblNotificationCount->Text(), "3");
    // The broadcast carries a new total, not an addition: 3 becomes 5, not 8.
    BroadcastManager::BroadcastMessage(
        BroadcastKeys::Inbox,
        Args{Value(std::make_shared<NotificationCountData>("Inbox", Json::Parse(R"({"count": 5})")))});
    EXPECT_EQ(bubble.lblNotificationCount->Text(), "5");

    row->ItemClicked();
    EXPECT_FALSE(bubble.parentNotificationCount->ActiveSelf());
    EXPECT_FALSE(UserProperty::NotificationBubbleCountList->contains("Inbox")) << "the cache goes with the bubble";
}

// The request outlives the menu that sent it, so taking the dialog down must not depend on the
// footer still being there. Otherwise the player would be left behind a busy screen.
TEST_F(LobbyParts, AMenuThatGoesBeforeItsQuickMenuAnswerStillTakesTheBusyDialogDown) {
    W().Create("StatusDialogCanvas")->Add<Canvas>();
    auto footer = MakeFooter();
    footer->OnClickQuickMenu();
    // The dialog is up as soon as the tap returns, with no pumping in between. The footer is then
    // destroyed before the test starts waiting for the answer.
    ASSERT_TRUE(StatusDialog::pIsActive());
    DestroyNow(footer->Owner()); // its page closed meanwhile
    EXPECT_TRUE(Pump([] { return !StatusDialog::pIsActive(); }));
}

TEST_F(LobbyParts, SettingsWaitForTheRealTimeLobbyData) {
    auto footer = MakeFooter();
    // Waits until the footer's own menu has arrived, so that its request is out of the way before
    // settings are tried.
    ASSERT_TRUE(Pump([&] { return footer->RowCount() > 0; }));
    // LobbyData is static and may hold text already, so it is emptied to get the state before the
    // real-time data.
    RtsManager::LobbyData.clear();
    footer->ItemClicked(MenuItem::Parse(Json::Parse(R"({"id": "settings"})")));
    // A request that must not be sent leaves nothing to wait for, so the test gives it 30 frames
    // to show up before looking at the bodies.
    Frames(30);
    EXPECT_TRUE(Bodies("/auth/settings").empty()) << "nothing before the lobby data";
    // Text that is not empty is enough to count as lobby data; an empty object will do.
    RtsManager::LobbyData = "{}";
    footer->ItemClicked(MenuItem::Parse(Json::Parse(R"({"id": "settings"})")));
    EXPECT_TRUE(Pump([&] { return !Bodies("/auth/settings").empty(); }));
    RtsManager::LobbyData.clear();
}

TEST_F(LobbyParts, TheMenuRequestNamesKindPageAndLineBookingOnlyWhenOffered) {
    auto footer = MakeFooter();
    // Must be set before the first frame runs, since the footer sends its first request then and
    // the loop below expects SLOTSVIP in that body too. The markup had named SLOTSMAIN.
    footer->_ActivePageName = ActivePagesName::SLOTSVIP;
    ASSERT_TRUE(Pump([&] { return footer->RowCount() > 0; })) << "a footer asks for its menu on its first frame";
    footer->RequestMenu(MenuType::FOOTER, true);
    // Each request is waited for before the next goes out, which keeps the bodies in a known
    // order: the footer's own first, then the two made here.
    ASSERT_TRUE(Pump([&] { return Bodies("/lobby/quick-menu").size() >= 2; }));
    footer->RequestMenu(MenuType::QUICKMENU, false);
    ASSERT_TRUE(Pump([&] { return Bodies("/lobby/quick-menu").size() >= 3; }));
    auto bodies = Bodies("/lobby/quick-menu");
    ASSERT_EQ(bodies.size(), 3u);
    for (const Json& body : bodies)
        EXPECT_EQ(body["page"].Text(), "SLOTSVIP");
    // Compared as whole text, so the order of the fields and the capital in "True" count. With
    // false, priorityPass is left out altogether rather than sent as "False".
    EXPECT_EQ(bodies[1].Text(), R"({"menuType":"FOOTER","page":"SLOTSVIP","priorityPass":"True"})");
    EXPECT_EQ(bodies[2].Text(), R"({"menuType":"QUICKMENU","page":"SLOTSVIP"})");

    // The menu's own kind decides whether anything is sent, even though the call below passes
    // FOOTER. The count must still be 3 after 30 frames.
    footer->_MenuType = MenuType::NONE; // a menu of no kind asks for nothing
    footer->RequestMenu(MenuType::FOOTER, false);
    Frames(30);
    EXPECT_EQ(Bodies("/lobby/quick-menu").size(), 3u);
}

// The three lists have one, two and three pages, so the page count alone tells which list was
// picked.
TEST_F(LobbyParts, HowToPagesFitTheScreensShape) {
    auto data = HowToData::Parse(
        R"({"uri": "lobby/", "items": {"4:3": ["a1"], "16:9": ["w1", "w2"], "19.5:9": ["t1", "t2", "t3"]}})");
    ASSERT_TRUE(data && data->Aspect_16_9);
    EXPECT_EQ(std::dynamic_pointer_cast<HowToImage>(data->Aspect_16_9->front())->ImageURL, "lobby/w1");
    auto popup = E().GetAssets().Instantiate("lobby/HowToPopup")->Get<HowToPopupHandler>();
    struct Case {
        int width, height;
        size_t pages;
    };
    // By width over height, 1920x1080 is 1.78 and takes the 16:9 pages, 2048x1536 is 1.33 and
    // takes 4:3, and 2436x1125 is 2.17 and takes 19.5:9. At 2.0, 2160x1080 lies between two shapes
    // and still gets the two 16:9 pages.
    for (Case c : {Case{1920, 1080, 2}, Case{2048, 1536, 1}, Case{2436, 1125, 3}, Case{2160, 1080, 2}}) {
        popup->GetDeviceInfo(data, ZentDeviceDetail::GetResolution(c.width, c.height));
        EXPECT_EQ(popup->PageCount(), c.pages) << c.width << "x" << c.height;
    }
    // Without a uri the picture name stands alone, as "w1". The 16:9 list is filled here, which
    // shows that a tall screen does not fall back to it.
    auto noTall = HowToData::Parse(R"({"items": {"16:9": ["w1"]}})");
    popup->GetDeviceInfo(noTall, ZentDeviceDetail::Resolution::Nineteen_point_Five_isto_Nine);
    EXPECT_EQ(popup->PageCount(), 0u) << "a tall screen without tall pages shows none";
    EXPECT_EQ(std::dynamic_pointer_cast<HowToImage>(noTall->Aspect_16_9->front())->ImageURL, "w1");
}

// The pictures carry no words (the picture loader drops a drawing's text): each page says its step above its
// picture, in the player's language, and a page the text table has no words for shows its picture alone.
TEST_F(LobbyParts, EveryHowToPageSaysItsStepAboveItsPicture) {
    auto data = HowToData::Parse(R"({"uri": "lobby/", "items": {"16:9": ["w1", "w2", "w3", "w4"]}})");
    auto popup = E().GetAssets().Instantiate("lobby/HowToPopup")->Get<HowToPopupHandler>();
    // Reads the captions as the player would see them, in page order. A hidden caption is written
    // as "-", so a page without words cannot be mistaken for one showing empty text.
    auto captions = [&] {
        std::vector<std::string> shown;
        for (auto& page : popup->listViewManager->Children()) {
            auto caption = page->Get<HowToItemHandler>()->_Caption;
            shown.push_back(caption->Obj().ActiveSelf() ? caption->Shown() : "-");
        }
        return shown;
    };
    popup->GetDeviceInfo(data, ZentDeviceDetail::Resolution::Sixteen_isto_Nine);
    Frames(1);
    // There are words for the first three steps, so the fourth page hides its caption.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Tap a game to open it", "Choose your bet, then spin",
                                                    "Collect free chips every hour", "-"}));
    E().GetTexts().SetLanguage("it");
    // The popup is filled again after the switch, and the captions are then read in the new
    // language.
    popup->GetDeviceInfo(data, ZentDeviceDetail::Resolution::Sixteen_isto_Nine);
    Frames(1);
    EXPECT_EQ(captions()[1], "Scegli la puntata, poi gira");
    E().GetTexts().SetLanguage("en");
}

TEST_F(LobbyParts, TheHowToDotFollowsTheCentredPage) {
    auto data = HowToData::Parse(R"({"uri": "lobby/", "items": {"16:9": ["w1", "w2", "w3"]}})");
    auto popup = E().GetAssets().Instantiate("lobby/HowToPopup")->Get<HowToPopupHandler>();
    // One bool per dot, in order, so comparing the whole list also catches two dots lit at once or
    // a wrong number of dots.
    auto lit = [&] {
        std::vector<bool> on;
        for (auto& dot : popup->listViewPager->Children())
            on.push_back(dot->Get<ViewPageHandler>()->IsSelected());
        return on;
    };
    popup->GetDeviceInfo(data, ZentDeviceDetail::Resolution::Sixteen_isto_Nine);
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false})) << "the first page is shown first";
    // The centring component sits on the list's parent, not on the list that holds the pages.
    auto centre = popup->listViewManager->Parent()->Get<CenterOnChild>();
    ASSERT_TRUE(centre);
    // Stands in for a swipe: the event passes the page object that came to the centre, and the
    // popup has to work out its index, here 2.
    centre->onCenter.Invoke(popup->listViewManager->Children()[2]);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(popup->ShownPage(), 2);
    popup->GetDeviceInfo(data, ZentDeviceDetail::Resolution::Sixteen_isto_Nine);
    // The page is looked up again after the second fill instead of being kept from the first, as
    // the list may hold new children by now.
    centre->onCenter.Invoke(popup->listViewManager->Children()[1]);
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false})) << "a second fill listens once, to its own dots";
}

// The first entry becomes "art/" plus "b.png"; the second has an empty cont and is dropped, so one
// item is left. An empty vipBtnList gives no button list at all.
TEST_F(LobbyParts, CarouselItemsJoinTheirPictureAndSkipEmptyOnes) {
    auto data = CarouselAndTallCardData::Parse(
        R"({"carouselList": [{"url": "art/", "cont": [{"img": [{"name": "b.png", "cmd": "LOAD_VIEW",
             "acont": {"vid": "BUYCHIPS"}}]}]}, {"url": "art/", "cont": []}],
            "vipBtnList": [], "vipUser": "true"})");
    ASSERT_TRUE(data && data->carouselCategory);
    EXPECT_EQ(data->carouselCategory->lType, "T1");
    ASSERT_EQ(data->carouselCategory->Items->size(), 1u);
    auto item = std::dynamic_pointer_cast<CarouselAndTallcardItemData>(data->carouselCategory->Items->front());
    EXPECT_EQ(item->ImageURL, "art/b.png");
    EXPECT_EQ(item->ActionContent["vid"].Text(), "BUYCHIPS");
    EXPECT_FALSE(data->vipButtonList);
    EXPECT_TRUE(UserProperty::IsVIPuser);
    // The result is ignored because what matters is the side effect: Parse writes the VIP mark
    // into UserProperty itself, and does so only towards true.
    CarouselAndTallCardData::Parse(R"({"vipUser": "false"})");
    EXPECT_TRUE(UserProperty::IsVIPuser) << "false does not clear a VIP mark";
}

TEST_F(LobbyParts, AQuestCardShowsTheLatestProgressAndAGoneCardHearsNothing) {
    auto card = E().GetAssets().Instantiate("lobby/TallCard")->Get<LobbyTallcardListItemHandler>();
    // The questId in the action ties the card to its quest; progress for other ids must pass it
    // by.
    auto item = CarouselAndTallcardItemData::Parse(Item("tall_gems", R"({"vid": "GAME", "questId": "q1"})"));
    card->SetAsset({}, Args{Value(item)});
    EXPECT_FALSE(card->spinStatusGo->ActiveSelf()) << "no progress yet";
    // Sends progress for a quest out of 20 steps to every listener, as a parsed status object.
    auto progress = [](int complete, const char* quest) {
        auto status = QuestStatusData::Parse(Json::Parse(
            std::string(R"({"id": ")") + quest + R"(", "total": 20, "complete": )" + std::to_string(complete) + "}"));
        BroadcastManager::BroadcastMessage(BroadcastKeys::TallCardGameSpinCount, Args{Value(status)});
    };
    progress(5, "q1");
    progress(10, "q1");
    // A stray update comes last on purpose: if the card did not compare ids it would now read "15
    // / 20" instead of "10 / 20".
    progress(15, "another quest");
    EXPECT_TRUE(card->spinStatusGo->ActiveSelf());
    EXPECT_EQ(card->spinCompletedAndTotalLevel->Text(), "10 / 20");
    // The bar is read after 40 frames, by when it must stand at 10 of 20, or 0.5.
    Frames(40);
    EXPECT_FLOAT_EQ(card->spinProgressBar->Value(), 0.5f);

    // Compared with the count just before, since other objects may listen to the same key.
    // Destroying the card must remove exactly its own listener, or a later broadcast would call
    // into a card that is gone.
    const size_t before = BroadcastManager::ListenerCount(BroadcastKeys::TallCardGameSpinCount);
    DestroyNow(card->Owner());
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::TallCardGameSpinCount), before - 1);
}

// The tile compares the quest's gameId with its own game's: "1" matches and shows 5 of 20, a bar
// at 0.25, while "4" does not.
TEST_F(LobbyParts, ATileShowsItsOwnGamesQuestOnly) {
    auto tile = E().GetAssets().Instantiate("lobby/GameTile")->Get<SlotGameItem>();
    auto game = SlotGames::Parse(R"({"gameId": "1", "gameName": "Royal Gems"})", "lobby/");
    auto quest = [](const char* gameId) {
        return QuestStatusData::Parse(
            Json::Parse(std::string(R"({"id": "q", "total": 20, "complete": 5, "gameId": ")") + gameId + "\"}"));
    };
    tile->SetAsset({}, Args{Value(game), Value(quest("1"))});
    EXPECT_TRUE(tile->spinStatusGo->ActiveSelf());
    EXPECT_EQ(tile->spinCompletedLevel->Text(), "5");
    Frames(40);
    EXPECT_FLOAT_EQ(tile->spinProgressBar->Value(), 0.25f);
    // The same tile is filled a second time, as happens when a list reuses its rows, so the quest
    // shown before has to be hidden again.
    tile->SetAsset({}, Args{Value(game), Value(quest("4"))});
    EXPECT_FALSE(tile->spinStatusGo->ActiveSelf());
}

TEST_F(LobbyParts, TheSidePanelShowsTheServersCardsOnceTheLobbyIsReadyAndFollowsAQuest) {
    // The request names the lobby only when there is one; the answer keeps an empty quest list apart from none.
    EXPECT_EQ(Json::Parse(LobbyAuthDependentRequest::CreateTallCardRequest({}, "")->GetPostData()).Has("lobbyType"),
              false);
    EXPECT_EQ(
        Json::Parse(LobbyAuthDependentRequest::CreateTallCardRequest({}, "VIP")->GetPostData())["lobbyType"].Text(),
        "VIP");
    // The two lists treat empty differently: an empty primary list becomes null, while an empty
    // secondary list stays a list with no cards. Code that reads them has to check each pointer
    // first.
    auto empty = TallCardListDetails::Parse(R"({"primaryTallCardList": [], "secondaryTallCardList": []})");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->primaryTallCardList);
    EXPECT_TRUE(empty->secondaryTallCardList && empty->secondaryTallCardList->empty());
    // An answer that is an array at the top gives no details at all.
    EXPECT_FALSE(TallCardListDetails::Parse("[]"));
    EXPECT_TRUE(LobbyAuthDependentRequest::GetCarouselAndTallCardData({}, "")->HasFlag(RequestPropertyKey::PARALLEL))
        << "the carousel goes beside the games request";

    auto panel = E().GetAssets()
                     .Instantiate(*Assets::ParseText(R"(<Object name="Panel"><Canvas/>
  <TallCardHandler isLobbyReady="true" primaryTcListViewManager="#primary" secondaryTcListViewManager="#quests"/>
  <Object id="primary" name="Primary"/><Object id="quests" name="Quests"/></Object>)",
                                                     "test"))
                     ->Get<TallCardHandler>();
    // The markup starts the panel as ready, so this false is what holds the cards back while their
    // data is loading.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(false)});
    // The data is in but no row has been made: the panel keeps the answer and builds from it
    // later.
    ASSERT_TRUE(Pump([&] { return panel->tallCardListData != nullptr; }));
    EXPECT_EQ(panel->secondaryTcListViewManager->ChildCount(), 0u) << "nothing before the lobby is ready";
    // No pumping follows this broadcast, so the rows are built from the kept answer inside the
    // call itself.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    ASSERT_EQ(panel->primaryTcListViewManager->ChildCount(), 1u);
    ASSERT_EQ(panel->secondaryTcListViewManager->ChildCount(), 2u);

    // The id belongs to the second of the server's quest cards. The status goes to both, and only
    // that one may open its box and show 4.
    auto status = QuestStatusData::Parse(Json::Parse(R"({"id": "quest-fruit", "total": 10, "complete": 4})"));
    BroadcastManager::BroadcastMessage(BroadcastKeys::TallCardGameSpinCount, Args{Value(status)});
    auto questBox = [&](size_t i) { return panel->secondaryTcListViewManager->Child(i)->FindDeep("Quest"); };
    EXPECT_FALSE(questBox(0)->ActiveSelf());
    EXPECT_TRUE(questBox(1)->ActiveSelf());
    EXPECT_EQ(panel->secondaryTcListViewManager->Child(1)->FindDeep("Done")->Get<Label>()->Text(), "4");

    // The panel, too, must take its listener away when it is destroyed; one less than before is
    // expected.
    const size_t before = BroadcastManager::ListenerCount(BroadcastKeys::LobbyReady);
    DestroyNow(panel->Owner());
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::LobbyReady), before - 1);
}

TEST_F(LobbyParts, AMenuRowsAnchorIsReadyOnlyWhenTheLobbyReadyBroadcastStartsWithTrue) {
    // The component's key 3 is the number under which the manager files it, and its size of 100 by
    // 40 is where the width checked at the end comes from.
    E().GetAssets().Instantiate(*Assets::ParseText(
        R"(<Object name="Row" size="100 40"><ComponentStateListener key="3" notifiyComponentReadyStateOn="1" broadcastKeys="LobbyReady"/></Object>)",
        "test"));
    Frames(1);
    auto manager = OnBoardManager::Instance();
    ASSERT_TRUE(manager);
    // A component the manager does not know yet counts as not ready, so the check works before it
    // has registered.
    auto ready = [&] {
        auto known = manager->componentInfoList.find(3);
        return known != manager->componentInfoList.end() && known->second.isReady;
    };
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(false)});
    // Here true comes second, after a text. The listener looks at the first argument, so neither
    // this nor the plain false before it makes the anchor ready.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(std::string("x")), Value(true)});
    EXPECT_FALSE(ready());
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    EXPECT_TRUE(ready());
    EXPECT_EQ(manager->componentInfoList.at(3).width, 100);
}

// Progress is stored per version and scene: version "v1" and scene 7 give the keys "v1_OBLP_7" and
// "v1_OBSP_7". Moving to "v2" therefore starts from nothing.
TEST(LobbyOnBoarding, RaisingTheVersionsForgetsTheOldProgress) {
    SceneBasedOnBoarding scene;
    scene.sceneId = 7;
    scene.versionOld = "v1";
    scene.versionNew = "v2";
    PlayerPrefs::SetInt("v1_OBLP_7", 2);
    PlayerPrefs::SetInt("v1_OBSP_7", 1);
    // With no v2 value stored, the index is -1, meaning no step was played, and not the 2 saved
    // under v1. After these two reads the old keys are gone as well.
    EXPECT_EQ(scene.lastPlayedIndex(), -1);
    EXPECT_FALSE(scene.isAllPlayed());
    EXPECT_FALSE(PlayerPrefs::HasKey("v1_OBLP_7"));
    EXPECT_FALSE(PlayerPrefs::HasKey("v1_OBSP_7"));
    // New progress is written under the new version's key, so it is not lost with the old ones.
    scene.SetLastPlayedIndex(1);
    EXPECT_EQ(PlayerPrefs::GetInt("v2_OBLP_7"), 1);
    // The scene has been given no steps, so looking up 3 finds nothing and returns -1.
    EXPECT_EQ(scene.IndexOf(3), -1);
}

} // namespace hv::test
