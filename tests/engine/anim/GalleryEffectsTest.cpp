// The effects gallery loads, and after a second and a half its particles fly, its lines draw and its panel moves.
#include "engine/Registry.h"
#include "engine/Scenes.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

class GalleryEffectsTest : public test::EngineTest {};

TEST_F(GalleryEffectsTest, ShowsParticlesLinesAndAMovingPanel) {
    if (!Registry::Find("Image")) GTEST_SKIP() << "the widget library is not linked here";
    E().GetScenes().Load("Gallery_Effects");
    auto root = W().FindRoot("GalleryEffects");
    ASSERT_TRUE(root);
    auto panel = root->FindDeep("Panel");
    auto sheen = root->FindDeep("Sheen");
    float sheenStart = sheen->Place().position.x;
    Frames(90);
    EXPECT_GT(root->FindDeep("Fountain")->Get<ParticleSystem>()->ParticleCount(), 20u);
    EXPECT_GT(root->FindDeep("Burst")->Get<ParticleSystem>()->ParticleCount(), 0u);
    EXPECT_EQ(root->FindDeep("Star")->Get<LineRenderer>()->PointCount(), 10u);
    EXPECT_NE(panel->Place().scale.x, 1.f);
    EXPECT_NE(sheen->Place().position.x, sheenStart);
    EXPECT_GT(E().GetUi().LastDrawList().Vertices().size(), 200u);
}

} // namespace
} // namespace hv
