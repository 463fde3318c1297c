/*
 * Opens the pop-ups and toasts from pushed texts and follows them through their buttons,
 * animations and closing. A button's position leads back to its content block, whose command then
 * goes to the router, the browser, the store or a game scene, each replaced or observed here.
 * Closing has two stages that the tests keep apart: the navigator is given back as the closing
 * starts, while the manager takes the next message only when the pop-up is gone. Frames count as
 * sixtieths of a second, so the frame numbers are the expected durations.
 */
#include "app/core/AppNeighbours.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZENTGameState.h"
#include "bonus/events/HapppyHourNotificationHandler.h"
#include "bonus/goals/DailyGoalsAchievementPopupHandler.h"
#include "bonus/level/LevelUpNotificationPopupHandler.h"
#include "bonus/vip/VIPDetailsNotificationPopupHandler.h"
#include "engine/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "media/images/LazyLoader.h"
#include "messages/notifications/LowCreditsPopupHandler.h"
#include "messages/notifications/MarketingPopupHandler.h"
#include "messages/notifications/NotificationCountData.h"
#include "messages/notifications/NotificationFixture.h"
#include "messages/notifications/RewardInfoData.h"
#include "messages/notifications/UINotificationPopupContents.h"
#include "messages/notifications/UnlockNotificationPopupHandler.h"
#include "messages/payloads/DailyGoalsCountData.h"
#include "messages/popups/MenuAnimHelper.h"
#include "net/AlertDialogInfo.h"
#include "store/balance/BalanceInfo.h"
#include "store/popups/SpecialOfferPopupHandler.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include "ui/lists/SwipeViewHandler.h"

namespace hv::test {
namespace {

// Adds a lobby pop-up with buttons of the test's choice to the notification fixture.
class NotificationPopupTest : public NotificationTest {
protected:
    // The argument is a JSON array, pasted in as the only block's btn. One frame is run before the
    // lookup, and the result is empty if no pop-up came up, so callers assert it first.
    Ref<Object> Open(const std::string& buttons) {
        Push(Text("LOBBY_UPDATE", 0, R"("detail":{"cont":[{"title":["News"],"btn":)" + buttons + "}]}"));
        Frames(1);
        return canvas->FindDeep("LobbyUpdatePopup", false);
    }
    // Stays empty unless a test installs an openUrl function that appends to it.
    std::vector<std::string> opened;
};

TEST_F(NotificationPopupTest, AButtonRunsItsCommandAndALinkOpensWithoutClosing) {
    MessagesNeighbours::Get().openUrl = [this](const std::string& url) { opened.push_back(url); };
    auto popup = Open(R"([{"txt":"Terms","cmd":"LOAD_URL","acont":{"vid":"TOS","url":"https://example.test/t"}},
                         {"txt":"Later","cmd":"LOAD_URL"}])");
    ASSERT_TRUE(popup);
    auto handler = popup->Get<LobbyUpdateNotificationPopupHandler>();
    // The arguments are the block's position, the button's position in that block, both from zero,
    // and what was clicked. This is the "Later" button, whose link has no address.
    handler->OnClickActionButton(0, 1, "BTN");
    Frames(1);
    EXPECT_TRUE(canvas->FindDeep("LobbyUpdatePopup", false)) << "LOAD_URL without an address does nothing";

    // Names on the canvas count from one, so Action1 is the button at position 0. With an address
    // the link is opened, its vid is routed, and this pop-up closes as well.
    Tap(popup->FindDeep("Action1"));
    Frames(30);
    EXPECT_EQ(routed, std::vector<std::string>{"TOS"}) << "the content's vid goes to the router";
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/t"});
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false));
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);
}

TEST_F(NotificationPopupTest, ThePopupOpensAndClosesThroughItsAnimatorAndGoesWhenTheTurnOffEnds) {
    auto popup = Open(R"([{"txt":"A","cmd":"CLOSE"}])");
    ASSERT_TRUE(popup);
    auto animator = popup->Get<Animator>();
    auto group = popup->Get<CanvasGroup>();
    auto panel = popup->FindDeep("Panel");
    ASSERT_TRUE(animator && group && panel);
    // Few enough frames to land inside the opening, where alpha and scale are still on their way.
    Frames(8);
    EXPECT_EQ(animator->StateName(), "TurnOn");
    EXPECT_GT(group->alpha, 0.05f) << "mid-way through the opening";
    EXPECT_LT(group->alpha, 0.99f);
    // The scale may be below or a little above 1 here, so only the upper bound and "not yet 1" are
    // checked.
    EXPECT_LT(panel->Place().scale.x, 1.1f);
    EXPECT_NE(panel->Place().scale.x, 1.f);
    Frames(30);
    EXPECT_EQ(animator->StateName(), "On");
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(panel->Place().scale.x, 1);

    // Pushed while the first pop-up is open, so it has to sit in the queue through the whole
    // closing.
    Push(News("Next"));
    Tap(popup->FindDeep("Action1"));
    // No frame has run since the tap. The navigator must not wait for the animation, whereas the
    // manager does, as the checks below show.
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free) << "the navigator goes back as the closing starts";
    Frames(6);
    EXPECT_EQ(animator->StateName(), "TurnOff");
    EXPECT_LT(group->alpha, 0.95f) << "mid-way through the closing";
    EXPECT_GT(group->alpha, 0.05f);
    EXPECT_LT(panel->Place().scale.x, 1.f);
    EXPECT_EQ(OnScreen(), "News") << "the pop-up on screen is still the closing one, not the next";
    Frames(30);
    // The reference empties itself when its object is destroyed, so it can be tested without
    // another search.
    EXPECT_FALSE(popup) << "the end of the turn-off destroyed it";
    EXPECT_EQ(OnScreen(), "Next") << "and freed the manager for the queued news";

    // The turn-off played as the player's own way of closing (a template may bind its close to it): the
    // pop-up's close runs then and goes at once, rather than waiting for a second turn-off that never comes.
    auto next = canvas->FindDeep("LobbyUpdatePopup", false);
    Frames(30);
    // Goes to the animation helper directly, past the handler's ClosePopup, so the handler learns
    // of the closing only from the end of the turn-off.
    next->Get<MenuAnimHelper>()->TurnOff();
    Frames(30);
    EXPECT_FALSE(next);
    EXPECT_EQ(manager->State(), NotificationState::FREE);
}

