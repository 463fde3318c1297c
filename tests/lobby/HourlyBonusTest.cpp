// The hourly bonus from the lobby's button to the header's balance, against the real back end.
#include "LobbyBackend.h"
#include "app/core/UserProperty.h"
#include "bonus/BonusInfo.h"
#include "bonus/BonusRewardManager.h"
#include "bonus/HourlyBonusCollector.h"
#include "engine/Ui.h"
#include "store/balance/HVUserBalanceHandler.h"

namespace hv::test {

namespace {
constexpr const char* kScreen = R"(<Object name="Lobby"><Canvas/>
  <Object name="Header"><SlotGameHeaderHandler ChipsBalanceHandler="#balance" _chipIcon="#icon"/>
    <Object id="balance" name="Balance" size="300 60"><Label/><HVUserBalanceHandler/></Object>
    <Object id="icon" name="Icon" size="40 40"/>
  </Object>
  <Object name="Bonus" size="200 100">
    <HourlyBonusCollector _collect="#collect" _collectState="#ready" _runningState="#running" _counterHandler="#count" _icon="#collect"/>
    <Object id="collect" size="120 64"><Image/><Button/></Object>
    <Object id="ready" name="Ready"/>
    <Object id="running" name="Running" active="false"><Object id="count"><Label/></Object></Object>
  </Object>
</Object>)";
} // namespace

class HourlyBonus : public LobbyBackendTest {
protected:
    Ref<Object> MakeScreen() { return E().GetAssets().Instantiate(*Assets::ParseText(kScreen, "test")); }
    void HoldServerRecord() {
        BonusRewardManager::Instance().ApplyLobbyData(Post("/bonus/hourly-bonus-data", SessionBody()));
    }
    Json SessionBody() {
        Json body = Json::MakeObject();
        body.SetText("ZentToken", NetNeighbours::Get().zentToken);
        return body;
    }
};

TEST_F(HourlyBonus, CollectedChipsRollTheBalanceToTheServersFigure) {
    HoldServerRecord();
    auto screen = MakeScreen();
    auto collector = screen->FindDeep("Bonus")->Get<HourlyBonusCollector>();
    auto balance = screen->FindDeep("Balance")->Get<HVUserBalanceHandler>();
    ASSERT_EQ(collector->status, HourlyBonusStatus::READY);
    EXPECT_TRUE(screen->FindDeep("Ready")->ActiveSelf());
    balance->SetValue("1000000", nullptr, nullptr);

    collector->OnClickCollect();
    ASSERT_TRUE(Pump([&] { return collector->status == HourlyBonusStatus::RUNNING; }));
    EXPECT_TRUE(balance->IsRolling());
    Frames(static_cast<int>(HVUserBalanceHandler::kRollSeconds * 60) + 2);
    EXPECT_FALSE(balance->IsRolling());
    EXPECT_EQ(balance->Target().ToString(), ServerChips());
    EXPECT_EQ(balance->Shown(), balance->Target());
    EXPECT_EQ(ServerChips(), "1025000");
    EXPECT_TRUE(screen->FindDeep("Running")->ActiveSelf());
    EXPECT_GT(collector->RemainingSeconds(), 3500);

    // The answer went back to the holder: a button made again counts down instead of offering the bonus again.
    auto held = BonusRewardManager::Instance().HourlyBonusInfo->GetHourlyBonusInfo(false);
    EXPECT_EQ(held->Status, "RUNNING");
    DestroyNow(screen);
    auto again = MakeScreen()->FindDeep("Bonus")->Get<HourlyBonusCollector>();
    EXPECT_EQ(again->status, HourlyBonusStatus::RUNNING);
}

TEST_F(HourlyBonus, ACountdownThatEndsOffersTheBonus) {
    auto record = std::make_shared<HourlyBonusInfo>();
    record->Status = "RUNNING";
    record->CollectRemainDuration = 2500; // counts as 3 s
    auto block = std::make_shared<BonusInfo>();
    block->HourlyBonusInfo = record;
    BonusRewardManager::Instance().HourlyBonusInfo = block;
    auto screen = MakeScreen();
    auto collector = screen->FindDeep("Bonus")->Get<HourlyBonusCollector>();
    EXPECT_EQ(collector->status, HourlyBonusStatus::RUNNING);
    EXPECT_EQ(collector->RemainingSeconds(), 3);
    Frames(3 * 60 + 2);
    EXPECT_EQ(collector->status, HourlyBonusStatus::COLLECT);
    Frames(61);
    EXPECT_TRUE(screen->FindDeep("Ready")->ActiveSelf());
}

TEST(HourlyBonusRecords, ListRecordsByLobbyType) {
    auto block = BonusInfo::Parse(R"({"hourlyBonusList": [{"lobby": "DEFAULT", "status": "READY"},
                                                          {"lobby": "VIP", "status": "RUNNING"}]})");
    EXPECT_EQ(block->GetHourlyBonusInfo(false)->Status, "READY");
    UserProperty::LobbyType = "VIP";
    EXPECT_EQ(block->GetHourlyBonusInfo(true)->Status, "RUNNING");
    UserProperty::LobbyType.reset();
    auto other = std::make_shared<HourlyBonusInfo>();
    other->LobbyType = "GOLD";
    block->SetHourlyBonusInfo(other);
    EXPECT_EQ(block->HourlyBonusListInfo->size(), 2u);
    auto replaced = std::make_shared<HourlyBonusInfo>();
    replaced->LobbyType = "DEFAULT";
    replaced->Status = "RUNNING";
    block->SetHourlyBonusInfo(replaced);
    EXPECT_EQ(block->HourlyBonusListInfo->back(), replaced);
    EXPECT_TRUE(BonusInfo::Parse("")->HourlyBonusInfo == nullptr);
    EXPECT_EQ(BonusInfo().GetHourlyBonusInfo(false)->Status, "");
}

} // namespace hv::test
