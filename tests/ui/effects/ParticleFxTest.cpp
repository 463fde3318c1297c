// Particle feedback: the pooled tap bursts, a button's own click effect from the animation configuration, the
// switch that hides decorative particles, random replays, emitters sized to a widget and self-removing effects.
#include "app/core/AssetParser.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/Fx_DestroyAfterDelay.h"
#include "ui/effects/Node.h"
#include "ui/effects/ParticalHandler.h"
#include "ui/effects/ParticleRandomPlayEffect.h"
#include "ui/effects/PathFollower.h"
#include "ui/effects/PlayParticleAnimationOnClick.h"
#include "ui/effects/UIClickParticleManager.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include "ui/tweens/UIAnimHelper.h"

namespace hv {
namespace {

// Builds small object trees from inline markup, drives them with taps, direct calls and counted
// frames, and judges the outcome by particle counts, canvas positions and active flags. Delays in
// the markup are in seconds, so the tests turn them into frames at 60 a second.
// UIClickParticleManager and ParticalHandler are reached through a shared Instance(), so a test
// that needs one puts it into its own tree before asking for it. Expectations read after a Frames
// call depend on the frames already spent, so steps cannot be reordered freely.
constexpr int kSecond = 60;

// Stands in for a popup: the two other overrides do nothing, and the count shows both that the
// close came and that it came once.
struct ClosingPopup : AssetParser {
    void SetAsset(Value, const Args&) override {}
    void PopupTurnedOn() override {}
    void PopupTurnedOff() override { ++closed; }
    int closed = 0;
};
HV_COMPONENT(ClosingPopup);

class ParticleFxTest : public test::WidgetTest {};

// The pool has four slots and five points are played, so the index runs 0, 1, 2, 3 and wraps to 0.
// The later taps and clicks rely on where that leaves it.
TEST_F(ParticleFxTest, TapsUseThePooledBurstsInTurnAndTheFifthReusesTheFirst) {
    auto root = Make(R"(<Object anchor="fill">
      <Object name="Bursts" anchor="fill"><UIClickParticleManager/></Object>
      <Object name="Play" size="200 80" pos="-300 0"><Image/><Animator controller="anim/UIButtonHelper"/>
        <UIAnimHelper/><Button onClick="UIAnimHelper.OnClicked"/></Object></Object>)");
    auto manager = UIClickParticleManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->touchParticleSystems.size(), 4u);
    std::vector<Vec2> spots{{100, 100}, {300, 200}, {500, 300}, {700, 400}, {900, 500}};
    for (Vec2 p : spots)
        manager->PlayParticleSystemAtTouchPos(p);
    Frames(1);
    auto first = manager->touchParticleSystems[0];
    EXPECT_NEAR(CanvasPositionOf(*first).x, 900, 0.5f); // moved to the fifth point
    // Slot 1 still sits at the second point, so the wrap moved slot 0 alone of these two.
    EXPECT_NEAR(CanvasPositionOf(*manager->touchParticleSystems[1]).x, 300, 0.5f);
    EXPECT_GT(first->Get<ParticleSystem>()->ParticleCount(), 0u);
    // The index names the next slot to use: after five plays it is 5 mod 4 = 1, which is why the
    // tap below is looked for in slot 1.
    EXPECT_EQ(manager->currentPoolIndex, 1);