TEST_F(NotificationPopupTest, WithoutAnAnimatorAFadeAloneClosesAtOnceAndASlideOutClosesWhenItEnds) {
    auto popup = Open(R"([{"txt":"A","cmd":"CLOSE"}])");
    ASSERT_TRUE(popup);
    auto handler = popup->Get<LobbyUpdateNotificationPopupHandler>();
    // Without the helper ClosePopup falls back on the tweens, which the test puts in by hand.
    handler->_MenuAnimHelper = nullptr;
    handler->_TweenAlpha = popup->Add<TweenAlpha>();
    handler->ClosePopup();
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false)) << "a fade does not hold the pop-up";
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);

    popup = Open(R"([{"txt":"A","cmd":"CLOSE"}])");
    ASSERT_TRUE(popup);
    handler = popup->Get<LobbyUpdateNotificationPopupHandler>();
    handler->_MenuAnimHelper = nullptr;
    handler->_TweenPosition = popup->FindDeep("Panel")->Add<TweenPosition>();
    handler->_TweenPosition->from = {400, 0};
    // Sets the tween to its end, as if the slide in had finished; otherwise there would be no
    // shown position to slide out from.
    handler->_TweenPosition->SetFactor(1); // it slid in when the pop-up opened
    handler->ClosePopup();
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free) << "the navigator goes back as the closing starts";
    Frames(10);
    EXPECT_TRUE(canvas->FindDeep("LobbyUpdatePopup", false)) << "still sliding out";
    // It came in from 400 and leaves towards -400, so it crosses the screen instead of going back
    // the way it came.
    EXPECT_EQ(handler->_TweenPosition->from.x, -400) << "mirrored to the other side";
    // Together with the ten frames above that makes 70, enough for the slide to end and take the
    // pop-up with it.
    Frames(60);
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false));
}

TEST_F(NotificationPopupTest, ARefilledButtonRunsOnlyTheNewestAction) {
    auto popup = Open(R"([{"txt":"A","cmd":"CLOSE","acont":{"vid":"FIRST"}}])");
    ASSERT_TRUE(popup);
    auto contents = popup->Get<UINotificationPopupContents>();
    int clicks = 0;
    std::string last;
    // Two blocks with one button each, both meant for the same Action1: block 0 writes B and block
    // 1 then writes C over it.
    auto again =
        *NotificationDetail::Parse(Json::Parse(R"({"cont":[{"btn":[{"txt":"B"}]},{"btn":[{"txt":"C"}]}]})"))->conts;
    // The pop-up was already filled when it opened, so this is a second fill of the same buttons.
    // The old listener has to be replaced, or one tap would run several actions.
    contents->FillContent(
        [&](int c, int, const std::string&) {
            ++clicks;
            last = std::to_string(c);
        },
        again, "");
    Tap(popup->FindDeep("Action1"));
    Frames(1);
    EXPECT_EQ(clicks, 1) << "one listener however often the button was filled";
    // The callback gets the block's position, and the block filled last wins.
    EXPECT_EQ(last, "1");
    EXPECT_TRUE(routed.empty()) << "the first fill's action is gone";
}

