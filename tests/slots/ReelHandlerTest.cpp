// Reels: the strip rests on and lands on the server's position, decelerates in exact steps, wraps without a gap
// and makes no objects while it spins.
#include "slots/machine/ReelHandler.h"
#include "media/sound/SoundManager.h"
#include "slots/machine/ConfigureSlotTheme.h"
#include "slots/machine/SymbolHandler.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <set>

namespace hv {
namespace {

// Works on single reels without a play field. MakeReel hands a strip to a reel, the tests call
// Spin and Stop and advance frames by hand, and RowsCovered checks the picture while the strip
// moves.
class ReelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Made before any reel, since the theme here supplies the spin speed and the anticipation
        // time. Half a second of anticipation is 30 frames.
        root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Machine" size="1334 750"><Canvas/>
            <ConfigureSlotTheme reelCount="1" spinSpeed="Medium" defaultAnticipateWaitSeconds="0.5"/></Object>)",
                                                              "machine.xml"));
    }
    /// A reel over a strip that cycles the machine's symbols (8 on the 5x4 machine).
    Ref<ReelHandler> MakeReel(int length, int middle, int rows = 4, const std::string& reelTemplate = "slots/Reel5x4",
                              int symbols = 8) {
        auto info = std::make_shared<ReelInfo>();
        info->rows = rows;
        info->middleIndex = middle;
        info->reelsymbolStrings.emplace();
        // Positions count from 0 and symbol ids from 1. With eight symbols position 7 holds symbol
        // 8 and position 8 starts again at 1.
        for (int i = 0; i < length; ++i)
            info->reelsymbolStrings->push_back(std::to_string(i % symbols + 1));
        auto reel = E().GetAssets().Instantiate(reelTemplate, root)->Get<ReelHandler>();
        reel->SetAsset(Value(), Args{Value(info)});
        return reel;
    }
    /// Every row of the window shows a symbol object centred on it.
    bool RowsCovered(const Ref<ReelHandler>& reel) {
        float s = reel->itemSize;
        // The table moves while its children keep positions relative to it, so both are added to
        // place a symbol in the window.
        float tableY = reel->stripTable->Place().position.y;
        for (int row = 1; row <= reel->Rows(); ++row) {
            // Heights are measured from the window's middle, with row 1 at the top. Four rows have
            // their centres at 1.5, 0.5, -0.5 and -1.5 symbol heights, three rows at 1, 0 and -1.
            float centre = (reel->Rows() / 2.0f - row + 0.5f) * s;
            // A moving strip is seldom centred on a row, so a symbol up to half its height away
            // counts. The extra 0.01 absorbs rounding when two symbols are equally far.
            bool covered = false;
            for (auto& child : reel->stripTable->Children())
                covered |= std::fabs(tableY + child->Place().position.y - centre) < s / 2 + 0.01f;
            if (!covered) return false;
        }
        return true;
    }
    Ref<Object> root;
};

TEST_F(ReelTest, RestsOnTheMiddleIndexAndShowsTheRowsAroundIt) {
    auto reel = MakeReel(10, 0, 3, "slots/Reel3x3", 6);
    ASSERT_TRUE(reel->IsSymbolMatched());
    EXPECT_EQ(reel->StripLength(), 10);
    // The row above position 0 wraps to the last position, 9, while the rows below count upwards.
    EXPECT_EQ(reel->PositionInRow(1), 9);
    EXPECT_EQ(reel->PositionInRow(2), 0);
    EXPECT_EQ(reel->PositionInRow(3), 1);
    EXPECT_EQ(reel->ReelItem(1)->Id(), "4") << "position 9 of a strip cycling 1..6";
    EXPECT_EQ(reel->ReelItem(2)->Id(), "1");
    // The reel has three rows, so asking for a fourth gives nothing back.
    EXPECT_FALSE(reel->ReelItem(4));
    EXPECT_TRUE(RowsCovered(reel)) << "the row above position 0 shows the strip's end";

    // Rows 1 to 4 show positions 6, 7, 8 and 9.
    auto four = MakeReel(20, 7);
    EXPECT_EQ(four->PositionInRow(2), 7) << "with four rows the second is the middle";
    EXPECT_EQ(four->PositionInRow(4), 9);
    EXPECT_TRUE(four->PaylineParent(4));
    EXPECT_FALSE(four->PaylineParent(5));
}