    Frames(kSecond);
    auto button = root->Find("Play");
    // Off the centre on purpose, yet inside the 200 by 80 button, so that a burst at the finger
    // can be told from one at the control's centre.
    Vec2 touched = Centre(button) + Vec2{30, 10};
    Tap(touched); // a real tap on a control whose helper plays the burst where the finger was
    Frames(1);
    auto burst = manager->touchParticleSystems[1];
    EXPECT_NEAR(CanvasPositionOf(*burst).x, touched.x, 0.5f);
    EXPECT_NEAR(CanvasPositionOf(*burst).y, touched.y, 0.5f);
    button->Get<Button>()->Click(); // a click made in code while the pointer still rests on the control
    Frames(1);
    EXPECT_NEAR(CanvasPositionOf(*manager->touchParticleSystems[2]).x, touched.x, 0.5f);
    // Lands away from the button and takes no slot: the click that follows is still found in slot
    // 3.
    Tap(Vec2{20, 20});
    button->Get<Button>()->Click(); // and with the pointer elsewhere: at the control's centre
    Frames(1);
    EXPECT_NEAR(CanvasPositionOf(*manager->touchParticleSystems[3]).x, Centre(button).x, 0.5f);
    EXPECT_GT(burst->Get<ParticleSystem>()->ParticleCount(), 0u);

    // The pooled bursts go with the tree that holds their manager, and the shared instance is
    // cleared too, so a later test does not meet a dead one.
    Destroy(root);
    Frames(1);
    EXPECT_FALSE(UIClickParticleManager::Instance());
    EXPECT_FALSE(burst);
}

TEST_F(ParticleFxTest, AButtonsOwnEffectPlaysAtItAndClosesItsPopupAfterwards) {
    auto root = Make(R"(<Object id="popup" anchor="fill"><ClosingPopup/>
      <Object name="Plain" size="160 60" pos="-200 0"><Image/><Button/><Object name="Label"/>
        <PlayParticleAnimationOnClick assetParser="#popup"/></Object>
      <Object name="Sorted" size="160 60" pos="200 0"><Image/><Button/><Object name="Label"/>
        <PlayParticleAnimationOnClick _SortOrder="5"/></Object></Object>)");
    auto popup = root->Get<ClosingPopup>();
    auto plain = root->Find("Plain"), sorted = root->Find("Sorted");
    // The effect exists before the first click, so its place among the siblings can be checked
    // without playing it.
    auto effect = plain->Get<PlayParticleAnimationOnClick>()->clickEffect;
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->SiblingIndex(), 0); // behind the label without a sorting order
    EXPECT_EQ(sorted->Get<PlayParticleAnimationOnClick>()->clickEffect->SiblingIndex(), 1); // over it with one
    // 60 left of the centre is still on the button, whose half width is 80.
    Tap(Centre(plain) + Vec2{-60, 0});
    EXPECT_GT(effect->Get<ParticleSystem>()->ParticleCount(), 0u);
    EXPECT_NEAR(CanvasPositionOf(*effect).x, Centre(plain).x - 60, 0.5f); // where the finger was
    Frames(kSecond / 2);
    // Checked at both half a second and a full one: the popup must stay open while the effect
    // plays and close within the second half.
    EXPECT_EQ(popup->closed, 0);
    Frames(kSecond / 2);
    EXPECT_EQ(popup->closed, 1);

    // OnClick is called directly here instead of tapping the inactive control. The two seconds
    // waited are twice what the first close needed, so a late one would be counted.
    plain->SetActive(false);
    plain->Get<PlayParticleAnimationOnClick>()->OnClick(); // plays, but an inactive control closes nothing
    Frames(2 * kSecond);
    EXPECT_EQ(popup->closed, 1);
    Destroy(plain);
    Frames(1);
    EXPECT_FALSE(effect);
}