TEST_F(NotificationPopupTest, TheUnlockPlayButtonOpensTheHighlightedGameEvenWithoutABalanceToAnimate) {
    allowErrors = true; // this edition ships no game scene: opening it logs that the scene is missing
    const ViewID& casino = ZENTGameState::WebCasino().WebCasino;
    // The view's data is shared and outlives a test. It is cleared before and after, so a game
    // left over from another test cannot pass for this one's result.
    casino.SetViewData(std::nullopt);
    // The data has a level but no chips, so there is no balance to fly although the template asks
    // for the animation.
    Push(Text("GAME_UNLOCK", 0, R"("data":{"lvl":"8"},"detail":{"cont":[{"title":["Two new games"],
        "img":[{"name":"a.png","cmd":"LOAD_VIEW","acont":{"vid":"GAME","gameId":"1","provider":"HVN"}},
               {"name":"b.png","cmd":"LOAD_VIEW","acont":{"vid":"GAME","gameId":"4","provider":"HVN","type":"CLASSIC"}}],
        "btn":[{"txt":"Play","cmd":"LOAD_VIEW","acont":{}}]}]})"));
    Frames(1);
    auto popup = canvas->FindDeep("UnlockPopup", false);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->FindDeep("Level")->Get<Label>()->Shown(), "8");
    auto handler = popup->Get<UnlockNotificationPopupHandler>();
    ASSERT_TRUE(handler->isAnimationEnabled) << "the template animates the reward";
    // Clicks on pictures come through the same method with "IMG" and only move the selection to
    // that position.
    handler->OnClickActionButton(0, 1, "IMG");
    EXPECT_EQ(handler->SelectedImagePosition(), 1);
    EXPECT_TRUE(canvas->FindDeep("UnlockPopup", false)) << "a picture only highlights";

    Tap(popup->FindDeep("Play"));
    Frames(30);
    ASSERT_TRUE(casino.ViewData) << "no chips to fly: the game opens at once";
    // The button's own content is empty, so the game must come from the selected picture: position
    // 1, gameId 4.
    EXPECT_EQ(casino.ViewData->At<std::string>(0), "4");
    EXPECT_FALSE(canvas->FindDeep("UnlockPopup", false));
    casino.SetViewData(std::nullopt);
}

TEST_F(NotificationPopupTest, TheUnlockFramesFollowTheChoiceAndTheChipsFlyFromTheCoinBeforeTheGameOpens) {
    allowErrors = true; // this edition ships no game scene: opening it logs that the scene is missing
    const ViewID& casino = ZENTGameState::WebCasino().WebCasino;
    casino.SetViewData(std::nullopt);
    // Same message as in the test above, but with chips, so now the game has to wait for their
    // flight.
    Push(Text("GAME_UNLOCK", 0, R"("data":{"lvl":"9","img":"https://media.test/badge/gold.svg",
        "chips":{"balance":"125000"}},"detail":{"cont":[{"img":[
        {"name":"a.png","cmd":"LOAD_VIEW","acont":{"vid":"GAME","gameId":"1","provider":"HVN"}},
        {"name":"b.png","cmd":"LOAD_VIEW","acont":{"vid":"GAME","gameId":"4","provider":"HVN"}}],
        "btn":[{"txt":"Play","cmd":"LOAD_VIEW","acont":{}}]}]})"));
    Frames(1);
    auto popup = canvas->FindDeep("UnlockPopup", false);
    ASSERT_TRUE(popup);
    auto handler = popup->Get<UnlockNotificationPopupHandler>();
    auto frame1 = popup->FindDeep("Frame1"), frame2 = popup->FindDeep("Frame2");
    // Joins the two background names, so one comparison shows both that the chosen frame is lit
    // and that the other is not.
    auto sprites = [&] { return frame1->Get<Image>()->sprite.name + " " + frame2->Get<Image>()->sprite.name; };
    EXPECT_EQ(sprites(), handler->highlightBg + " " + handler->normalBg) << "the first game starts highlighted";
    EXPECT_TRUE(frame2->ActiveSelf()) << "two games: both frames show";
    handler->OnClickActionButton(0, 1, "IMG");
    EXPECT_EQ(sprites(), handler->normalBg + " " + handler->highlightBg);
    EXPECT_NE(popup->FindDeep("Tier")->Get<LazyLoader>()->LoaderStatus, ImageLoadStatus::NONE) << "the tier picture";

    // The start of the flight is compared with the coin's place further down; while the panel is
    // still scaling, the two could be taken at different places.
    Frames(40); // opened: the coin stands still
    // Drops what was heard during the opening, so that the first entry is the balance update.
    recorder->heard.clear();
    Tap(popup->FindDeep("Play"));
    Frames(1);
    ASSERT_EQ(recorder->heard.size(), 1u) << "the reward's chips go out as the animation starts";
    auto update = recorder->heard[0].datas->FirstAs<BalanceUpdate>();
    ASSERT_TRUE(update && update->flight);
    EXPECT_EQ(update->flight->StartPosition, popup->FindDeep("ChipIcon")->CanvasCenter())
        << "they take off at the coin";
    EXPECT_EQ(update->balance, "125000");
    Frames(60);
    EXPECT_FALSE(casino.ViewData) << "the game waits for the chips to land";
    // Tapped in the middle of the flight: a second start would send the balance again and could
    // open the game twice.
    Tap(popup->FindDeep("Play"));
    Frames(60);
    EXPECT_EQ(recorder->heard.size(), 1u) << "a second tap starts nothing";
    // About 211 frames have passed since the tap, some three and a half seconds; after 61 the game
    // was still closed.
    Frames(90);
    ASSERT_TRUE(casino.ViewData);
    EXPECT_EQ(casino.ViewData->At<std::string>(0), "4") << "the highlighted game";
    EXPECT_FALSE(canvas->FindDeep("UnlockPopup", false));
    casino.SetViewData(std::nullopt);
}

