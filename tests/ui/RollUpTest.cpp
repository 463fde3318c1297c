// Number roll-ups on frame time: they reach their value, switch their sound objects, ignore what they should, and
// hold the chip balance still while a spin runs.
#include "app/core/BroadcastManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/tweens/PreLoaderProgressBar.h"
#include "ui/tweens/TextCounter.h"
#include "ui/tweens/UILabelIncrementEffects.h"
#include "ui/tweens/UILableIncrementEffect.h"

namespace hv {
namespace {

// Runs number labels and a loading bar frame by frame and reads what they show at chosen moments.
// Times are counted in frames, 60 to the second, so a check halfway through a roll lands on the
// same value in each run. The balance test also sends spin messages through the static
// BroadcastManager, which the effect has to hear without being called.
constexpr int kSecond = 60; // frames

class RollUpTest : public test::WidgetTest {
protected:
    // Reads the label on root itself, so a test has to put its Label there and not on a child.
    std::string Text() { return root->Get<Label>()->Text(); }
    Ref<Object> root;
};

TEST_F(RollUpTest, ADecimalRollReachesItsValueWithItsSounds) {
    root = Make(R"(<Object size="300 60"><Label/>
  <UILabelIncrementEffects coinRollSound="#roll" coinRollCompleteSound="#done"/>
  <Object id="roll" active="false"/><Object id="done" active="false"/>
</Object>)");
    auto roll = root->Get<UILabelIncrementEffects>();
    auto rollSound = root->Find("roll"), doneSound = root->Find("done");
    roll->SetValue(1000.0);
    Frames(2 * kSecond);
    EXPECT_EQ(Text(), "1,000");
    // Outlasts the two seconds for which the finishing sound object stays on, so it is off again
    // before the next roll.
    Frames(3 * kSecond);

    roll->SetValue("1,234", nullptr);
    EXPECT_TRUE(roll->Effect());
    EXPECT_TRUE(rollSound->ActiveSelf());
    // The roll takes one second, so halfway the text must be neither the old nor the new value.
    Frames(kSecond / 2);
    EXPECT_NE(Text(), "1,000");
    EXPECT_NE(Text(), "1,234");
    Frames(kSecond / 2 + 1);
    EXPECT_EQ(Text(), "1,234");
    EXPECT_FALSE(roll->Effect());
    EXPECT_FALSE(rollSound->ActiveSelf());
    EXPECT_TRUE(doneSound->ActiveSelf());
    Frames(2 * kSecond + 1);
    EXPECT_FALSE(doneSound->ActiveSelf());

    roll->SetValue("lots", nullptr); // not a number: nothing changes
    EXPECT_FALSE(roll->Effect());
    roll->isIgnoredRollDown = true;
    // Going from 1,234 to 500 is a roll down, so with the flag set the value appears at once.
    roll->SetValue(500.0);
    EXPECT_EQ(Text(), "500");
    EXPECT_FALSE(roll->Effect());
    auto jump = std::make_shared<AnimateBalance>();
    // From 500 to 900 would roll up; PlayAnimation alone makes it jump.
    jump->PlayAnimation = false;
    roll->SetValue("900", jump);
    EXPECT_EQ(Text(), "900");
    EXPECT_FALSE(rollSound->ActiveSelf());
}

TEST_F(RollUpTest, TheChipBalanceRisesOverTwoSecondsAndHoldsStillDuringASpin) {
    root = Make(R"(<Object size="300 60"><Label/><UILableIncrementEffect completeSound="#done"/>
  <Object id="done" active="false"/></Object>)");
    auto balance = root->Get<UILableIncrementEffect>();
    balance->SetChipBalance(1500.7);
    Frames(1);
    // The fraction is cut off, not rounded: 1500.7 would otherwise read 1,501.
    EXPECT_EQ(Text(), "1,500"); // the first value, at once
    EXPECT_TRUE(root->Find("done")->ActiveSelf());

    balance->SetChipBalance(2000);
    Frames(kSecond);
    EXPECT_GT(balance->Score(), 1500);
    EXPECT_LT(balance->Score(), 2000);
    Frames(2 * kSecond);
    EXPECT_EQ(Text(), "2,000");

    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStart);
    balance->SetChipBalance(9000);
    // Longer than the two-second rise, so an unchanged text means the value was held back and not
    // merely late.
    Frames(3 * kSecond);
    EXPECT_EQ(Text(), "2,000");
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop);
    balance->SetChipBalance(2500);
    Frames(3 * kSecond);
    EXPECT_EQ(Text(), "2,500");
}

TEST_F(RollUpTest, CountersAndTheLoadingBarRunToTheirEnd) {
    root = Make(R"(<Object size="300 60"><Label/><TextCounter1 score="."/></Object>)");
    // Calling the handler directly starts the count, which shows 2 straight away.
    root->Get<TextCounter1>()->tweenpositionFinished();
    EXPECT_EQ(Text(), "2");
    Frames(60);
    EXPECT_EQ(Text(), "100");

    auto bar =
        Make(R"(<Object size="300 20"><ProgressBar/><PreLoaderProgressBar progressBar="." speed="0.25"/></Object>)");
    bar->Get<ProgressBar>()->SetValue(0.5f);
    Frames(1);
    // The speed is added per frame, not per second: 0.5, 0.75, then 1.
    EXPECT_FLOAT_EQ(bar->Get<ProgressBar>()->Value(), 0.75f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Get<ProgressBar>()->Value(), 1.f);
    Frames(2);
    // Once full, the component removes itself, while the bar's object stays.
    EXPECT_FALSE(bar->Get<PreLoaderProgressBar>());
}

} // namespace
} // namespace hv
