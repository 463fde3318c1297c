// Animator helpers on the shipped button controller: the bools and triggers they set, the states they reach, the
// relays sent on a state's entry, and the small helpers beside them (toggle groups, show and hide events, animation
// templates by key).
#include "app/config/AnimationConfig.h"
#include "engine/anim/Animator.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/ZtAnimationAsset.h"
#include "ui/tweens/ToggleGroupHandler.h"
#include "ui/tweens/TriggerEventsOnGameObjectActiveAndDeactive.h"
#include "ui/tweens/UIAnimHelper.h"
#include "ui/tweens/ZtUITweenValue.h"

namespace hv {
namespace {

// Puts UIAnimHelper on a button with an animator, calls its methods as pointer events would, and
// reads the state or bool the animator ends up with. A bool can be read straight after the call,
// while a state needs frames for its transition. The later tests cover helpers that work without
// an animator: they pick a toggle by number, run events when an object is shown or hidden, and
// look up animation templates by key.
constexpr int kSecond = 60;
constexpr const char* kButton = R"(<Object size="200 80"><Image/><Animator controller="anim/UIButtonHelper"/>
  <UIAnimHelper {}/></Object>)";

class AnimHelperTest : public test::WidgetTest {
protected:
    // Works on a copy of the template and puts the attributes in place of the two characters "{}".
    // The template must contain that mark, as the result of find is used unchecked.
    Ref<Object> Button(const std::string& attrs = "") {
        std::string xml = kButton;
        xml.replace(xml.find("{}"), 2, attrs);
        return Make(xml);
    }
};

TEST_F(AnimHelperTest, AHelperWithoutAnAnimatorRemovesItselfAndDoesNothingMeanwhile) {
    auto node = Assets::ParseText(R"(<Object><Image/><UIAnimHelper/></Object>)", "test.xml");
    auto o = E().GetAssets().Instantiate(*node, canvas);
    auto helper = o->Get<UIAnimHelper>();
    ASSERT_TRUE(helper);
    // The calls come before the first frame, while the helper is still attached but has no
    // animator to pass them to; they must simply do nothing.
    helper->TurnOn();
    helper->OnPress();
    Frames(1);
    EXPECT_FALSE(o->Get<UIAnimHelper>());
}

TEST_F(AnimHelperTest, ItPopsInGrowsUnderThePointerAndSettlesOnIdle) {
    auto b = Button();
    auto animator = b->Get<Animator>();
    auto helper = b->Get<UIAnimHelper>();
    // Half a second for the pop-in to end, so that the steps below start from the On state.
    Frames(kSecond / 2);
    EXPECT_EQ(animator->StateName(), "On");
    EXPECT_NEAR(b->Place().scale.x, 1, 0.01);
    struct Step {
        void (UIAnimHelper::*call)();
        const char* state;
    };
    // The steps build on one another: each call starts from the state the step before it reached,
    // so their order matters. Release leads back to On, which is why Hover has to be entered again
    // before OnHoverOut can be tried.
    for (Step s : {Step{&UIAnimHelper::OnHoverIn, "Hover"}, Step{&UIAnimHelper::OnPress, "Pressed"},
                   Step{&UIAnimHelper::OnRelease, "On"}, Step{&UIAnimHelper::OnHoverIn, "Hover"},
                   Step{&UIAnimHelper::OnHoverOut, "On"}}) {
        ((*helper).*s.call)();
        Frames(kSecond / 4);
        EXPECT_EQ(animator->StateName(), s.state);
    }
    helper->SetAnimatorDisabledState(true);
    Frames(kSecond / 2);
    EXPECT_EQ(animator->StateName(), "Disabled");
    // The disabled state is lifted first, so that TurnOff can lead the animator to Off.
    helper->SetAnimatorDisabledState(false);
    helper->TurnOff();
    Frames(kSecond);
    EXPECT_EQ(animator->StateName(), "Off");
}

TEST_F(AnimHelperTest, SwitchingTheObjectOnSetsOnBackToItsStartValue) {
    auto b = Button("setAnimatorOnAtStart=\"false\"");
    auto animator = b->Get<Animator>();
    EXPECT_FALSE(animator->GetBool("on"));
    b->Get<UIAnimHelper>()->TurnOn();
    EXPECT_TRUE(animator->GetBool("on"));
    // Hiding and showing the object applies the start value again, here false, and so overrides
    // the earlier TurnOn.
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_FALSE(animator->GetBool("on"));
}

TEST_F(AnimHelperTest, EnteringAStateRelaysItsMessagesInListOrderSkippingThoseWithoutAnAnimator) {
    // Entries are separated by semicolons, their parts by commas: the state, the object with the
    // animator, the bool or trigger, and the value. The second entry names no object and is
    // skipped without stopping those after it.
    auto root = Make(R"(<Object>
      <Object id="other"><Animator controller="anim/UIButtonHelper"/></Object>
      <Object id="b" size="200 80"><Image/><Animator controller="anim/UIButtonHelper"/>
        <UIAnimHelper AnimatorMessagesToSend="_TurnOff,#other,selected,true; _TurnOff,,selected,false; _TurnOff,#other,instant,true; _TurnOff,#other,selected,false; _On,#other,disabled,true"/></Object>
    </Object>)");
    auto other = root->Find("other")->Get<Animator>();
    auto helper = root->Find("b")->Get<UIAnimHelper>();
    Frames(kSecond / 2);
    EXPECT_TRUE(other->GetBool("disabled")); // the On state's relay
    helper->TurnOff();
    Frames(2);
    EXPECT_TRUE(other->GetBool("instant"));
    // Sent the other way round, the two messages would leave this true.
    EXPECT_FALSE(other->GetBool("selected")); // true, then false: in list order
}

TEST_F(AnimHelperTest, ToggleGroupHandlerSwitchesOnByNumberInTheLatestGroup) {
    const char* group = R"(<Object><ToggleGroup/><ToggleGroupHandler/>
      <Object name="t1"><Image/><Toggle/></Object><Object name="t2"><Image/><Toggle/></Object></Object>)";
    // An earlier group with toggles of the same names; the handler must pass it over for the one
    // made after it.
    Make(group);
    auto latest = Make(group);
    // The toggles are joined to their group by code, since the markup does not name one for them.
    for (auto& t : latest->GetAll<Toggle>())
        t->SetGroup(latest->Get<ToggleGroup>());
    auto first = ToggleGroupHandler::EnableToggleItem(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner(), latest->Find("t1"));
    EXPECT_TRUE(first->IsOn());
    // The numbers run from 1 to the count of toggles, here 2. Zero, one past the end and a
    // negative number give null and not the nearest toggle.
    for (int id : {0, 3, -1})
        EXPECT_FALSE(ToggleGroupHandler::EnableToggleItem(id)) << id;
    EXPECT_EQ(ToggleGroupHandler::EnableToggleItem(2)->Owner(), latest->Find("t2"));
}

