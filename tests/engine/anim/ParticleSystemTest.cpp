// Particles: bounded spawning and dying, bursts and cycles, motion under gravity, drawn quads with size and colour
// over life, sprites from the sprite source, and clearing on disable.
#include "engine/anim/ParticleSystem.h"
#include "engine/Assets.h"
#include "engine/anim/ParticleAttractor.h"
#include "engine/draw/DrawFakes.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/DrawServices.h"
#include "support/AssetErrors.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

class NoPictures final : public IImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const uint8_t>, Vec2i) override { return std::nullopt; }
    bool IsVector(std::span<const uint8_t>) const override { return false; }
};

class ParticleSystemTest : public test::EngineTest {
protected:
    Ref<ParticleSystem> Make(const std::string& attributes) {
        auto root = E().GetAssets().Instantiate(*Assets::ParseText(
            "<Object name=\"Canvas\"><Canvas/><Object id=\"fx\" size=\"100 100\"><ParticleSystem seed=\"7\" " +
                attributes + "/></Object></Object>",
            "fx.xml"));
        return root->Find("fx")->Get<ParticleSystem>();
    }
    const DrawList& Drawn() { return E().GetUi().LastDrawList(); }
};

TEST_F(ParticleSystemTest, SpawnsUpToItsBoundAndRunsOutAfterStop) {
    auto capped = Make(R"(rate="600" maxParticles="40" lifetime="0.5" speed="50")");
    auto uncapped = Make(R"(rate="600" maxParticles="1000" lifetime="0.5" speed="50")");
    Frames(2);
    EXPECT_EQ(capped->ParticleCount(), 20u); // ten a frame
    Frames(98);
    EXPECT_EQ(capped->ParticleCount(), 40u);
    // Without the cap, births and deaths balance at half a second of births.
    EXPECT_GE(uncapped->ParticleCount(), 290u);
    EXPECT_LE(uncapped->ParticleCount(), 310u);
    EXPECT_EQ(Drawn().Vertices().size(), 4 * (capped->ParticleCount() + uncapped->ParticleCount())); // a quad each

    capped->Stop();
    DestroyNow(uncapped->Owner());
    EXPECT_TRUE(capped->IsAlive());
    Frames(31);
    EXPECT_EQ(capped->ParticleCount(), 0u);
    EXPECT_FALSE(capped->IsAlive());
    EXPECT_EQ(Drawn().Vertices().size(), 0u);
}

TEST_F(ParticleSystemTest, BurstsFireOnTimeAndAgainEachCycle) {
    auto once = Make(R"(rate="0" bursts="0 12; 0.5 8" loop="false" duration="1" lifetime="10")");
    EXPECT_EQ(once->ParticleCount(), 12u); // the burst at time 0 comes with Play
    Frames(29);
    EXPECT_EQ(once->ParticleCount(), 12u);
    Frames(2);
    EXPECT_EQ(once->ParticleCount(), 20u);
    Frames(40);
    EXPECT_FALSE(once->IsEmitting());
    EXPECT_EQ(once->ParticleCount(), 20u);

    auto looped = Make(R"(rate="0" bursts="0 12; 0.5 8" duration="1" lifetime="10")");
    Frames(61);
    EXPECT_TRUE(looped->IsEmitting());
    EXPECT_EQ(looped->ParticleCount(), 32u);
}

TEST_F(ParticleSystemTest, ParticlesFlyAndFallInTheEmittersSpace) {
    auto fx =
        Make(R"(rate="0" bursts="0 1" loop="false" lifetime="5" speed="60" angle="0" spread="0" gravity="0 -120")");
    Frames(30);
    ASSERT_EQ(fx->ParticleCount(), 1u);
    auto& p = fx->Particles()[0];
    EXPECT_NEAR(p.position.x, 30, 1e-2f);
    EXPECT_NEAR(p.position.y, -15.5f, 1e-2f); // velocity first, then position, each frame
    EXPECT_NEAR(p.velocity.y, -60, 1e-2f);
}

TEST_F(ParticleSystemTest, QuadsShrinkAndFadeOverLife) {
    Make(R"(rate="0" bursts="0 1" loop="false" lifetime="1" speed="0" size="40"
                      sizeOverLife="linear 0 1 1 0" startColor="#FFFFFF" endColor="#FFFFFF00" color="#FF0000")");
    Frames(30); // half its life
    auto& v = Drawn().Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[1].x - v[0].x, 20, 0.5f);         // half of 40, in pixels at one pixel a unit
    EXPECT_NEAR(v[3].y - v[0].y, 20, 0.5f);         // drawn with y down
    EXPECT_NEAR((v[0].x + v[2].x) / 2, 667, 1e-3f); // around the rectangle's centre
    Color half{1, 0, 0, 0.5f};
    EXPECT_NEAR(static_cast<int>(v[0].rgba >> 24), static_cast<int>(half.Packed() >> 24), 3);
    EXPECT_EQ(v[0].rgba & 0xFFFFFF, half.Packed() & 0xFFFFFF);
}

