// The effects gallery loads with its pictures checked against the art, and after a second and a half its
// particles fly, its lines draw and its panel moves.
#include "engine/Scenes.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/draw/DrawFakes.h"
#include "engine/widgets/DrawServices.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

/// Every picture decodes to a grey square of the size asked for (or 16 pixels).
class GreySquares final : public IImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const uint8_t>, Vec2i size) override {
        int side = size.x > 0 ? size.x : 16;
        return DecodedImage{side, side, std::vector<uint8_t>(static_cast<size_t>(side * side * 4), 128)};
    }
    bool IsVector(std::span<const uint8_t>) const override { return false; }
};

class GalleryEffectsTest : public test::EngineTest {};

TEST_F(GalleryEffectsTest, ShowsParticlesLinesAndAMovingPanel) {
    test::FakeRenderer gpu;
    test::FakeFonts fonts;
    GreySquares pictures;
    DrawServices draw(gpu, fonts, pictures, E().GetAssets().PathOf("art"));
    ASSERT_TRUE(draw.HasArt());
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
    DestroyNow(root); // before the drawing services go
}

} // namespace
} // namespace hv