TEST_F(AnimHelperTest, ShowAndHideEventsRunOnlyWhenTheTemplateBoundOne) {
    // Hiding "bound" calls Begin on the target, whose isPlaying then shows that the event ran.
    // "unbound" has the same component but no event in its markup.
    auto root = Make(R"(<Object>
      <Object id="bound"><TriggerEventsOnGameObjectActiveAndDeactive _OnDisbleEvent="#target:ZtUITweenValue.Begin"/></Object>
      <Object id="unbound"><TriggerEventsOnGameObjectActiveAndDeactive/></Object>
      <Object id="target"><ZtUITweenValue/></Object></Object>)");
    auto target = root->Find("target")->Get<ZtUITweenValue>();
    int fromCode = 0;
    auto unbound = root->Find("unbound")->Get<TriggerEventsOnGameObjectActiveAndDeactive>();
    // A listener added by code alone does not count as bound, so hiding and showing the object
    // must leave the counter at 0.
    unbound->_OnEnableEvent.Add(Callback<>::Function([&] { ++fromCode; }));
    root->Find("unbound")->SetActive(false);
    root->Find("unbound")->SetActive(true);
    EXPECT_EQ(fromCode, 0);
    EXPECT_FALSE(target->isPlaying);
    root->Find("bound")->SetActive(false);
    EXPECT_TRUE(target->isPlaying);
}

TEST_F(AnimHelperTest, AnimationTemplatesAreFoundByKeyWithTheDefaultAsAFallback) {
    auto asset = Make(R"(<Object><ZtAnimationAsset
        animations="Flying:ui/ChipSplash; Default:ui/ClickParticle; Flying:ui/ButtonClickBurst"/></Object>)")
                     ->Get<ZtAnimationAsset>();
    // Flying is listed twice, and the first entry wins.
    EXPECT_EQ(asset->GetAnimationInfo(ZtAnimationKeys::Flying, false)->AnimationReference, "ui/ChipSplash");
    // With the fallback off, a missing key gives null, so such callers must check the result; with
    // it on, the Default entry is returned.
    EXPECT_EQ(asset->GetAnimationInfo(ZtAnimationKeys::Sheen, false), nullptr);
    EXPECT_EQ(asset->GetAnimationInfo(ZtAnimationKeys::Sheen, true)->AnimationReference, "ui/ClickParticle");
    // A template that doesn't exist is reported while the asset is loaded, not when its key is
    // first looked up.
    EXPECT_THROW(Make(R"(<Object><ZtAnimationAsset animations="Flying:ui/NoSuchThing"/></Object>)"), AssetError);

    auto config = AnimationConfig::Current();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->ButtonClickAnimation, "ui/ButtonClickBurst");
}

} // namespace
} // namespace hv
