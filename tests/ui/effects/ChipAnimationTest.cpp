// Chip animations that lose their parts: a start without properties, objects removed mid-flight; a coin burst
// whose coins are pulled to the chip icon after a delay, and staged chip steps read from a template. The starter must
// hear the completion once and nothing may fault.
#include "engine/anim/ParticleAttractor.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "ui/effects/ChipAnimSet.h"
#include "ui/effects/ChipFlightFixture.h"
#include "ui/effects/ControlPathAnim.h"
#include "ui/effects/FlyingChipAnimationHandler.h"
#include "ui/effects/HVChipAnimationHandler.h"

namespace hv {
namespace {

// Holds a staged list of chip steps, as a template sets it.
struct ChipStage : Component {
    static void Describe(Class<ChipStage>& c) { c.Field("steps", &ChipStage::steps); }
    std::vector<ChipAnimSet> steps;
};
HV_COMPONENT(ChipStage);

using ChipAnimationTest = test::ChipFlightFixture;
using test::kSecond;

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

TEST_F(ChipAnimationTest, ACoinBurstSpraysThenIsPulledToItsTargetAndGoes) {
    // The burst's own pop starts it (its system, made after the handler, does not play when enabled); the pull
    // comes on 0.8 seconds after the burst was made.
    auto burst = Make(R"(<Object size="600 400"><Include template="ui/CoinBurst" id="burst"/>
  <Object id="chip" pos="250 150" size="10 10"/></Object>)");
    auto coins = burst->FindDeep("coins");
    coins->Get<ParticleAttractor>()->target = burst->Find("chip");
    auto system = coins->Get<ParticleSystem>();
    auto distance = [&] { // mean distance of the coins from the chip, in the burst's space
        float sum = 0;
        for (auto& p : system->Particles())
            sum += std::hypot(p.position.x - 250, p.position.y - 150);
        return sum / static_cast<float>(std::max<size_t>(system->ParticleCount(), 1));
    };
    Frames(kSecond / 10);
    EXPECT_EQ(system->ParticleCount(), 0u); // held back until the pop ends
    Frames(kSecond / 4);
    ASSERT_EQ(system->ParticleCount(), 24u);
    float sprayed = distance();
    Frames(kSecond / 5);
    EXPECT_NE(distance(), sprayed); // flying on their own
    Frames(kSecond);
    EXPECT_LT(distance(), 1); // gathered on the chip
    Frames(2 * kSecond);
    EXPECT_FALSE(burst->FindDeep("coins")); // removed once the burst has played
}

TEST_F(ChipAnimationTest, TheAttractorsObjectMayGoBeforeItsDelay) {
    auto early = Make(R"(<Object anchor="fill"><ControlPathAnim delayTime="0.5" attractorScript="#pull"/>
  <Object id="pull"><ParticleSystem/><ParticleAttractor enabled="false"/></Object></Object>)");
    Destroy(early->Find("pull"));
    Frames(kSecond);
    EXPECT_TRUE(early);
}

TEST_F(ChipAnimationTest, StagedChipStepsReadTheirObjectAndDelay) {
    auto stage = Make(R"(<Object><ChipStage steps="#a,0.4; #b"/><Object id="a"/><Object id="b"/></Object>)");
    auto& steps = stage->Get<ChipStage>()->steps;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].animObject, stage->Find("a"));
    EXPECT_FLOAT_EQ(steps[0].delay, 0.4f);
    EXPECT_EQ(steps[1].animObject, stage->Find("b"));
    EXPECT_FLOAT_EQ(steps[1].delay, 0.05f); // the default wait
    for (const char* bad : {"#a,soon", "#a,1,2"})
        EXPECT_THROW(Make(std::string(R"(<Object><ChipStage steps=")") + bad + R"("/><Object id="a"/></Object>)"),
                     AssetError)
            << bad;
}

} // namespace
} // namespace hv