TEST_F(NotificationPopupTest, TheLevelUpToastShowsTheCoinRewardAndFliesBothBalancesOnceBeforeItCloses) {
    // Coins travel under a bus key of their own, so the recorder is signed up for it here.
    BroadcastManager::AddListener(Ref<Component>(recorder.Get()), {BroadcastKeys::LoyaltyBalance});
    // In both rewards balance is the new total and purchased the part just won: the toast shows
    // +100, while the counter is sent 340.
    Push(R"({"uuid":"u-2","notif":{"key":"LEVEL_UP","typ":2,"vtyp":"T2","data":{"lvl":"12",
        "img":"https://media.test/badge/gold.svg","chips":{"balance":"1200000","purchased":"5000"},
        "coins":{"balance":"340","purchased":"100"}}}})");
    Frames(1);
    auto toast = canvas->FindDeep("LevelUpToast", false);
    ASSERT_TRUE(toast) << "a level-up opens its own toast";
    EXPECT_EQ(toast->FindDeep("LevelUpLevel")->Get<Label>()->Shown(), "12");
    EXPECT_EQ(toast->FindDeep("LevelUpReward")->Get<Label>()->Shown(), "+100") << "the toast names the coins";
    EXPECT_TRUE(toast->FindDeep("Coin")->ActiveSelf()) << "the chip reward's icon";

    recorder->heard.clear();
    // With the frame above, 51 frames have passed, just short of the second; the 15 that follow
    // make 66 and take it over.
    Frames(50);
    EXPECT_TRUE(recorder->heard.empty()) << "the balances wait a second";
    Frames(15);
    ASSERT_EQ(recorder->heard.size(), 2u);
    // The order is fixed: coins first, chips second.
    const auto& coins = recorder->heard[0];
    const auto& chips = recorder->heard[1];
    EXPECT_EQ(coins.key, BroadcastKeys::LoyaltyBalance);
    auto coinUpdate = coins.datas->FirstAs<BalanceUpdate>();
    ASSERT_TRUE(coinUpdate && coinUpdate->flight);
    EXPECT_EQ(coinUpdate->balance, "340");
    EXPECT_EQ(coinUpdate->flight->StartPosition, toast->FindDeep("Gem")->CanvasCenter()) << "coins take off at the gem";
    EXPECT_EQ(chips.key, BroadcastKeys::ChipBalance);
    auto chipUpdate = chips.datas->FirstAs<BalanceUpdate>();
    ASSERT_TRUE(chipUpdate && chipUpdate->flight);
    EXPECT_EQ(chipUpdate->balance, "1200000");
    EXPECT_EQ(chipUpdate->flight->StartPosition, toast->FindDeep("Coin")->CanvasCenter());

    Frames(180 + 70); // the flight's three seconds, then the toast sinks away
    EXPECT_FALSE(canvas->FindDeep("LevelUpToast", false)) << "the toast closes itself once the balances flew";
    bool level = false;
    // Searches the whole record instead of one position, as the closing comes after both balances
    // and other messages may lie in between.
    for (const auto& heard : recorder->heard)
        if (heard.key == BroadcastKeys::LevelXp) level = heard.datas->FirstAs<LevelupData>() != nullptr;
    EXPECT_TRUE(level) << "closing hands the level record to the level bar";
}

TEST_F(NotificationPopupTest, LowCreditsInItsAlertModeOnlyClosesAndAsANotificationGoesToTheLobby) {
    // Opened by a game load refused for low credits: the alert's text and one buy button.
    auto direct = E().GetAssets().Instantiate("notifications/LowCreditsPopup", canvas);
    auto alertMode = direct->Get<LowCreditsPopupHandler>();
    // Made straight from the asset, past the manager. The empty first value together with a server
    // alert in the arguments is what puts it in its alert mode.
    alertMode->SetAsset(Value(),
                        Args{Value(ServerAlert("You need more chips.", R"([{"button":"Buy","command":"B"}])"))});
    Frames(1);
    EXPECT_TRUE(alertMode->IsLaunchedFromAlert());
    EXPECT_EQ(direct->FindDeep("Line1")->Get<Label>()->Shown(), "You need more chips.");
    int stores = 0;
    // The function refers to a local of this test, so it has to be taken out again before the test
    // ends.
    AppNeighbours::Get().buyChips = [&] { ++stores; };
    Tap(direct->FindDeep("Action1"));
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("LowCreditsPopup", false));
    EXPECT_EQ(stores, 1) << "the purchase opens the store";
    AppNeighbours::Get().buyChips = nullptr;

    allowErrors = true; // the lobby scene loads for real here, without a back end behind it
    // Now the same pop-up comes through the manager, with a command in its content that the router
    // must not see.
    Push(Text("LOW_CREDITS", 0, R"("detail":{"cont":[{"msg":["Low"],"btn":[
        {"txt":"Lobby","cmd":"LOAD_VIEW","acont":{"vid":"DAILYBONUS","host":"LOBBY"}}]}]})"));
    Frames(1);
    auto popup = canvas->FindDeep("LowCreditsPopup", false);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Get<LowCreditsPopupHandler>()->IsLaunchedFromAlert());
    Tap(popup->FindDeep("Action1"));
    Frames(60);
    EXPECT_TRUE(routed.empty()) << "away from the regular lobby the lobby opens, not the router's command";
    EXPECT_TRUE(E().GetWorld().FindAnywhere("Lobby")) << "the lobby scene is loaded";
}