// Equal bounds make the random waits exact: "0.5 0.5" is always half a second. With playOnEnable
// off and a rate of 0, the sparkle's particles can come from a replay alone.
TEST_F(ParticleFxTest, TheSwitchRandomReplaysResizingAndSelfRemoval) {
    auto root = Make(R"(<Object anchor="fill">
      <Object name="Switch"><ParticalHandler _Particles="#sparkle;#fountain"/></Object>
      <Object id="sparkle" size="20 20"><ParticleRandomPlayEffect Initialdelay="0.5 0.5" delay="1 1" XBoundry="-50 50"
          YBoundry="-10 10"/><Object><ParticleSystem playOnEnable="false" rate="0" bursts="0 5"/></Object></Object>
      <Object id="fountain" size="20 20"><ParticleRandomPlayEffect/></Object>
      <Object id="bar" size="300 40"/>
      <Object name="Sized"><ParticleSystem/><ParticleResizeToUI uiComponent="#bar"/></Object>
      <Object name="Gone"><Fx_DestroyAfterDelay _DelayTime="0.5"/></Object></Object>)");
    auto sparkle = root->Find("sparkle");
    auto replay = sparkle->Get<ParticleRandomPlayEffect>();
    EXPECT_TRUE(replay->IsScheduled());
    EXPECT_FALSE(root->Find("fountain")->Get<ParticleRandomPlayEffect>()->IsScheduled()); // nothing to replay
    auto ps = sparkle->GetInChildren<ParticleSystem>();
    EXPECT_EQ(ps->ParticleCount(), 0u);
    // 31 frames is just past the 0.5 second mark, which both the first replay and the removal of
    // Gone wait for.
    Frames(kSecond / 2 + 1);
    EXPECT_GT(ps->ParticleCount(), 0u);
    // The replay also moved the object, to a random spot within XBoundry and YBoundry, so a range
    // is checked and not a point.
    Vec2 at = sparkle->Place().position;
    EXPECT_LE(std::abs(at.x), 50);
    EXPECT_LE(std::abs(at.y), 10);
    // The emitter takes its area from the bar it refers to, not from its own object, which has no
    // size set.
    EXPECT_EQ(root->Find("Sized")->Get<ParticleSystem>()->area, (Vec2{300, 40}));
    EXPECT_FALSE(root->Find("Gone"));

    ASSERT_TRUE(ParticalHandler::Instance());
    // The switch works on the whole objects listed in _Particles, so the fountain is turned off as
    // well although it has no particle system.
    ParticalHandler::Instance()->SetActiveParticles(false);
    EXPECT_FALSE(sparkle->ActiveSelf());
    EXPECT_FALSE(root->Find("fountain")->ActiveSelf());
    ParticalHandler::Instance()->SetActiveParticles(true);
    EXPECT_TRUE(sparkle->ActiveSelf());
}

// Two followers run side by side with different ends, (0, 100) and (-200, -200) from the centre,
// so a target shared between them would send one mover to the wrong place.
TEST_F(ParticleFxTest, MoversFollowTheirOwnRouteToTheLastWaypoint) {
    auto root = Make(R"(<Object anchor="fill">
      <Object name="RouteA"><PathFollower Player="#a" MoveSpeed="4"/>
        <Object pos="100 0" size="2 2"><Node/></Object><Object pos="100 100" size="2 2"><Node/></Object>
        <Object pos="0 100" size="2 2"><Node/></Object></Object>
      <Object name="RouteB"><PathFollower Player="#b" MoveSpeed="4"/>
        <Object pos="-200 0" size="2 2"><Node/></Object><Object pos="-200 -200" size="2 2"><Node/></Object></Object>
      <Object id="a" size="10 10"/><Object id="b" size="10 10"/></Object>)");
    auto a = root->Find("a"), b = root->Find("b");
    Vec2 centre = Centre(root);
    Frames(kSecond);
    // Asked after one second, while the exact places are compared after two, which leaves both
    // movers time to arrive.
    EXPECT_TRUE(root->Find("RouteA")->Get<PathFollower>()->AtEnd());
    Frames(kSecond);
    EXPECT_NEAR(CanvasPositionOf(*a).x, centre.x, 0.5f); // on the last waypoint
    EXPECT_NEAR(CanvasPositionOf(*a).y, centre.y + 100, 0.5f);
    EXPECT_NEAR(CanvasPositionOf(*b).x, centre.x - 200, 0.5f); // the other route kept its own target
    EXPECT_NEAR(CanvasPositionOf(*b).y, centre.y - 200, 0.5f);
}

} // namespace
} // namespace hv