TEST_F(ReelTest, LandsExactlyOnTheTargetAfterSlowingDownTwiceAndMakesNoObjects) {
    auto reel = MakeReel(20, 5);
    const float s = reel->itemSize;
    SoundManager::instance(); // the stop sound's player is made once, on first use
    // Counted after the reel and the sound player exist, so any later rise comes from spinning or
    // landing.
    const size_t objects = W().ObjectCount();
    reel->Spin();
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_TRUE(RowsCovered(reel)) << "frame " << i;
    }
    // The arguments are the target position, whether to anticipate first, and whether the player
    // asked for the stop.
    reel->Stop(18, false, false);
    std::vector<float> path;
    // The limit of 600 frames, ten seconds, turns a reel that never lands into a failure instead
    // of an endless loop.
    for (int i = 0; i < 600 && !reel->IsStopped(); ++i) {
        Frames(1);
        ASSERT_TRUE(RowsCovered(reel)) << "landing frame " << i;
        path.push_back(reel->ScrollPosition());
    }
    ASSERT_TRUE(reel->IsStopped());
    // Compared without a tolerance: small step errors must not add up to a strip that rests
    // slightly off its row.
    EXPECT_EQ(reel->ScrollPosition(), 18 * s);
    EXPECT_EQ(reel->ShownMiddle(), 18);
    EXPECT_EQ(reel->PositionInRow(2), 18);
    EXPECT_EQ(W().ObjectCount(), objects) << "spinning makes no objects";

    // From position 22 wrapped (2), medium steps to position 0, then low steps through the wrap to 18.
    const auto& medium = reel->spinSpeedInfo.at(0);
    ASSERT_EQ(medium.speed, SpinSpeed::Medium);
    // The divisors are read from the reel's own settings, so the expected path follows them if
    // they are changed. Each is the number of steps the strip takes to move by one symbol.
    const float mediumDivisor = medium.spinSpeedFactorMedium, lowDivisor = medium.spinSpeedFactorLow;
    ASSERT_FALSE(path.empty());
    // The landing begins four symbols past the target: 18 + 4 = 22, which wraps to 2 on a strip of
    // 20. The first frame is already one medium step below that.
    EXPECT_EQ(path.front(), 2 * s - s / mediumDivisor);
    // The search needs an exact zero, so it succeeds only if the medium steps add up to two whole
    // symbols without rounding error.
    auto zero = std::find(path.begin(), path.end(), 0.0f);
    ASSERT_NE(zero, path.end());
    EXPECT_EQ(*(zero + 1), 20 * s - s / lowDivisor) << "low step past the wrap";
    EXPECT_EQ(path.size(), static_cast<size_t>(2 * mediumDivisor + 2 * lowDivisor + 1))
        << "two symbols at each slow-down step, and the frame that sees the target";
    EXPECT_LE(path.size(), 19u) << "a reel lands in under a third of a second";
}