TEST_F(NotificationPopupTest, AnOfferShowsItsTermsLinkAndOnlyItsPurchaseAndTermsKeepItOpen) {
    // The address is empty but the label is not: the label alone decides that the link is shown,
    // and a click on it is then harmless.
    Push(Text("MARKETING", 0, R"("data":{"tosURL":"","tosLabel":"Terms"},"detail":{"cont":[{"btn":[
        {"txt":"Buy","cmd":"LOAD_VIEW","acont":{"vid":"BUYCHIPS","prid":"P"}},
        {"txt":"Terms","cmd":"LOAD_VIEW","acont":{"vid":"TOS"}}]}]})"));
    Frames(1);
    auto popup = canvas->FindDeep("MarketingPopup", false);
    ASSERT_TRUE(popup);
    auto handler = popup->Get<MarketingPopupHandler>();
    ASSERT_TRUE(handler->_TosGo);
    EXPECT_TRUE(handler->_TosGo->ActiveSelf());
    EXPECT_EQ(handler->_TosGo->GetInChildren<Label>()->Shown(), "Terms");
    handler->OnClickTOS(); // no address: only logged

    std::vector<std::string> codes;
    AppNeighbours::Get().buyChipsWithCode = [&](const std::string& code) { codes.push_back(code); };
    // The purchase hands the offer's prid to the store as its code. The pop-up stays, but the
    // navigator must be free for the store to open.
    handler->OnClickActionButton(0, 0, "BTN");
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free) << "a purchase gives the navigator back";
    EXPECT_EQ(codes, std::vector<std::string>{"P"}) << "the store opens with the offer's code";
    AppNeighbours::Get().buyChipsWithCode = nullptr;
    // Position 1 is the terms button. It does go to the router, yet the offer is still there
    // afterwards.
    handler->OnClickActionButton(0, 1, "BTN");
    Frames(1);
    EXPECT_EQ(routed, std::vector<std::string>{"TOS"});
    EXPECT_TRUE(canvas->FindDeep("MarketingPopup", false));

    // Queued behind the open offer. It has no data at all, so there is no terms label either.
    Push(Text("MARKETING", 0, R"("priority":2,"detail":{"cont":[{"btn":[{"txt":"Go","cmd":"LOAD_VIEW",
        "acont":{"vid":"LOBBY"}}]}]})"));
    handler->OnClickDefaultCloseButton();
    Frames(2);
    auto second = canvas->FindDeep("MarketingPopup", false);
    ASSERT_TRUE(second) << "the queued offer shows once the first is gone";
    EXPECT_FALSE(second->Get<MarketingPopupHandler>()->_TosGo->ActiveSelf()) << "no terms: no link";
    // This command is neither a purchase nor the terms, so it takes the ordinary path: route, then
    // close.
    Tap(second->FindDeep("Action1"));
    Frames(30);
    EXPECT_EQ(routed.back(), "LOBBY");
    EXPECT_FALSE(canvas->FindDeep("MarketingPopup", false));
}

TEST_F(NotificationPopupTest, PagedNewsShowsEachBlockOnItsOwnPageAndAPageButtonRunsItsOwnBlock) {
    // The three blocks differ in heading, message and vid, so a page that shows or runs another
    // block's content is noticed.
    Push(R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T2","detail":{"cont":[
        {"title":["First"],"msg":["One"],"btn":[{"txt":"A","cmd":"CLOSE","acont":{"vid":"FIRST"}}]},
        {"title":["Second"],"msg":["Two"],"btn":[{"txt":"B","cmd":"CLOSE","acont":{"vid":"SECOND"}}]},
        {"title":["Third"],"msg":["Three"]}]}}})");
    Frames(1);
    auto popup = canvas->FindDeep("LobbyUpdatePages", false);
    ASSERT_TRUE(popup);
    auto pages = popup->FindDeep("Pages")->Children();
    ASSERT_EQ(pages.size(), 3u) << "one page per block";
    const std::vector<std::string> headings{"First", "Second", "Third"};
    for (size_t k = 0; k < pages.size(); ++k)
        EXPECT_EQ(pages[k]->FindDeep("Heading")->Get<Label>()->Shown(), headings[k]);
    EXPECT_FALSE(pages[2]->FindDeep("Action1")->ActiveSelf()) << "a block without buttons shows none";
    EXPECT_EQ(popup->FindDeep("Dots")->ChildCount(), 3u);

    Frames(30);
    auto dots = popup->FindDeep("Dots")->Children();
    // Writes the dots as text, a star for a lit one. Each dot's first child is the lit picture,
    // and its alpha tells whether it shows; "*.." means the first of three.
    auto lit = [&] {
        std::string on;
        for (auto& dot : dots)
            on += dot->Child(0)->Get<Image>()->color.a > 0.5f ? "*" : ".";
        return on;
    };
    EXPECT_EQ(lit(), "*..");
    Tap(popup->FindDeep("PageNext"));
    // Waits for the page to come to rest before the dots are read and the button is tapped.
    Frames(60);
    EXPECT_EQ(lit(), ".*.") << "one page on, and its dot lit";
    // Each page has its own Action1, so the search must begin at the page and not at the pop-up.
    Tap(pages[1]->FindDeep("Action1"));
    Frames(30);
    EXPECT_EQ(routed, std::vector<std::string>{"SECOND"}) << "the second page's button is the second block's";
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePages", false));
}

