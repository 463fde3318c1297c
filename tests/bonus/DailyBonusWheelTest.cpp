// The daily bonus's wheel on its own template: wherever the server's stop is and however many wedges it sends, the
// wedge drawn under the pointer when the wheel rests is the one the server paid; and the turn's timing.
#include "bonus/daily/HVDailyBonusWheelSpinHandler.h"
#include "bonus/wheel/HVDailyBonusWheelListItemHandler.h"
#include "bonus/wheel/HVUIWheelRotationEffect.h"
#include "bonus/wheel/HVWheelCasino.h"
#include "bonus/wheel/ShowTextOnCollision.h"
#include "bonus/wheel/WheelCasino.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "support/EngineFixture.h"
#include <cmath>
#include <numbers>
#include <random>

namespace hv::test {

namespace {

using RotateStatus = HVUIWheelRotationEffect::RotateStatus;

// Numbers the labels from 1 while the stop counts from 0, so each label names its wedge. Three
// wedges with stop 1 give the symbols "1K", "2K", "3K", a middle index of "1" and a win of "2000".
// Nothing is checked here, so a test can ask for a result the wheel cannot show.
std::shared_ptr<SlotGameSpinResponse> WheelResult(int wedges, int stop) {
    std::string symbols;
    for (int j = 0; j < wedges; ++j)
        symbols += (j ? ",\"" : "\"") + std::to_string(j + 1) + "K\"";
    return SlotGameSpinResponse::Parse(R"({"rlInfo":[{"symbols":[)" + symbols + R"(],"miindex":")" +
                                       std::to_string(stop) + R"("}],"totWinAmt":")" + std::to_string(stop + 1) +
                                       "000\"}");
}

// Gives degrees from -180 to 180, with 0 to the right and 90 straight up.
float AngleOf(Vec2 d) { return std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float>; }
// Brings an angle into 0 to 360. The remainder keeps its sign, so -30 stays -30 and the added turn
// makes it 330.
float Turned(float degrees) {
    float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360.f : a;
}

/// The label of the wedge whose drawn slice holds the pointer's direction from the wheel's centre: the slice (a
/// wedge's first child) sweeps its fill from the side its origin names, in the direction it fills, as the picture
/// is drawn; the label is the wedge's second child.
std::string LabelUnderPointer(const Ref<Object>& base, const Ref<Object>& pointer) {
    const Vec2 centre = base->CanvasCenter();
    const float towardsPointer = AngleOf(pointer->CanvasCenter() - centre);
    std::string found;
    int hits = 0;
    for (const auto& wedge : base->Children()) {
        // Children without both a slice and a label are not wedges and are passed over.
        if (wedge->ChildCount() < 2) continue;
        const auto slice = wedge->Child(0)->Get<Image>();
        if (!slice) continue;
        // The corners come from the canvas, after the wheel's rotation, so the edges taken from
        // them turn with the wedge. Corner 0 to 3 is the slice's own right and 0 to 1 its own up.
        Vec2 corners[4];
        slice->Owner()->CanvasCorners(corners);
        const Vec2 right = corners[3] - corners[0], up = corners[1] - corners[0];
        // Radial fills start at the bottom, right, top or left; `clockwise` is as seen on screen.
        const Vec2 starts[4] = {Vec2{0, 0} - up, right, up, Vec2{0, 0} - right};
        const float from = AngleOf(starts[std::clamp(slice->fillOrigin, 0, 3)]);
        // Measures how far the pointer lies into the sweep, in the direction of the fill. A
        // clockwise slice from 90 degrees with the pointer at 60 gives 30, inside a tenth of a
        // circle (36 degrees); with the pointer at 100 it gives 350, outside.
        const float into = Turned(slice->clockwise ? from - towardsPointer : towardsPointer - from);
        // The start of the sweep counts and its end does not, so an edge shared by two neighbours
        // belongs to one of them.
        if (into < 360.f * slice->fillAmount) {
            ++hits;
            found = wedge->Child(1)->Get<Label>()->Text();
        }
    }
    // Checks the drawing itself: no hit would mean a gap under the pointer, and two would mean
    // overlapping slices.
    EXPECT_EQ(hits, 1) << "one slice under the pointer";
    return found;
}