TEST_F(ReelTest, APlayersStopLandsOnTheShortRunEvenDuringALanding) {
    auto reel = MakeReel(20, 5);
    // Stopped by the player while spinning, and a moment into an ordinary landing: both land on their target on
    // the short run, well within the fifth of a second a stop may take.
    for (int intoLanding : {-1, 0, 3, 12}) {
        reel->Spin();
        Frames(10);
        // A value of -1 means no ordinary landing was begun, so the player's stop meets a freely
        // spinning reel. With 0 both stops come in the same frame.
        if (intoLanding >= 0) {
            reel->Stop(9, false, false);
            Frames(intoLanding);
        }
        reel->Stop(9, false, true);
        int frames = 0;
        for (; frames < 600 && !reel->IsStopped(); ++frames)
            Frames(1);
        ASSERT_TRUE(reel->IsStopped()) << intoLanding;
        // Twelve frames are a fifth of a second, counted from the player's stop and not from the
        // ordinary one.
        EXPECT_LE(frames, 12) << "frames to land, " << intoLanding << " into a landing";
        EXPECT_EQ(reel->ScrollPosition(), 9 * reel->itemSize) << intoLanding;
        EXPECT_EQ(reel->PositionInRow(2), 9) << intoLanding;
    }
}

TEST_F(ReelTest, AnticipationDelaysTheStopAndRecoilWindsBackFirst) {
    auto reel = MakeReel(20, 5);
    reel->Spin();
    reel->Stop(3, true, false);
    // Twenty frames are a third of a second, still inside the anticipation time.
    Frames(20);
    EXPECT_FALSE(reel->IsStopped()) << "anticipating for half a second";
    for (int i = 0; i < 600 && !reel->IsStopped(); ++i)
        Frames(1);
    EXPECT_TRUE(reel->IsStopped());
    EXPECT_EQ(reel->PositionInRow(2), 3);

    // Switched on only now, so the landing above ran without a wind-back. The setting belongs to
    // the theme, not to this reel.
    ConfigureSlotTheme::Instance->isEnabledSpinRecoil = true;
    const float start = reel->ScrollPosition();
    reel->Spin();
    Frames(19); // the first step ran inside Spin
    EXPECT_EQ(reel->ScrollPosition(), start + 40) << "wound back over 20 frames in steps of 2";
    Frames(1);
    EXPECT_EQ(reel->ScrollPosition(), start) << "then snapped back by 40";
    for (int i = 0; i < 600 && !reel->IsStopped(); ++i)
        Frames(1);

    // A stop that comes while the strip still winds back lands once the wind-back is over, on its target.
    for (int early : {1, 6, 13}) {
        reel->Spin();
        Frames(early);
        // The strip winds back for 20 frames, so after 1, 6 or 13 frames the stop arrives before
        // the spin proper and must be remembered until then.
        reel->Stop(12, false, true);
        int frames = 0;
        for (; frames < 600 && !reel->IsStopped(); ++frames)
            Frames(1);
        EXPECT_TRUE(reel->IsStopped()) << "stop after " << early << " frames";
        EXPECT_LT(frames, 120) << early;
        EXPECT_EQ(reel->PositionInRow(2), 12) << early;
        EXPECT_EQ(reel->ShownMiddle(), 12) << early;
    }
}

TEST_F(ReelTest, AnUnknownSymbolStopsTheStripAndAnOutOfRangeTargetIsClamped) {
    auto info = std::make_shared<ReelInfo>();
    info->rows = 4;
    // The unknown id stands third. The strip ends before it, and the valid symbol after it is
    // dropped too, which leaves two positions.
    info->reelsymbolStrings = std::vector<std::string>{"1", "2", "99", "3"};
    auto reel = E().GetAssets().Instantiate("slots/Reel5x4", root)->Get<ReelHandler>();
    reel->SetAsset(Value(), Args{Value(info)});
    EXPECT_FALSE(reel->IsSymbolMatched());
    EXPECT_EQ(reel->StripLength(), 2);

    auto good = MakeReel(20, 5);
    good->Spin();
    // A strip of 20 ends at position 19. The target 25 becomes 19, the nearest valid one, and is
    // not wrapped round to 5.
    good->Stop(25, false, false);
    for (int i = 0; i < 600 && !good->IsStopped(); ++i)
        Frames(1);
    EXPECT_TRUE(good->IsStopped()) << "a target past the strip still ends the spin";
    EXPECT_EQ(good->PositionInRow(2), 19);
}

} // namespace
} // namespace hv