TEST_F(NotificationPopupTest, NewsWithPicturesPagesThroughEveryPictureAndOnlyAPictureWithACommandActs) {
    // One block with three pictures: here the pages come from the pictures, not from the blocks.
    // Only the last picture has a command.
    Push(R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T3","detail":{"url":"https://media.test/","cont":[
        {"title":["Pictures"],"img":[{"name":"a.svg"},{"name":"b.svg"},
         {"name":"c.svg","cmd":"LOAD_VIEW","acont":{"vid":"THIRD"}}]}]}}})");
    Frames(1);
    auto popup = canvas->FindDeep("LobbyUpdateGallery", false);
    ASSERT_TRUE(popup);
    auto pictures = popup->FindDeep("Pages")->Children();
    ASSERT_EQ(pictures.size(), 3u) << "one item per picture";
    for (auto& picture : pictures)
        EXPECT_NE(picture->Get<LazyLoader>()->LoaderStatus, ImageLoadStatus::NONE) << "each loads its picture";
    EXPECT_EQ(popup->FindDeep("Dots")->ChildCount(), 3u) << "a dot per picture";

    Frames(30);
    Tap(pictures[0]);
    Frames(30);
    EXPECT_TRUE(canvas->FindDeep("LobbyUpdateGallery", false)) << "a picture without a command does nothing";
    EXPECT_TRUE(routed.empty());
    // Two steps lead from the first picture to the third. The arrow must still be usable at each,
    // as stopping early would leave the last picture and its command out of reach.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(popup->FindDeep("PictureNext")->Get<Button>()->IsInteractable())
            << "the arrow reaches picture " << k + 2;
        Tap(popup->FindDeep("PictureNext"));
        Frames(60);
    }
    Tap(pictures[2]);
    Frames(30);
    EXPECT_EQ(routed, std::vector<std::string>{"THIRD"}) << "the last picture's command";
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdateGallery", false));
}

TEST_F(NotificationPopupTest, ASessionAlertShowsItsNotificationAndRunsOnlyTheSharedActions) {
    MessagesNeighbours::Get().openUrl = [this](const std::string& url) { opened.push_back(url); };
    // Pushes an alert with the given detail and waits long enough for the opening, so that buttons
    // can be tapped as soon as it returns.
    auto open = [&](const std::string& detail) {
        Push(Text("SESSION_ALERT", 0, R"("detail":)" + detail));
        Frames(30);
        return canvas->FindDeep("SessionAlert", false);
    };
    // The title belongs to the detail itself here, not to a block, and the two texts of msg go to
    // two separate labels.
    auto popup = open(R"({"title":["Still there?"],"cont":[{"msg":["You have played for an hour.","Take a break?"],
        "btn":[{"txt":"Rules","cmd":"LOAD_URL","acont":{"vid":"TOS","url":"https://example.org/rules"}},
               {"txt":"Keep playing","cmd":"CLOSE"}]}]})");
    ASSERT_TRUE(popup);
    auto shown = [&](const char* name) { return popup->FindDeep(name)->GetInChildren<Label>()->Shown(); };
    // Title and buttons are shown in capitals, while the messages stay as they were sent.
    EXPECT_EQ(shown("Title"), "STILL THERE?");
    EXPECT_EQ(shown("Message"), "You have played for an hour.");
    EXPECT_EQ(shown("Message2"), "Take a break?");
    EXPECT_EQ(shown("Second"), "KEEP PLAYING");
    EXPECT_NE(Navigator(), ViewControllerStatus::Free) << "held while it is open";
    Tap(popup->FindDeep("First"));
    Frames(30);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/rules"});
    // The lobby pop-up routes the vid of such a link and then closes; this alert does neither.
    EXPECT_TRUE(routed.empty()) << "no command of its own: the content's vid is not run";
    ASSERT_TRUE(popup) << "a link leaves it open";
    Tap(popup->FindDeep("Second"));
    Frames(30);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);

    // The second alert has one button and no title, so the label and button of the first must not
    // be taken for granted.
    popup = open(R"({"cont":[{"btn":[{"txt":"Go","cmd":"SOMETHING_NEW"}]}]})");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->FindDeep("Second")->ActiveSelf()) << "one action, one button";
    Tap(popup->FindDeep("First"));
    Frames(30);
    EXPECT_FALSE(popup) << "an unknown command closes";
}