class DailyBonusWheel : public EngineTest {
protected:
    // The theme and the texts are loaded before the pop-up is made from its template. Every test
    // gets a new wheel, with no result set yet.
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme();
        E().GetTexts().Load();
        screen = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/></Object>)", "t"));
        popup = E().GetAssets().Instantiate("bonus/DailyBonusWheel", screen);
        wheel = popup->GetInChildren<HVWheelCasino>(true);
        ASSERT_TRUE(wheel);
        effect = wheel->mWheelRotationEffect;
        ASSERT_TRUE(effect);
        Frames(2);
    }

    /// Spins to the result's stop, fast-forwarded or not, and waits for the wheel to rest.
    void SpinTo(const std::shared_ptr<SlotGameSpinResponse>& result, bool quick) {
        wheel->SetAsset(Value(), Args{Value(result)});
        // The previous turn left the wheel at Collect. Setting it back to Idle lets one wheel be
        // spun again and again, and keeps the wait below from ending at once.
        wheel->state = CasinoWheelStatus::Idle;
        quick ? wheel->OnClickFastForward() : wheel->OnSpinButtonClick();
        // At most 400 frames, so a wheel that never rests fails the check below instead of hanging
        // the test.
        for (int i = 0; i < 400 && wheel->state != CasinoWheelStatus::Collect; ++i)
            Frames(1);
        ASSERT_EQ(wheel->state, CasinoWheelStatus::Collect);
        Frames(1); // lays the rested wheel out
    }

    std::string PaidLabel() { return LabelUnderPointer(wheel->wheelBase, popup->FindDeep("Pointer")); }

    Ref<Object> screen, popup;
    Ref<HVWheelCasino> wheel;
    Ref<HVUIWheelRotationEffect> effect;
};

} // namespace

TEST_F(DailyBonusWheel, OverAThousandSeededTurnsThePointerRestsOnThePaidWedgeForEveryWedgeCount) {
    // A fixed seed with a plain remainder gives the same stops on every run and platform, so a
    // failing turn can be repeated from its number.
    std::mt19937 draw(20261230);
    const int counts[] = {8, 10, 12, 16};
    for (int turn = 0; turn < 1000; ++turn) {
        // The counts take turns, so each of the four gets 250 of the thousand turns.
        const int wedges = counts[turn % 4];
        const int stop = static_cast<int>(draw() % static_cast<unsigned>(wedges));
        SCOPED_TRACE(testing::Message() << "turn " << turn << ": wedge " << stop << " of " << wedges);
        SpinTo(WheelResult(wedges, stop), true);
        ASSERT_EQ(wheel->builtWedges, wedges);
        ASSERT_EQ(PaidLabel(), std::to_string(stop + 1) + "K");
        // A second check by another route: the line above judges the drawn slices, this one works
        // the wedge out from the wheel's rotation. Both have to agree with the stop.
        ASSERT_EQ(hv::WedgeUnderPointer(effect->innerWheel->Place().rotation, wedges, wheel->rotateStartAngle), stop);
    }
}

