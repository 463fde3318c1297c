// The web game's page bridge as the client wires it: the page's balance and bets reach the balance displays and the
// stored balance, and a reload fetches the page's address again from the back end.
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "app/core/UserProperty.h"
#include "media/web/WebViewAppLinks.h"
#include "slots/SlotBackend.h"
#include "store/balance/BalanceInfo.h"

namespace hv {
namespace {

class BalanceWatch final : public Component, public IBroadcastListner {
public:
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        if (auto wallet = datas ? datas->FirstAs<WalletData>() : nullptr) balances.push_back(wallet->Balance);
    }
    std::vector<std::string> balances;
};
HV_COMPONENT(BalanceWatch);

using WebGameLinks = test::SlotBackendTest;

TEST_F(WebGameLinks, PageBalancesReachTheDisplaysAndAReloadAsksForThePageAgain) {
    auto watch = W().Create("watch")->Add<BalanceWatch>();
    BroadcastManager::AddListener(BroadcastKeys::ChipBalance, Ref<Component>(watch));
    auto& links = WebViewAppLinks::Get();
    ASSERT_TRUE(links.broadcastChipBalance && links.storedChipBalance && links.sendGameReload);

    links.broadcastChipBalance("999000");
    EXPECT_EQ(watch->balances, std::vector<std::string>{"999000"});
    EXPECT_EQ(links.storedChipBalance(), *Decimal::Parse("999000")) << "the next bet is taken off this one";
    BroadcastManager::RemoveListener(BroadcastKeys::ChipBalance, Ref<Component>(watch));

    std::optional<WebResponseStatus> status;
    std::string body;
    links.sendGameReload("101", "HVW", [&](WebResponseStatus s, const std::string& b) {
        status = s;
        body = b;
    });
    ASSERT_TRUE(Pump([&] { return status.has_value(); }));
    EXPECT_EQ(*status, WebResponseStatus::Success);
    Json reply = Json::Parse(body);
    EXPECT_NE(reply["weburl"].Text().find("/pages/slot?ZentToken="), std::string::npos);
    EXPECT_EQ(reply["gameid"].Text(), "101");
    EXPECT_EQ(reply["provider"].Text(), "HVW");
    EXPECT_FALSE(reply["iosegqp"].Text().empty());
    UserProperty::ChipBalance.clear();
}

} // namespace
} // namespace hv
