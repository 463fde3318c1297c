#include "app/nav/ZENTGameState.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "messages/notifications/LowCreditsPopupHandler.h"
#include "messages/notifications/MarketingPopupHandler.h"
#include "messages/notifications/NotificationFixture.h"
#include "messages/notifications/UINotificationPopupContents.h"
#include "messages/notifications/UnlockNotificationPopupHandler.h"
#include "net/AlertDialogInfo.h"

namespace hv::test {
namespace {

class NotificationPopupTest : public NotificationTest {
protected:
    Ref<Object> Open(const std::string& buttons) {
        Push(Text("LOBBY_UPDATE", 0, R"("detail":{"cont":[{"title":["News"],"btn":)" + buttons + "}]}"));
        Frames(1);
        return canvas->FindDeep("LobbyUpdatePopup", false);
    }
    std::vector<std::string> opened;
};

TEST_F(NotificationPopupTest, AButtonRunsItsCommandAndALinkOpensWithoutClosing) {
    MessagesNeighbours::Get().openUrl = [this](const std::string& url) { opened.push_back(url); };
    auto popup = Open(R"([{"txt":"Terms","cmd":"LOAD_URL","acont":{"vid":"TOS","url":"https://example.test/t"}},
                         {"txt":"Later","cmd":"LOAD_URL"}])");
    ASSERT_TRUE(popup);
    auto handler = popup->Get<LobbyUpdateNotificationPopupHandler>();
    handler->OnClickActionButton(0, 1, "BTN");
    Frames(1);
    EXPECT_TRUE(canvas->FindDeep("LobbyUpdatePopup", false)) << "LOAD_URL without an address does nothing";

    Tap(popup->FindDeep("Action1"));
    Frames(2);
    EXPECT_EQ(routed, std::vector<std::string>{"TOS"}) << "the content's vid goes to the router";
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/t"});
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false));
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);
}

TEST_F(NotificationPopupTest, AFadeAloneClosesAtOnceAndASlideOutClosesWhenItEnds) {
    auto popup = Open(R"([{"txt":"A","cmd":"CLOSE"}])");
    ASSERT_TRUE(popup);
    auto handler = popup->Get<LobbyUpdateNotificationPopupHandler>();
    handler->isCloseAnimationEnabled = true;
    handler->_TweenAlpha = popup->Get<TweenAlpha>();
    handler->ClosePopup();
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false)) << "a fade does not hold the pop-up";
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);

    popup = Open(R"([{"txt":"A","cmd":"CLOSE"}])");
    ASSERT_TRUE(popup);
    handler = popup->Get<LobbyUpdateNotificationPopupHandler>();
    handler->isCloseAnimationEnabled = true;
    handler->_TweenPosition = popup->FindDeep("Panel")->Add<TweenPosition>();
    handler->_TweenPosition->from = {400, 0};
    handler->_TweenPosition->SetFactor(1); // it slid in when the pop-up opened
    handler->ClosePopup();
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free) << "the navigator goes back as the closing starts";
    Frames(10);
    EXPECT_TRUE(canvas->FindDeep("LobbyUpdatePopup", false)) << "still sliding out";
    EXPECT_EQ(handler->_TweenPosition->from.x, -400) << "mirrored to the other side";
    Frames(60);
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false));
}

TEST_F(NotificationPopupTest, ARefilledButtonRunsOnlyTheNewestAction) {
    auto popup = Open(R"([{"txt":"A","cmd":"CLOSE","acont":{"vid":"FIRST"}}])");
    ASSERT_TRUE(popup);
    auto contents = popup->Get<UINotificationPopupContents>();
    int clicks = 0;
    std::string last;
    auto again =
        *NotificationDetail::Parse(Json::Parse(R"({"cont":[{"btn":[{"txt":"B"}]},{"btn":[{"txt":"C"}]}]})"))->conts;
    contents->FillContent(
        [&](int c, int, const std::string&) {
            ++clicks;
            last = std::to_string(c);
        },
        again, "");
    Tap(popup->FindDeep("Action1"));
    Frames(1);
    EXPECT_EQ(clicks, 1) << "one listener however often the button was filled";
    EXPECT_EQ(last, "1");
    EXPECT_TRUE(routed.empty()) << "the first fill's action is gone";
}

TEST_F(NotificationPopupTest, TheUnlockPlayButtonOpensTheHighlightedGameEvenWithoutABalanceToAnimate) {
    allowErrors = true; // this edition ships no game scene: opening it logs that the scene is missing
    const ViewID& casino = ZENTGameState::WebCasino().WebCasino;
    casino.SetViewData(std::nullopt);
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
    handler->OnClickActionButton(0, 1, "IMG");
    EXPECT_EQ(handler->SelectedImagePosition(), 1);
    EXPECT_TRUE(canvas->FindDeep("UnlockPopup", false)) << "a picture only highlights";

    Tap(popup->FindDeep("Play"));
    Frames(2);
    ASSERT_TRUE(casino.ViewData) << "no chips to fly: the game opens at once";
    EXPECT_EQ(casino.ViewData->At<std::string>(0), "4");
    EXPECT_FALSE(canvas->FindDeep("UnlockPopup", false));
    casino.SetViewData(std::nullopt);
}

TEST_F(NotificationPopupTest, LowCreditsInItsAlertModeOnlyClosesAndAsANotificationGoesToTheLobby) {
    // Opened by a game load refused for low credits: the alert's text and one buy button.
    auto direct = E().GetAssets().Instantiate("notifications/LowCreditsPopup", canvas);
    auto alertMode = direct->Get<LowCreditsPopupHandler>();
    alertMode->SetAsset(Value(),
                        Args{Value(ServerAlert("You need more chips.", R"([{"button":"Buy","command":"B"}])"))});
    Frames(1);
    EXPECT_TRUE(alertMode->IsLaunchedFromAlert());
    EXPECT_EQ(direct->FindDeep("Line1")->Get<Label>()->Shown(), "You need more chips.");
    Tap(direct->FindDeep("Action1"));
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("LowCreditsPopup", false));
    EXPECT_TRUE(canvas->FindDeep("NotYetAvailableToast")) << "the purchase: this edition's store is not there yet";

    allowErrors = true; // the lobby scene loads for real here, without a back end behind it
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

    handler->OnClickActionButton(0, 0, "BTN");
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free) << "a purchase gives the navigator back";
    handler->OnClickActionButton(0, 1, "BTN");
    Frames(1);
    EXPECT_EQ(routed, std::vector<std::string>{"TOS"});
    EXPECT_TRUE(canvas->FindDeep("MarketingPopup", false));

    Push(Text("MARKETING", 0, R"("priority":2,"detail":{"cont":[{"btn":[{"txt":"Go","cmd":"LOAD_VIEW",
        "acont":{"vid":"LOBBY"}}]}]})"));
    handler->OnClickDefaultCloseButton();
    Frames(2);
    auto second = canvas->FindDeep("MarketingPopup", false);
    ASSERT_TRUE(second) << "the queued offer shows once the first is gone";
    EXPECT_FALSE(second->Get<MarketingPopupHandler>()->_TosGo->ActiveSelf()) << "no terms: no link";
    Tap(second->FindDeep("Action1"));
    Frames(2);
    EXPECT_EQ(routed.back(), "LOBBY");
    EXPECT_FALSE(canvas->FindDeep("MarketingPopup", false));
}

} // namespace
} // namespace hv::test
