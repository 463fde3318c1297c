// The test scene's coin splash: what it reports, and that it removes itself whatever it had to fly.
#include "devtools/screens/HVChipHandlerTest.h"
#include "engine/widgets/Image.h"
#include "ui/effects/ChipFlightFixture.h"

namespace hv {
namespace {

using ChipSplashSceneTest = test::ChipFlightFixture;
using test::kSecond;

constexpr const char* kParts = R"(
  <Object id="coin" size="40 40" active="false"><Image/></Object>
  <Object id="g" size="40 40" active="false"><Image/></Object>
  <Object id="a" size="40 40" active="false"><Image/></Object>
  <Object id="b" size="40 40" active="false"><Image/></Object>
  <Object id="t" size="40 40" active="false"><Image/></Object></Object>)";

TEST_F(ChipSplashSceneTest, EachStageReportsInTurnAndTheSplashRemovesItselfAtTheEnd) {
    struct Case {
        const char* fields;
        int reports; // how often the starter hears the completion before the splash is gone
    } cases[] = {
        // The single group reports, then the groups report while the timed sets still fly.
        {R"(headerCoin="#coin" coinGroup="#g" coinGroups="#a;#b" coinAnimGroup="#t,0.5")", 2},
        // With nothing after them, the splash goes before the groups' report comes.
        {R"(headerCoin="#coin" coinGroups="#a;#b")", 0},
        {R"(headerCoin="#coin")", 0},
    };
    for (const auto& c : cases) {
        starter->completed = 0;
        auto splash = Make(std::string(R"(<Object anchor="fill"><HVChipHandlerTest )") + c.fields + "/>" + kParts);
        auto coin = splash->Find("coin");
        splash->Get<HVChipHandlerTest>()->StartAnimation(starter, Args{props});
        Frames(2);
        // The header coin shows at once; with nothing to fly the splash has already gone with it.
        EXPECT_TRUE(c.reports == 0 && !splash ? !coin : coin->ActiveSelf()) << c.fields;
        Frames(30 * kSecond);
        EXPECT_EQ(starter->completed, c.reports) << c.fields;
        EXPECT_FALSE(splash) << c.fields;
    }
}

TEST_F(ChipSplashSceneTest, TheSingleGroupReportsBeforeTheOthersFly) {
    auto splash = Make(std::string(R"(<Object anchor="fill"><HVChipHandlerTest coinGroup="#g" coinGroups="#a"
        animationDuration="1" startIncrement="0.5"/>)") +
                       kParts);
    auto later = splash->Find("a");
    splash->Get<HVChipHandlerTest>()->StartAnimation(starter, Args{props});
    EXPECT_NEAR(UntilComplete(), 1.5f, 0.1f);
    EXPECT_FALSE(later->ActiveSelf());
    Frames(kSecond / 10);
    EXPECT_TRUE(later->ActiveSelf());
}

} // namespace
} // namespace hv