TEST_F(ParticleSystemTest, SpritesComeFromTheSpriteStoreAndPlainQuadsWithout) {
    Make(R"(rate="60" sprite="fx/spark")");
    Frames(2);
    ASSERT_FALSE(Drawn().Batches().empty());
    EXPECT_EQ(Drawn().Batches()[0].texture, 0u); // no drawing services: plain quads

    test::FakeRenderer gpu;
    test::FakeFonts fonts;
    NoPictures pictures;
    DrawServices draw(gpu, fonts, pictures, E().GetAssets().PathOf("art"));
    draw.Sprites().SetPixels("fx/spark", 4, 4, std::vector<uint8_t>(64, 255));
    auto spark = draw.Sprites().Find("fx/spark");
    ASSERT_TRUE(spark.has_value());
    Frames(1);
    ASSERT_EQ(Drawn().Batches().size(), 1u);
    EXPECT_EQ(Drawn().Batches()[0].texture, spark->texture);
    auto& v = Drawn().Vertices();
    EXPECT_EQ(v[0].u, spark->uv.x);
    EXPECT_EQ(v[0].v, spark->uv.y);
    EXPECT_EQ(v[2].u, spark->uv.x + spark->uv.w);
    EXPECT_EQ(v[2].v, spark->uv.y + spark->uv.h);
    DestroyNow(W().FindRoot("Canvas")); // before the services go
}

TEST_F(ParticleSystemTest, DisablingClearsAndEnablingPlaysAgain) {
    auto fx = Make(R"(rate="0" bursts="0 5" loop="false" lifetime="10")");
    fx->Owner()->SetActive(false);
    EXPECT_EQ(fx->ParticleCount(), 0u);
    fx->Owner()->SetActive(true);
    EXPECT_EQ(fx->ParticleCount(), 5u);
    auto idle = Make(R"(playOnEnable="false" rate="100")");
    Frames(5);
    EXPECT_EQ(idle->ParticleCount(), 0u);
    idle->Emit(3);
    EXPECT_EQ(idle->ParticleCount(), 3u);
}

TEST_F(ParticleSystemTest, ABadBurstNamesTheFileAndLine) {
    const char* fields = R"(bursts="0 1; soon 3")";
    test::ExpectAssetError([&] { Make(fields); }, "fx.xml:1: not a number: 'soon'", fields);
}

TEST_F(ParticleSystemTest, AnAttractorDrawsLiveParticlesToItsTargetOnlyWhileEnabled) {
    // Ten particles flying upwards in an emitter scaled by two; the target sits 300 canvas units to the right of it
    // and 100 below, which is (150, -50) in the emitter's own space.
    auto root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Canvas"><Canvas/>
  <Object scale="2"><Object id="fx" size="10 10"><ParticleSystem seed="3" rate="0" bursts="0 10" loop="false"
      lifetime="60" speed="100" angle="90" spread="0"/>
    <ParticleAttractor target="#chip" speed="120" enabled="false"/></Object></Object>
  <Object id="chip" pos="300 -100" size="10 10"/></Object>)",
                                                               "fx.xml"));
    auto fx = root->FindDeep("fx")->Get<ParticleSystem>();
    auto pull = root->FindDeep("fx")->Get<ParticleAttractor>();
    Frames(30);
    ASSERT_EQ(fx->ParticleCount(), 10u);
    for (auto& p : fx->Particles())
        EXPECT_GT(p.position.y, 40); // flying up on their own: the attractor is off
    pull->SetEnabled(true);
    Frames(1);
    Vec2 before = fx->Particles()[0].position;
    Frames(1);
    Vec2 step = fx->Particles()[0].position - before;
    EXPECT_NEAR(std::hypot(step.x, step.y), 2, 0.01f); // 120 units a second, and no speed of its own left
    EXPECT_GT(step.x, 0);
    EXPECT_LT(step.y, 0);
    Frames(60 * 4);
    for (auto& p : fx->Particles()) { // arrived, and held there
        EXPECT_NEAR(p.position.x, 150, 0.01f);
        EXPECT_NEAR(p.position.y, -50, 0.01f);
    }
    DestroyNow(root->FindDeep("chip")); // the target gone: the particles stay where they are
    Frames(2);
    EXPECT_NEAR(fx->Particles()[0].position.x, 150, 0.01f);
}

} // namespace
} // namespace hv
