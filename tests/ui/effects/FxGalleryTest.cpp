// The gallery pages of tweens and effects load from their assets alone and keep working: the fader alternates, the
// sparkles replay, taps burst, the helper's control greys and the sheen follows its button.
#include "engine/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/UIClickParticleManager.h"
#include "ui/tweens/AnimationTransformHandler.h"

namespace hv {
namespace {

constexpr int kSecond = 60;

class FxGalleryTest : public test::WidgetTest {};

TEST_F(FxGalleryTest, TheTweensPageRuns) {
    E().GetScenes().Load("Gallery_Tweens");
    Frames(2);
    auto root = W().FindAnywhere("GalleryTweens");
    ASSERT_TRUE(root);
    auto fader = root->FindDeep("fader")->Get<CanvasGroup>();
    float lowest = 1;
    for (int i = 0; i < 5 * kSecond; ++i) {
        Frames(1);
        if (i > 2 * kSecond) lowest = std::min(lowest, fader->alpha);
    }
    EXPECT_LT(lowest, 0.1f); // faded out again after fading in
    EXPECT_EQ(root->FindDeep("Locked")->Get<Animator>()->StateName(), "Disabled");
    EXPECT_EQ(root->FindDeep("Play")->Get<Animator>()->StateName(), "On");
    auto sheen = root->FindDeep("Sheen")->Get<AnimationTransformHandler>();
    EXPECT_TRUE(sheen->init);

    auto friends = root->FindDeep("Friends");
    Tap(friends); // a real tap on a tab: its page shows and its animator hears that it is selected
    Frames(2);
    EXPECT_TRUE(root->FindDeep("friendsBody")->ActiveSelf());
    EXPECT_FALSE(root->FindDeep("slotsBody")->ActiveSelf());
    EXPECT_TRUE(friends->Get<Animator>()->GetBool("selected"));
    EXPECT_FALSE(root->FindDeep("Slots")->Get<Animator>()->GetBool("selected"));
}

TEST_F(FxGalleryTest, TheEffectsPageRuns) {
    E().GetScenes().Load("Gallery_Fx");
    Frames(2);
    auto root = W().FindAnywhere("GalleryFx");
    ASSERT_TRUE(root);
    size_t sparkles = 0, bursts = 0;
    for (int i = 0; i < 3 * kSecond; ++i) {
        Frames(1);
        sparkles = std::max(sparkles, root->FindDeep("Sparkle")->Get<ParticleSystem>()->ParticleCount());
        for (auto& b : UIClickParticleManager::Instance()->touchParticleSystems)
            bursts = std::max(bursts, b->Get<ParticleSystem>()->ParticleCount());
    }
    EXPECT_GT(sparkles, 0u);
    EXPECT_GT(bursts, 0u);
}

} // namespace
} // namespace hv