TEST_F(NotificationPopupTest, OneButtonSitsInTheMiddleAndTwoShareTheRowEvenly) {
    for (const char* name : {"LobbyUpdatePopup", "LowCreditsPopup", "MarketingPopup"}) {
        const std::string key = std::string(name) == "LobbyUpdatePopup"  ? "LOBBY_UPDATE"
                                : std::string(name) == "LowCreditsPopup" ? "LOW_CREDITS"
                                                                         : "MARKETING";
        Push(Text(key, 0, R"("detail":{"cont":[{"btn":[{"txt":"Only","cmd":"CLOSE"}]}]})"));
        Frames(30);
        auto popup = canvas->FindDeep(name, false);
        ASSERT_TRUE(popup) << name;
        // Measured against the panel instead of the screen, so the check holds wherever the panel
        // sits.
        const float middle = popup->FindDeep("Panel")->CanvasCenter().x;
        EXPECT_NEAR(popup->FindDeep("Action1")->CanvasCenter().x, middle, 1) << name;
        // The three pop-ups have different handlers, so the close goes through their common base.
        // Each must be gone before the next round, or the next one would only be queued.
        popup->Get<AbstractNotificationPopupHandler>()->OnClickDefaultCloseButton();
        Frames(2);
    }
    auto popup = Open(R"([{"txt":"A","cmd":"CLOSE"},{"txt":"B","cmd":"CLOSE"}])");
    Frames(30);
    const float middle = popup->FindDeep("Panel")->CanvasCenter().x;
    const float left = popup->FindDeep("Action1")->CanvasCenter().x,
                right = popup->FindDeep("Action2")->CanvasCenter().x;
    EXPECT_LT(left, middle);
    // The distances to both sides must agree within one unit: with the left button 120 from the
    // middle, the right one may be 119 to 121 away.
    EXPECT_NEAR(middle - left, right - middle, 1);
}

TEST_F(NotificationPopupTest, ASpecialOfferBuysOnlyAPackageItHasAndClosesAsThePurchaseStarts) {
    std::vector<std::string> bought;
    // Stands in for the store and keeps only the product's name, which is enough to tell which
    // package was asked for.
    AppNeighbours::Get().buyPackage = [&](const Json& package) { bought.push_back(package["productId"].Text()); };
    Push(Text("SPECIAL_OFFER", 0, R"("data":{"offerPercentage":"50","currency":{"code":"USD","symbol":"$"},
        "googDetails":{"packages":[{"productId":"offer_weekend","chipValue":"500000","orgChipValue":"150000",
        "price":"4.99","orgPrice":"9.99"}]}})"));
    Frames(1);
    auto popup = canvas->FindDeep("SpecialOfferPopup", false);
    ASSERT_TRUE(popup);
    auto handler = popup->Get<SpecialOfferPopupHandler>();
    // The value arrives as plain digits and is grouped for display.
    EXPECT_EQ(handler->_NewChipsValueLabel->Shown(), "500,000");
    // The offer has one package, so 0 is its only valid position. The answer false tells the
    // caller that no purchase was started.
    EXPECT_FALSE(handler->BuyPackageAt(1)) << "a position past the offer's packages buys nothing";
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(handler->BuyPackageAt(0));
    EXPECT_EQ(bought, std::vector<std::string>{"offer_weekend"});
    Frames(60);
    EXPECT_FALSE(canvas->FindDeep("SpecialOfferPopup", false));
    // The function refers to the local list, so it must not outlive the test.
    AppNeighbours::Get().buyPackage = nullptr;
}

} // namespace
} // namespace hv::test

namespace hv::test {
namespace {

TEST_F(NotificationPopupTest, AGoalReachedFliesItsChipsAfterASecondClosesItselfAndTellsTheCountersOnce) {
    // The balance and the goal count are both recorded: one marks the start of the flight, the
    // other the closing.
    BroadcastManager::AddListener(Ref<Component>(recorder.Get()),
                                  {BroadcastKeys::ChipBalance, BroadcastKeys::DailyGoalsCount});
    Push(R"({"uuid":"g-1","notif":{"key":"DAILY_GOAL_REWARD","typ":0,"vtyp":"T1","data":{"complete":"2",
        "total":"3","chips":{"balance":"1005000","purchased":"5000"}}}})");
    Frames(1);
    auto popup = canvas->FindDeep("DailyGoalReward", false);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->FindDeep("GoalRewardDone")->Get<Label>()->Shown(), "2");
    // The label shows what was won (purchased), not the new total, which goes out with the flight
    // below.
    EXPECT_EQ(popup->FindDeep("GoalReward")->Get<Label>()->Shown(), "5000");
    recorder->heard.clear();
    // As with the level toast, 51 frames are still too early and 66 are enough.
    Frames(50);
    EXPECT_TRUE(recorder->heard.empty()) << "the balance waits a second";
    Frames(15);
    ASSERT_EQ(recorder->heard.size(), 1u);
    auto chips = recorder->heard[0].datas->FirstAs<BalanceUpdate>();
    ASSERT_TRUE(chips && chips->flight);
    EXPECT_EQ(chips->balance, "1005000");
    EXPECT_EQ(chips->flight->StartPosition, popup->FindDeep("Coin")->CanvasCenter());
    // Four seconds and a bit cover the flight and the closing that follows it without a tap.
    Frames(60 * 4 + 40);
    EXPECT_FALSE(canvas->FindDeep("DailyGoalReward", false)) << "it closes itself";
    // Counts the matching messages instead of noting that there was one, because a pop-up that ran
    // its closing twice would send the count twice.
    int counts = 0;
    for (const auto& heard : recorder->heard)
        if (heard.key == BroadcastKeys::DailyGoalsCount)
            if (auto count = heard.datas->FirstAs<DailyGoalsCountData>(); count && count->complete == 2) ++counts;
    EXPECT_EQ(counts, 1) << "closing tells the goal counters the count";
    // The count is also stored in a shared list, so badges that did not exist when the message
    // went out can still read it.
    const auto& kept = UserProperty::FeaturesUnreadOrProgressLevelList;
    ASSERT_TRUE(kept && kept->contains("DailyGoalsCount"));
    EXPECT_EQ(kept->at("DailyGoalsCount")->Complete, 2) << "kept for the badges made later";
}

