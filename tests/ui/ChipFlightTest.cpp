// Chip flights on frame time: the coins land where they are sent, the starter is told exactly once, and the
// templates remove themselves when they should.
#include "ui/effects/ChipAnimationPopupHandler.h"
#include "ui/effects/ChipFlightFixture.h"
#include "ui/effects/FlyingChipAnimationHandler.h"
#include "ui/effects/HVChipAnimationHandler.h"

namespace hv {
namespace {

using ChipFlightTest = test::ChipFlightFixture;
using test::kSecond;

// The groups start inactive, are visible in flight and are hidden again on landing near x 1100.
// The check at two seconds only asks for a place between start and end, so it does not depend on
// the exact curve.
TEST_F(ChipFlightTest, ThreeGroupsLandThenCompleteOnceAndRemoveTheSplash) {
    auto splash = Make(R"(<Object anchor="fill"><HVChipAnimationHandler coinGroups="#a;#b;#c" headerCoin="#coin"/>
  <Object id="a" size="40 40" active="false"><Image/></Object><Object id="b" size="40 40" active="false"><Image/></Object>
  <Object id="c" size="40 40" active="false"><Image/></Object><Object id="coin" size="40 40" active="false"><Image/></Object>
</Object>)");
    auto group = splash->Find("a");
    splash->Get<HVChipAnimationHandler>()->StartAnimation(starter, Args{props});
    Frames(2 * kSecond);
    EXPECT_TRUE(group->ActiveSelf());
    Vec2 midway = CanvasPositionOf(*group);
    EXPECT_GT(midway.x, 300);
    EXPECT_LT(midway.x, 1000);
    Frames(kSecond + 10);
    EXPECT_FALSE(group->ActiveSelf()); // landed
    EXPECT_NEAR(CanvasPositionOf(*group).x, 1100, 10);
    EXPECT_NEAR(CanvasPositionOf(*splash->Find("coin")).y, 650, 1);
    // Adds the time already run, three seconds and ten frames, to the further wait, giving the
    // completion time since the start.
    float at = 3 + 10.f / kSecond + UntilComplete();
    EXPECT_NEAR(at, 4.15, 0.1);
    // The extra frames give the splash time to go and would show a second call to the starter.
    Frames(2);
    EXPECT_EQ(starter->completed, 1);
    EXPECT_FALSE(splash);
}

// A lone `coinGroup` completes after about four seconds but leaves its object in place, unlike the
// list in `coinGroups`. With no group at all the starter must still be told, or it would wait
// forever.
TEST_F(ChipFlightTest, ASingleGroupCompletesAndStaysAndAnEmptySplashStillTellsTheStarter) {
    auto single = Make(R"(<Object anchor="fill"><HVChipAnimationHandler coinGroup="#g"/>
  <Object id="g" size="40 40" active="false"><Image/></Object></Object>)");
    single->Get<HVChipAnimationHandler>()->StartAnimation(starter, Args{props});
    EXPECT_NEAR(UntilComplete(), 4, 0.1);
    Frames(kSecond);
    EXPECT_TRUE(single);
    EXPECT_EQ(starter->completed, 1);

    starter->completed = 0;
    auto empty = Make(R"(<Object anchor="fill"><HVChipAnimationHandler/></Object>)");
    empty->Get<HVChipAnimationHandler>()->StartAnimation(starter, Args{props});
    Frames(3);
    EXPECT_EQ(starter->completed, 1);
    EXPECT_FALSE(empty);
}

// The arguments hold a string and two property sets; the string is passed over and the last set,
// `props`, steers the flight.
TEST_F(ChipFlightTest, AFlightWithSparksTellsAtOnceFliesWithTheLastPropertiesAndRemovesItself) {
    const char* xml = R"(<Object anchor="fill"><FlyingChipAnimationHandler animationDuration="2"
      flyingAnimation="#chip,0,1,linear 0 0 1 1.5" starEffect="#spark,0,0.5" endEffect="#land,0.8,0.3"/>
  <Object id="chip" size="40 40" active="false"><Image/></Object>
  <Object id="spark" size="40 40" active="false"><Image/></Object>
  <Object id="land" size="40 40" active="false"><Image/></Object>
</Object>)";
    auto flight = Make(xml);
    auto chip = flight->Find("chip");
    auto decoy = std::make_shared<ZentAnimationProperties>();
    flight->Get<FlyingChipAnimationHandler>()->StartAnimation(starter, Args{Value("x"), decoy, props});
    EXPECT_EQ(starter->completed, 1); // before anything moves
    float farthest = 0;
    // The chip's position is sampled after each frame, and only while it is visible, because an
    // overshoot in mid-flight would not show at the end. The curve rises to 1.5, yet x may pass
    // 1100 by no more than half a unit.
    for (int i = 0; i < kSecond + 5; ++i) {
        Frames(1);
        if (chip->ActiveSelf()) farthest = std::max(farthest, CanvasPositionOf(*chip).x);
    }
    EXPECT_LE(farthest, 1100.5f); // a curve past 1 lands no further than the end
    EXPECT_GT(farthest, 1000);
    EXPECT_FALSE(chip->ActiveSelf());
    // Together with the loop this makes a little over 1.5 seconds, just past the 1.4 at which the
    // flight removes itself.
    Frames(kSecond / 2);
    EXPECT_FALSE(flight); // after 0.7 x 2 seconds
    EXPECT_EQ(starter->completed, 1);

    starter->completed = 0;
    auto bare = Make(R"(<Object anchor="fill"><FlyingChipAnimationHandler/></Object>)");
    bare->Get<FlyingChipAnimationHandler>()->StartAnimation(starter, Args{});
    Frames(2 * kSecond);
    EXPECT_EQ(starter->completed, 1); // once, without properties too
    EXPECT_FALSE(bare);
}

// `PlayAnim` itself activates the popup, which starts hidden. Two frames beyond the five seconds
// leave room for the listener call and the removal.
TEST_F(ChipFlightTest, ThePopupClosesItselfAfterFiveSeconds) {
    auto popup = Make(R"(<Object size="300 300" active="false"><ChipAnimationPopupHandler/></Object>)");
    int closed = 0;
    auto handler = popup->Get<ChipAnimationPopupHandler>();
    handler->animationListner = Callback<>::Function([&] { ++closed; });
    handler->PlayAnim();
    EXPECT_TRUE(popup->ActiveSelf());
    Frames(5 * kSecond + 2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup);
}

} // namespace
} // namespace hv
