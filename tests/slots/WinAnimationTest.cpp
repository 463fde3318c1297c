// The bonus win: nothing for a win of 0; the amount scales in and Complete follows the tween's end.
#include "engine/widgets/Label.h"
#include "slots/machine/FreeSpinAnimationHandler.h"
#include "slots/machine/SlotNeighbours.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// Drives a bonus win through a small object tree parsed from text. StartWinAnimation writes the
// amount and plays the sound, the amount's TweenScale runs, and its onFinished calls
// AnimationComplete on the handler, which tells its registered listener. That listener sits on the
// root beside the handler and keeps the states in order of arrival, so an empty list means nothing
// was reported yet.
class WinLog final : public Component, public ISlotWinAnimationListener {
public:
    void AnimationState(SlotWinAnimationState state) override { states.push_back(state); }
    std::vector<SlotWinAnimationState> states;
};
HV_COMPONENT(WinLog);

class WinAnimation : public test::EngineTest {};

TEST_F(WinAnimation, AWinScalesInPlaysItsSoundAndReportsCompleteWhenTheTweenEnds) {
    std::vector<std::string> sounds;
    // The lambda holds the local vector by reference, so the hook has to be reset before this test
    // returns.
    SlotNeighbours::Get().playSound = [&](const std::string& s, bool) { sounds.push_back(s); };
    auto root =
        E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object id="bonus" name="Bonus" size="1334 750"><Canvas/>
        <WinLog/>
        <FreeSpinAnimationHandler lblWinAmount="#amount" tweenScaleWinAmount="#amount" audioSource="coin_win"/>
        <Object id="amount" size="400 100"><Label text=""/>
          <TweenScale from="0.2 0.2" to="1 1" duration="0.5" playOnEnable="false"
                      onFinished="#bonus:FreeSpinAnimationHandler.AnimationComplete"/></Object></Object>)",
                                                       "bonus.xml"));
    auto handler = root->Get<FreeSpinAnimationHandler>();
    auto log = root->Get<WinLog>();
    handler->RegisterSlotWinListener(log);
    auto label = root->Find("amount")->Get<Label>();

    handler->StartWinAnimation(0);
    // This wait is longer than the 50 frames the real win gets below, so a late report for 0 would
    // show here as well.
    Frames(60);
    EXPECT_TRUE(log->states.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(label->Text(), "");

    handler->StartWinAnimation(250);
    EXPECT_EQ(label->Text(), "250");
    EXPECT_EQ(sounds, std::vector<std::string>{"coin_win"});
    Frames(10);
    EXPECT_TRUE(log->states.empty()) << "not before the tween ends";
    Frames(40);
    EXPECT_EQ(log->states, std::vector<SlotWinAnimationState>{SlotWinAnimationState::Complete});
    SlotNeighbours::Reset();
}

} // namespace
} // namespace hv
