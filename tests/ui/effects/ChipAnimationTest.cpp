// Chip animations that lose their parts: a start without properties, objects removed mid-flight, and the delayed
// attractor of a coin burst. The starter must hear the completion once and nothing may fault.
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/ControlPathAnim.h"
#include "ui/effects/FlyingChipAnimationHandler.h"
#include "ui/effects/HVChipAnimationHandler.h"

namespace hv {
namespace {

constexpr int kSecond = 60; // frames

struct Starter : Component, IZentAnimationCallback {
    void ZentAnimationComplete() override { ++completed; }
    int completed = 0;
};

class ChipAnimationTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        starter = W().Create("Header")->Add<Starter>();
        props = std::make_shared<ZentAnimationProperties>();
        props->StartPosition = {200, 200};
        props->EndPosition = {1100, 650};
    }
    Ref<Starter> starter;
    std::shared_ptr<ZentAnimationProperties> props;
};

TEST_F(ChipAnimationTest, ASplashWithoutPropertiesStillTellsTheStarterOnceAndGoes) {
    const char* xml = R"(<Object anchor="fill"><HVChipAnimationHandler coinGroup="#g"/>
  <Object id="g" size="40 40" active="false"><Image/></Object></Object>)";
    for (const Args& args : {Args{}, Args{Value("not properties")}}) {
        starter->completed = 0;
        auto splash = Make(xml);
        splash->Get<HVChipAnimationHandler>()->StartAnimation(starter, args);
        Frames(3 * kSecond);
        EXPECT_EQ(starter->completed, 1);
        EXPECT_FALSE(splash);
    }
}

TEST_F(ChipAnimationTest, ASplashWhoseGroupsAreRemovedMidFlightStillCompletes) {
    auto single = Make(R"(<Object anchor="fill"><HVChipAnimationHandler coinGroup="#g"/>
  <Object id="g" size="40 40" active="false"><Image/></Object></Object>)");
    single->Get<HVChipAnimationHandler>()->StartAnimation(starter, Args{props});
    Frames(kSecond);
    Destroy(single->Find("g"));
    Frames(5 * kSecond);
    EXPECT_EQ(starter->completed, 1);

    starter->completed = 0;
    auto several = Make(R"(<Object anchor="fill"><HVChipAnimationHandler coinGroups="#a;#b"/>
  <Object id="a" size="40 40" active="false"><Image/></Object>
  <Object id="b" size="40 40" active="false"><Image/></Object></Object>)");
    several->Get<HVChipAnimationHandler>()->StartAnimation(starter, Args{props});
    Frames(kSecond);
    Destroy(several->Find("a"));
    Frames(6 * kSecond);
    EXPECT_EQ(starter->completed, 1);
    EXPECT_FALSE(several);
}

TEST_F(ChipAnimationTest, AFlightWhosePiecesAreRemovedEndsQuietly) {
    auto flight = Make(R"(<Object anchor="fill"><FlyingChipAnimationHandler animationDuration="4"
      flyingAnimation="#chip,0,2" endEffect="#land,1,1"/>
  <Object id="chip" size="40 40" active="false"><Image/></Object>
  <Object id="land" size="40 40" active="false"><Image/></Object></Object>)");
    flight->Get<FlyingChipAnimationHandler>()->StartAnimation(starter, Args{props});
    Frames(kSecond / 2);
    Destroy(flight->Find("chip")); // mid-flight
    Destroy(flight->Find("land")); // still waiting for its delay
    Frames(4 * kSecond);
    EXPECT_EQ(starter->completed, 1);
    EXPECT_FALSE(flight);
}

TEST_F(ChipAnimationTest, TheAttractorWaitsItsDelayThenPullsAndAGoneOneIsSkipped) {
    auto burst = Make(R"(<Object anchor="fill"><ControlPathAnim delayTime="0.5"/>
  <Object id="pull"><Image enabled="false"/></Object></Object>)");
    auto control = burst->Get<ControlPathAnim>();
    auto pull = burst->Find("pull")->Get<Image>();
    control->attractorScript = pull;
    Frames(kSecond / 4);
    EXPECT_FALSE(pull->Enabled()); // the coins still spray out
    Frames(kSecond / 2);
    EXPECT_TRUE(pull->Enabled());

    auto early = Make(R"(<Object anchor="fill"><ControlPathAnim delayTime="0.5"/>
  <Object id="pull"><Image enabled="false"/></Object></Object>)");
    early->Get<ControlPathAnim>()->attractorScript = early->Find("pull")->Get<Image>();
    Destroy(early->Find("pull"));
    Frames(kSecond);
    EXPECT_TRUE(early);
}

} // namespace
} // namespace hv