TEST_F(DailyBonusWheel, ASpinLastsThreeSecondsWithItsLockTwoSecondsInAndAQuickSpinUnderASecond) {
    struct Case {
        bool quick;
        // Counted in frames at sixty a second: 180 is three seconds, 120 is two, and 42 is 0.7 of
        // a second.
        int frames, beforeStopFrame;
    } cases[] = {{false, 180, 120}, {true, 42, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quick ? "quick" : "normal");
        std::vector<std::pair<int, RotateStatus>> heard;
        int frame = 0;
        // Takes the delegate's place to note the frame of each status, then passes it on to the
        // wheel, which still needs it to go through its own states.
        effect->mDelegate = Callback<RotateStatus>::Function([&](RotateStatus s) {
            heard.emplace_back(frame, s);
            wheel->UIWheelRotationStateChange(s);
        });
        wheel->SetAsset(Value(), Args{Value(WheelResult(10, 3))});
        wheel->state = CasinoWheelStatus::Idle;
        c.quick ? wheel->OnClickFastForward() : wheel->OnSpinButtonClick();
        Frames(1); // the start's short delay
        const int started = frame = 1;
        // An empty list keeps the loop going: before the spin has begun the effect can still read
        // Stopped, as it does after the case before.
        while (effect->SpinState() != RotateStatus::Stopped || heard.empty()) {
            Frames(1);
            ++frame;
            ASSERT_LT(frame, 400);
        }
        ASSERT_EQ(heard.size(), 3u);
        EXPECT_EQ(heard[0].second, RotateStatus::Spining);
        EXPECT_EQ(heard[1].second, RotateStatus::BeforeStop);
        EXPECT_NEAR(heard[1].first - started, c.beforeStopFrame, 2);
        EXPECT_NEAR(heard[2].first - started, c.frames, 2);
        EXPECT_EQ(wheel->GetAutoSpinFlag(), c.quick);
        EXPECT_TRUE(wheel->_WinPanel->ActiveSelf()) << "the win panel comes as the wheel slows";
        // Ten wedges are 36 degrees each, so stop 3 lies at 108, and one full turn more makes 468.
        // The inner wheel ends at -468 and the outer at +468, quick or not.
        EXPECT_FLOAT_EQ(effect->innerWheel->Place().rotation, -(36.f * 3 + 360.f));
        EXPECT_FLOAT_EQ(effect->outerWheel->Place().rotation, 36.f * 3 + 360.f);
    }
}

TEST_F(DailyBonusWheel, AResultTheArtCannotShowBuildsNoWedgesAndAStopOutsideTheWedgesRestsOnTheFirst) {
    allowErrors = true;
    wheel->SetAsset(Value(), Args{Value(WheelResult(17, 2))});
    EXPECT_EQ(wheel->builtWedges, 0) << "more texts than the art has room for";
    wheel->SetAsset(Value(), Args{Value(WheelResult(1, 0))});
    EXPECT_EQ(wheel->builtWedges, 0) << "one text is no wheel";
    auto beyond = WheelResult(8, 0);
    // With eight wedges the valid stops are 0 to 7, so 8 is the first one past the end.
    beyond->reelSet->reelInfo->front()->middleIndex = 8;
    SpinTo(beyond, true);
    EXPECT_EQ(PaidLabel(), "1K");
}

class PlainBonusWheel : public EngineTest {};

TEST_F(PlainBonusWheel, ThePointerNamesAndRestsOnThePaidWedgeForEveryWedgeCountItHasPicturesFor) {
    E().GetAssets().LoadTheme();
    E().GetTexts().Load();
    auto screen = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/></Object>)", "t"));
    std::mt19937 draw(7);
    for (int turn = 0; turn < 60; ++turn) {
        // Turns 0, 1 and 2 give 8, 10 and 12 wedges, and then the cycle starts again.
        const int wedges = 8 + 2 * (turn % 3); // 8, 10 and 12: the wheel has pictures for twelve
        const int stop = static_cast<int>(draw() % static_cast<unsigned>(wedges));
        SCOPED_TRACE(testing::Message() << "turn " << turn << ": wedge " << stop << " of " << wedges);
        // A plain wheel spins once: a wheel game of its own each turn.
        auto popup = E().GetAssets().Instantiate("bonus/DailyBonusWheelGame", screen);
        auto wheel = popup->GetInChildren<WheelCasino>(true);
        wheel->SetAsset(Value(), Args{Value(WheelResult(wedges, stop))});
        ASSERT_EQ(wheel->builtWedges, wedges);
        wheel->SpinCasinoWheel();
        for (int i = 0; i < 400 && wheel->state != CasinoWheelStatus::Collect; ++i)
            Frames(1);
        ASSERT_EQ(wheel->state, CasinoWheelStatus::Collect);
        Frames(2);
        const std::string paid = std::to_string(stop + 1) + "K";
        // The slice found from the drawing and the text the wheel itself writes for its pointer
        // both have to name the paid wedge.
        EXPECT_EQ(LabelUnderPointer(wheel->wheelBase, popup->FindDeep("PlainPointer")), paid);
        EXPECT_EQ(popup->FindDeep("UnderPointer")->Get<Label>()->Text(), paid) << "the pointer names the prize";
        // Removed before the next turn, so that sixty wheel games do not pile up on the screen.
        DestroyNow(popup);
    }
}

} // namespace hv::test
