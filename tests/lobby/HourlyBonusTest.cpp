// The hourly bonus from the lobby's button to the header's balance, against the real back end.
#include "LobbyBackend.h"
#include "app/core/UserProperty.h"
#include "bonus/BonusInfo.h"
#include "bonus/BonusRewardManager.h"
#include "bonus/HourlyBonusCollector.h"
#include "engine/Ui.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/TweenRotation.h"
#include "engine/widgets/TweenScale.h"
#include "store/balance/HVUserBalanceHandler.h"

namespace hv::test {

namespace {
// Nothing in this markup connects the bonus button with the header, so a collected balance can't
// reach the label through a reference between them. Ready starts active and Running inactive, the
// opposite of what a countdown needs, so the collector has to switch both.
constexpr const char* kScreen = R"(<Object name="Lobby"><Canvas/>
  <Object name="Header"><SlotGameHeaderHandler ChipsBalanceHandler="#balance" _chipIcon="#icon"/>
    <Object id="balance" name="Balance" size="300 60"><Label/><HVUserBalanceHandler/></Object>
    <Object id="icon" name="Icon" size="40 40"/>
  </Object>
  <Object name="Bonus" size="200 100">
    <HourlyBonusCollector _collect="#collect" _collectState="#ready" _runningState="#running" _counterHandler="#count" hourlyBonusSprite="#collect"/>
    <Object id="collect" size="120 64"><Image/><Button/></Object>
    <Object id="ready" name="Ready"/>
    <Object id="running" name="Running" active="false"><Object id="count"><Label/></Object></Object>
  </Object>
</Object>)";

/// The collector with every part of its look: icon pictures by status, timer base and collect button, the three
/// timer visuals, the animations and the tweens.
constexpr const char* kFullLook = R"(<Object name="Lobby"><Canvas/>
  <Object name="Bonus" size="300 100">
    <HourlyBonusCollector _collect="#collect" _collectState="#ready" _runningState="#running" _counterHandler="#count"
        hourlyBonusSprite="#icon" percentSpriteSet="READY coin; RUNNING lobby/hourly_running"
        _tweenPositionHourlyBonus="#icon" hourlyBonusTimer="#t0; #t1; #t2" _TimerBaseGO="#base" _CollectButton="#ready"
        _InProgressAnimation="#progress" _CollectIdle="#idle" _OnClickCollectAnim="#press" timerTween="#base"
        collectTween="#icon" collectScaleTween="#icon" collectAlphaTween="#icon" isDelayForProgressAnim="true"/>
    <Object id="icon" name="Icon" size="64 64"><Image sprite="coin"/><TweenPosition to="0 4" playOnEnable="false"/>
      <TweenRotation from="-12" playOnEnable="false"/><TweenScale from="0.8 0.8" playOnEnable="false"/>
      <TweenAlpha from="0.6" playOnEnable="false"/></Object>
    <Object id="t0" name="T0"/><Object id="t1" name="T1" active="false"/><Object id="t2" name="T2" active="false"/>
    <Object id="base" name="Base" active="false"><TweenRotation to="180" playOnEnable="false"/></Object>
    <Object id="progress" name="Progress" active="false"/><Object id="idle" name="Idle" active="false"/>
    <Object id="press" name="Press" active="false"/>
    <Object id="collect" size="120 64"><Image/><Button/></Object>
    <Object id="ready" name="Ready"/>
    <Object id="running" name="Running" active="false"><Object id="count"><Label/></Object></Object>
  </Object>
</Object>)";
} // namespace

