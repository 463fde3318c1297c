// The web game's page bridge as the client wires it: the page's balance and bets reach the balance displays and the
// stored balance, and a reload fetches the page's address again from the back end.
#include "app/core/AppNeighbours.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "engine/Scenes.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewAppLinks.h"
#include "media/web/WebViewPlugin.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesStartup.h"
#include "net/AlertDialogInfo.h"
#include "slots/SlotBackend.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/machine/AbstractGameHeaderHandler.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/web/SlotGameWebController.h"
#include "store/purchase/InAppPurchase.h"

namespace hv {
namespace {

// Keeps the balances in order of arrival, repeats included, so comparing the whole list also
// catches a broadcast sent twice. It is a component because listeners are registered through a
// Ref<Component>.
class BalanceWatch final : public Component, public IBroadcastListner {
public:
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        // The key is ignored, so what gets recorded depends on the key the watch was registered
        // under. A message without arguments, or whose first argument is not a BalanceUpdate,
        // leaves no entry.
        if (auto update = datas ? datas->FirstAs<BalanceUpdate>() : nullptr) balances.push_back(update->balance);
    }
    std::vector<std::string> balances;
};
HV_COMPONENT(BalanceWatch);

/// A header that writes down what it is told.
class HeaderLog final : public AbstractGameHeaderHandler {
public:
    using AbstractGameHeaderHandler::UserAvatar;
    void OnClickHomeOrBack() override {}
    // The word in front tells the calls apart, so one list checks both the values and the order in
    // which the header was told. The flag is dropped.
    void SetChipsBalance(const std::string& balance, bool) override { told.push_back("balance " + balance); }
    void SetUserName(const std::string& name) override { told.push_back("name " + name); }
    void SetLoyaltyTier(const std::string& tier) override { told.push_back("tier " + tier); }
    void SetLevelVipImage(const std::string& url) override { told.push_back("vip " + url); }
    void SetLevelImage(const std::string& url) override { told.push_back("bar " + url); }
    // This override would hide any other UserAvatar overloads of the base; the using declaration
    // above keeps them callable.
    void UserAvatar(const std::string& url) override { told.push_back("avatar " + url); }
    std::vector<std::string> told;
};
HV_COMPONENT(HeaderLog);

using WebGameLinks = test::SlotBackendTest;

TEST_F(WebGameLinks, TheHeaderShowsThePlayerTheirTierAndItsPicturesOnlyOnceTheLevelBlockIsKnown) {
    auto header = W().Create("header")->Add<HeaderLog>();
    auto controller = W().Create("screen")->Add<SlotGameWebController>();
    // The controller speaks to the header through this reference, so it has to be set before
    // LoadGame.
    controller->_GameHeaderHandler = Ref<Component>(header);
    auto game = std::make_shared<SlotGameResponse>();
    game->chipBalance = "5000";
    UserProperty::UserDisplayName = "Alexandrina Long";
    UserProperty::AvatharUrl("http://m/avatar/7.png");
    // With no level block just the balance is told. With one, "Alexandrina Long" is cut to its
    // first 11 characters plus two dots, "Gold" is told in capitals, and the bar picture's address
    // is the tier picture's with "_bar" put before the extension: gold.png gives gold_bar.png.
    const struct {
        bool level;
        const char* tierImage;
        std::vector<std::string> told;
    } cases[] = {
        {false, "", {"balance 5000"}},
        {true,
         "http://m/tiers/gold.png",
         {"balance 5000", "name Alexandrina..", "tier GOLD", "vip http://m/tiers/gold.png",
          "bar http://m/tiers/gold_bar.png", "avatar http://m/avatar/7.png"}},
        {true,
         "http://m/tiers/gold", // no extension: no bar picture
         {"balance 5000", "name Alexandrina..", "tier GOLD", "vip http://m/tiers/gold",
          "avatar http://m/avatar/7.png"}},
    };
    for (const auto& c : cases) {
        // The level is static, so it is dropped before a case decides whether to set one;
        // otherwise it would carry over from the case before.
        UserProperty::UserLevel.reset();
        if (c.level) {
            UserProperty::UserLevel = std::make_shared<SlotUserInfo>();
            UserProperty::UserLevel->LoyaltyTier = "Gold";
            UserProperty::UserLevel->LoyaltyImg = c.tierImage;
        }
        // All the cases share one header, and the comparison is against the complete list, so the
        // earlier calls must go first.
        header->told.clear();
        controller->LoadGame(Value(game));
        EXPECT_EQ(header->told, c.told) << c.tierImage;
    }
    // These statics outlive the test; left set, they would hand this player to whichever test runs
    // next.
    UserProperty::UserLevel.reset();
    UserProperty::UserDisplayName.reset();
    UserProperty::AvatharUrl("");
    UserProperty::ChipBalance.clear();
}

TEST_F(WebGameLinks, ThePagesBuyOpensTheStoreWithThePageAsideUntilThePurchaseEnds) {
    // The page is drawn above every pop-up: it steps aside for the store and comes back once, when the session ends.
    auto& links = WebViewAppLinks::Get();
    ASSERT_TRUE(links.openChipStore);
    int stores = 0;
    // The lambda holds a reference to the local counter, which is why the hook is taken out again
    // before the test returns.
    AppNeighbours::Get().buyChips = [&] { ++stores; };
    links.openChipStore();
    EXPECT_EQ(stores, 1);
    EXPECT_FALSE(WebViewPlugin::IsVisible());
    ASSERT_TRUE(InAppPurchase::afterSession) << "the page waits for the session's end";
    // Ending the session is enough here, with no purchase made. The hook must then be empty, so a
    // second end of session has nothing to run.
    InAppPurchase::DeInit();
    EXPECT_FALSE(InAppPurchase::afterSession) << "it comes back once";
    AppNeighbours::Get().buyChips = nullptr;
}

TEST_F(WebGameLinks, PageBalancesReachTheDisplaysAndAReloadAsksForThePageAgain) {
    auto watch = W().Create("watch")->Add<BalanceWatch>();
    BroadcastManager::AddListener(BroadcastKeys::ChipBalance, Ref<Component>(watch));
    auto& links = WebViewAppLinks::Get();
    ASSERT_TRUE(links.broadcastChipBalance && links.storedChipBalance && links.sendGameReload);

    links.broadcastChipBalance("999000");
    EXPECT_EQ(watch->balances, std::vector<std::string>{"999000"});
    // The stored balance comes back as a number, so the text sent by the page is parsed before the
    // two are compared.
    EXPECT_EQ(links.storedChipBalance(), *Decimal::Parse("999000")) << "the next bet is taken off this one";
    BroadcastManager::RemoveListener(BroadcastKeys::ChipBalance, Ref<Component>(watch));

    // Empty until the callback runs, so it serves both as the result and as the sign that the
    // answer has come.
    std::optional<WebResponseStatus> status;
    std::string body;
    links.sendGameReload("101", "HVW", [&](WebResponseStatus s, const std::string& b) {
        status = s;
        body = b;
    });
    ASSERT_TRUE(Pump([&] { return status.has_value(); }));
    EXPECT_EQ(*status, WebResponseStatus::Success);
    Json reply = Json::Parse(body);
    // The test looks for the page's path and the token parameter, leaving the host and the token's
    // value open.
    EXPECT_NE(reply["weburl"].Text().find("/pages/slot?ZentToken="), std::string::npos);
    // The game and provider in the reply must be those the reload was asked for.
    EXPECT_EQ(reply["gameid"].Text(), "101");
    EXPECT_EQ(reply["provider"].Text(), "HVW");
    EXPECT_FALSE(reply["iosegqp"].Text().empty());
    UserProperty::ChipBalance.clear();
}

TEST_F(WebGameLinks, AFailedReloadShowsTheServersAlertThroughTheNavigator) {
    MessagesStartup::Start();
    ASSERT_TRUE(ViewController::pInstance()); // the game screen's navigator
    std::vector<std::string> shown;
    AppNeighbours::Get().showAlert = [&shown](const std::shared_ptr<AlertDialogInfo>& info) {
        // An alert without info or message is logged as an empty text, so it fails the comparison
        // below instead of crashing.
        shown.push_back(info && info->message ? info->message->Value : "");
    };
    // The alert has no actions, which makes it a plain failure; the redirection case in the next
    // test differs by its LOGIN button.
    AddFault(R"({"kind":"answer","path":"/casino/slot-game-reload","body":)"
             R"({"alert":{"type":"error","message":{"code":"1200","value":"The game is being updated."}}}})");
    auto& links = WebViewAppLinks::Get();
    bool answered = false;
    // As the web view does with a failed answer: it reports the failure by name.
    links.sendGameReload("101", "HVW", [&](WebResponseStatus status, const std::string&) {
        answered = true;
        EXPECT_EQ(status, WebResponseStatus::Fail);
        // This name holds none of the alert's wording, so the text expected below has to come from
        // the server's answer.
        links.reportLoadError("Server_ServerError");
    });
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_EQ(shown, std::vector<std::string>{"The game is being updated."});
}

TEST_F(WebGameLinks, AReloadHandledBeforeItsAnswerArrivesIsNotReportedAsAFailure) {
    // A lost session or a redirection has been dealt with, alert and all, by the time the page hears of it: the page
    // must not send it on to the navigator as a failure, which would show the alert a second time.
    struct Case {
        const char* what;
        std::string fault;
        WebResponseStatus status;
    };
    // Both cases must give a status other than Fail. The redirection is an error with code 1200,
    // as in the test above, but its LOGIN action turns the result from Fail into Redirection.
    const Case cases[] = {
        {"a lost session", R"({"kind":"session","path":"/casino/slot-game-reload","times":"3"})",
         WebResponseStatus::SessionError},
        {"a redirection",
         R"({"kind":"answer","path":"/casino/slot-game-reload","body":{"alert":{"type":"error","message":)"
         R"({"code":"1200","value":"Sign in again.","actions":[{"button":"OK","command":"LOGIN"}]}}}})",
         WebResponseStatus::Redirection},
    };
    auto& links = WebViewAppLinks::Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddFault(c.fault);
        // Declared inside the loop so that the first case's answer cannot end the second case's
        // wait.
        std::optional<WebResponseStatus> status;
        links.sendGameReload("101", "HVW", [&](WebResponseStatus s, const std::string&) { status = s; });
        ASSERT_TRUE(Pump([&] { return status.has_value(); }));
        EXPECT_EQ(*status, c.status);
        // Both faults are set on the same path, so the first is cleared before the next case adds
        // its own.
        Post("/control/faults/clear", Json::MakeObject());
    }
}

} // namespace
} // namespace hv