TEST_F(NotificationPopupTest, TheHappyHourToastCountsItsMinutesDownAndClosesWhenTheyAreUp) {
    Push(R"({"uuid":"h-1","notif":{"key":"HAPPY_HOUR","typ":2,"vtyp":"T1","data":{"remainingTime":"2",
        "imgIconPath":"http://art/","casinoGameList":["a.svg","b.svg"]}}})");
    Frames(1);
    auto toast = canvas->FindDeep("HappyHourToast", false);
    ASSERT_TRUE(toast);
    auto handler = toast->Get<HapppyHourNotificationHandler>();
    EXPECT_DOUBLE_EQ(handler->RemainingSeconds(), 120) << "the toast's time comes in minutes";
    // The path is put in front of each name in the list, in the list's order.
    EXPECT_EQ(handler->Pictures(), (std::vector<std::string>{"http://art/a.svg", "http://art/b.svg"}));
    const std::string start = toast->FindDeep("HappyHourTime")->Get<Label>()->Shown();
    Frames(60 * 3);
    EXPECT_EQ(start, "02:00");
    EXPECT_NE(toast->FindDeep("HappyHourTime")->Get<Label>()->Shown(), start) << "it counts down";
    // 1 + 180 + 6960 makes 7141 frames, about 119 of the 120 seconds. The 240 frames after that
    // pass the end with time for the toast to go.
    Frames(60 * 116);
    EXPECT_TRUE(canvas->FindDeep("HappyHourToast", false)) << "still a second to go";
    Frames(60 * 4);
    EXPECT_FALSE(canvas->FindDeep("HappyHourToast", false)) << "it closes when the time is up";
}

TEST_F(NotificationPopupTest, TheVipOfferBuysThePackageOfTheButtonsPlaceAndNothingForAPlaceItHasNot) {
    std::vector<std::string> bought;
    AppNeighbours::Get().buyPackage = [&](const Json& package) { bought.push_back(package["productId"].Text()); };
    // Two buttons but one package: a button's position picks the package, so only the first button
    // has something to buy.
    const std::string offer = R"("data":{"googDetails":{"packages":[{"productId":"vip_pack","chipValue":"900000",
        "price":"9.99"}]}},"detail":{"cont":[{"title":["VIP club"],"btn":[
        {"txt":"Buy","cmd":"LOAD_VIEW","acont":{"vid":"BUYCHIPS"}},{"txt":"More","cmd":"LOAD_VIEW","acont":{"vid":"BUYCHIPS"}}]}]})";
    Push(Text("VIP_DETAILS", 0, offer));
    Frames(1);
    auto popup = canvas->FindDeep("VipDetailsNotification", false);
    ASSERT_TRUE(popup);
    auto handler = popup->Get<VIPDetailsNotificationPopupHandler>();
    handler->OnClickActionButton(0, 1, "BTN");
    EXPECT_TRUE(bought.empty()) << "the second button's place has no package";
    Frames(60);
    EXPECT_FALSE(canvas->FindDeep("VipDetailsNotification", false)) << "and it closes as any other action does";

    // The same offer again, as the first has closed. This time the button at position 0 finds its
    // package.
    Push(Text("VIP_DETAILS", 0, offer));
    Frames(1);
    popup = canvas->FindDeep("VipDetailsNotification", false);
    ASSERT_TRUE(popup);
    popup->Get<VIPDetailsNotificationPopupHandler>()->OnClickActionButton(0, 0, "BTN");
    EXPECT_EQ(bought, std::vector<std::string>{"vip_pack"});
    AppNeighbours::Get().buyPackage = nullptr;
}

TEST_F(NotificationPopupTest, APopupClosedBeforeItsOpeningBeganGoesAtOnce) {
    Push(R"({"uuid":"g-2","notif":{"key":"DAILY_GOAL_REWARD","typ":0,"vtyp":"T1","data":{"complete":"1",
        "total":"3","chips":{"balance":"1005000","purchased":"5000"}}}})");
    // No frame is run between the push and this lookup, because the first frame would already
    // begin the opening.
    auto popup = canvas->FindDeep("DailyGoalReward", false);
    ASSERT_TRUE(popup) << "made in the frame the notification came";
    ASSERT_EQ(popup->Get<Animator>()->StateName(), "Off");
    // Still in "Off", the animator has nothing to turn off. A close that waited for the end of
    // that animation would never finish and would keep the manager busy.
    popup->Get<DailyGoalsAchievementPopupHandler>()->ClosePopup();
    Frames(2);
    EXPECT_FALSE(popup) << "no unseen pop-up is left over the screen";
    EXPECT_EQ(manager->State(), NotificationState::FREE);
}

} // namespace
} // namespace hv::test