// BonusRewardManager holds the record between screens, and the collector takes its first status
// from there. Fill the holder before making a screen.
class HourlyBonus : public LobbyBackendTest {
protected:
    Ref<Object> MakeScreen() { return E().GetAssets().Instantiate(*Assets::ParseText(kScreen, "test")); }
    // This asks the server for the current record and puts it in the holder, as the lobby's data
    // would do it.
    void HoldServerRecord() {
        BonusRewardManager::Instance().ApplyLobbyData(Post("/bonus/hourly-bonus-data", SessionBody()));
    }
    Json SessionBody() {
        Json body = Json::MakeObject();
        // The token is read at the time of the call, so the body fits whichever guest is signed in
        // then.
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
    // The label gets a starting figure so that the roll has a way to go, from 1,000,000 to
    // 1,025,000. Without a difference there would be nothing to see rolling.
    balance->SetValue("1000000", nullptr, nullptr);

    collector->OnClickCollect();
    ASSERT_TRUE(Pump([&] { return collector->status == HourlyBonusStatus::RUNNING; }));
    // The status turns to RUNNING and the roll starts on the same answer, so the roll must be
    // under way here and not yet finished.
    EXPECT_TRUE(balance->IsRolling());
    // The roll's length in seconds is turned into frames at 60 a second, with two to spare for the
    // start and the end.
    Frames(static_cast<int>(HVUserBalanceHandler::kRollSeconds * 60) + 2);
    EXPECT_FALSE(balance->IsRolling());
    // The target is compared with the figure the server reports, so chips merely added up on the
    // client side would not pass if they differed.
    EXPECT_EQ(balance->Target().ToString(), ServerChips());
    EXPECT_EQ(balance->Shown(), balance->Target());
    EXPECT_EQ(ServerChips(), "1025000");
    EXPECT_TRUE(screen->FindDeep("Running")->ActiveSelf());
    // The countdown is an hour long, 3600 seconds. The bound is looser because some time has
    // passed while the answer was awaited.
    EXPECT_GT(collector->RemainingSeconds(), 3500);

    // The answer went back to the holder: a button made again counts down instead of offering the bonus again.
    auto held = BonusRewardManager::Instance().HourlyBonusInfo->GetHourlyBonusInfo(false);
    EXPECT_EQ(held->Status, "RUNNING");
    // With the old screen gone, the new collector has nothing but the held record to take its
    // status from.
    DestroyNow(screen);
    auto again = MakeScreen()->FindDeep("Bonus")->Get<HourlyBonusCollector>();
    EXPECT_EQ(again->status, HourlyBonusStatus::RUNNING);
}

TEST_F(HourlyBonus, ACountdownThatEndsOffersTheBonus) {
    auto record = std::make_shared<HourlyBonusInfo>();
    record->Status = "RUNNING";
    // The record counts in milliseconds, and a started second is shown as a whole one. Cutting
    // 2500 down to 2 would offer the bonus before the server is ready to give it.
    record->CollectRemainDuration = 2500; // counts as 3 s
    auto block = std::make_shared<BonusInfo>();
    block->HourlyBonusInfo = record;
    // The record is made by hand and no server is asked, so the test fixes the time left itself.
    // It is in the holder before the screen is made.
    BonusRewardManager::Instance().HourlyBonusInfo = block;
    auto screen = MakeScreen();
    auto collector = screen->FindDeep("Bonus")->Get<HourlyBonusCollector>();
    EXPECT_EQ(collector->status, HourlyBonusStatus::RUNNING);
    EXPECT_EQ(collector->RemainingSeconds(), 3);
    Frames(3 * 60 + 2);
    // The status changes as soon as the 3 seconds are over, but the button appears about a second
    // later. Code that waits for the button can't go by the status alone.
    EXPECT_EQ(collector->status, HourlyBonusStatus::COLLECT);
    Frames(61);
    EXPECT_TRUE(screen->FindDeep("Ready")->ActiveSelf());
}

TEST_F(HourlyBonus, ItsLookFollowsTheStatusFromCountdownToCollectAndPress) {
    auto record = std::make_shared<HourlyBonusInfo>();
    record->Status = "RUNNING";
    record->CollectRemainDuration = 2500;
    auto block = std::make_shared<BonusInfo>();
    block->HourlyBonusInfo = record;
    BonusRewardManager::Instance().HourlyBonusInfo = block;
    auto screen = E().GetAssets().Instantiate(*Assets::ParseText(kFullLook, "test"));
    // Looking an object up by name at every call reads its state at that moment, so the helper
    // stays right after frames have run.
    auto shown = [&](const char* name) { return screen->FindDeep(name)->ActiveSelf(); };
    auto icon = screen->FindDeep("Icon");

    // Counting: the timer base and the counting visual, the clock picture, the coin on its way; the counting
    // animation comes 2 s late.
    EXPECT_TRUE(shown("Base"));
    EXPECT_FALSE(shown("Ready"));
    // The three visuals are compared as one list, which proves that exactly one is on. T0 is
    // active in the markup, so the collector has to turn it off as well as turning T1 on.
    EXPECT_EQ((std::vector<bool>{shown("T0"), shown("T1"), shown("T2")}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(icon->Get<Image>()->sprite.name, "lobby/hourly_running");
    EXPECT_TRUE(icon->Get<TweenPosition>()->IsPlaying());
    EXPECT_TRUE(screen->FindDeep("Base")->Get<TweenRotation>()->IsPlaying()) << "the timer turns as counting starts";
    EXPECT_FALSE(shown("Progress"));
    // The scene sets isDelayForProgressAnim, which is why the animation was still off above. These
    // 122 frames go just past the two seconds.
    Frames(2 * 60 + 2);
    EXPECT_TRUE(shown("Progress"));

    // The countdown ends: a second later the collect button, the collectable visual, the coin's picture and its
    // idle glow, and the coin swings, pops and fades in from the start; the position tween goes back.
    Frames(60 + 62);
    // By now 244 frames have run, a little over 4 seconds: 3 for the countdown and 1 for the pause
    // before the collect look appears.
    ASSERT_EQ(screen->FindDeep("Bonus")->Get<HourlyBonusCollector>()->status, HourlyBonusStatus::COLLECT);
    EXPECT_FALSE(shown("Base"));
    EXPECT_TRUE(shown("Ready"));
    EXPECT_EQ((std::vector<bool>{shown("T0"), shown("T1"), shown("T2")}), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(icon->Get<Image>()->sprite.name, "coin");
    EXPECT_TRUE(shown("Idle"));
    EXPECT_FALSE(shown("Progress"));
    EXPECT_TRUE(icon->Get<TweenScale>()->IsForward());
    // A factor of 1 is the end of the tween, so the fade has already finished, while the checks
    // around it look only at the direction.
    EXPECT_EQ(icon->Get<TweenAlpha>()->Factor(), 1.f) << "faded in";
    EXPECT_TRUE(icon->Get<TweenRotation>()->IsForward());
    EXPECT_FALSE(icon->Get<TweenPosition>()->IsForward()) << "the coin returns to its place";

    // A press: the idle glow goes, the press animation shows, the coin's motion plays back.
    HoldServerRecord();
    // Until now the record was handmade. The press posts to the server, so the server's own record
    // was put in the holder just before it.
    screen->FindDeep("Bonus")->Get<HourlyBonusCollector>()->OnClickCollect();
    EXPECT_FALSE(shown("Idle"));
    EXPECT_TRUE(shown("Press"));
    // The tweens used for the entrance are run backwards for the press, so there is no second set
    // of them to keep in step.
    EXPECT_FALSE(icon->Get<TweenScale>()->IsForward());
    EXPECT_FALSE(icon->Get<TweenAlpha>()->IsForward());
    auto collector = screen->FindDeep("Bonus")->Get<HourlyBonusCollector>();
    ASSERT_TRUE(Pump([&] { return collector->status == HourlyBonusStatus::RUNNING; }));
    EXPECT_FALSE(shown("Press")) << "the answer's countdown replaces the press";
    // The collect leads back to the look the test began with, so the cycle of countdown, offer and
    // press can start over.
    EXPECT_EQ(icon->Get<Image>()->sprite.name, "lobby/hourly_running");
}

// These checks work on the records alone, so the test needs neither the fixture nor a server.
TEST(HourlyBonusRecords, ListRecordsByLobbyType) {
    auto block = BonusInfo::Parse(R"({"hourlyBonusList": [{"lobby": "DEFAULT", "status": "READY"},
                                                          {"lobby": "VIP", "status": "RUNNING"}]})");
    // With false the DEFAULT entry is found although LobbyType is not set here. With true the
    // entry is the one that matches LobbyType, which is why it is set to VIP first.
    EXPECT_EQ(block->GetHourlyBonusInfo(false)->Status, "READY");
    UserProperty::LobbyType = "VIP";
    EXPECT_EQ(block->GetHourlyBonusInfo(true)->Status, "RUNNING");
    // LobbyType is a static, so it is cleared here and does not leak into the calls below or into
    // later tests.
    UserProperty::LobbyType.reset();
    auto other = std::make_shared<HourlyBonusInfo>();
    other->LobbyType = "GOLD";
    block->SetHourlyBonusInfo(other);
    // No entry has the lobby GOLD, and the list still has two afterwards: a record for an unknown
    // lobby is not added.
    EXPECT_EQ(block->HourlyBonusListInfo->size(), 2u);
    auto replaced = std::make_shared<HourlyBonusInfo>();
    replaced->LobbyType = "DEFAULT";
    replaced->Status = "RUNNING";
    block->SetHourlyBonusInfo(replaced);
    // DEFAULT stood first in the parsed list, and its new record is now at the back. Entries must
    // be found by lobby and not by position.
    EXPECT_EQ(block->HourlyBonusListInfo->back(), replaced);
    // Empty text still yields a block, with no record in it. Asking a block without records gives
    // a record with an empty status, so the caller can read Status without a null check.
    EXPECT_TRUE(BonusInfo::Parse("")->HourlyBonusInfo == nullptr);
    EXPECT_EQ(BonusInfo().GetHourlyBonusInfo(false)->Status, "");
}

} // namespace hv::test
