// Buttons and toggles driven by real pointer input: taps, listeners that accumulate, the three states, groups.
#include "engine/widgets/Button.h"
#include "WidgetFixture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

namespace hv {
namespace {

// Sits on the root object as the target of the listeners written in markup, and records what
// reached it.
class Counter : public Component {
public:
    // The markup refers to methods by these names, as in "#root:Counter.Hit", so a renamed one
    // must change in both places.
    static void Describe(Class<Counter>& c) {
        c.Method("Hit", &Counter::Hit);
        c.Method("Changed", &Counter::Changed);
    }
    void Hit() { ++hits; }
    void Changed(bool on) { changes.push_back(on); }
    int hits = 0;
    // Keeps the values in order, so a test sees a missing, repeated or swapped notification and
    // not just the last state.
    std::vector<bool> changes;
};
HV_COMPONENT(Counter);

class ButtonTest : public test::WidgetTest {};

// The button reaches 100 units to each side of its centre and 40 up and down, inside a larger
// root. That leaves room for points that miss it, and the caption covers it completely.
constexpr const char* kButton = R"(<Object id="root" size="400 300">
  <Counter/>
  <CanvasGroup/>
  <Object id="ok" size="200 80"><Image color="#20A040"/><Button onClick="#root:Counter.Hit"/>
    <Object id="caption" anchor="fill"><Label text="OK"/></Object>
  </Object>
</Object>)";

TEST_F(ButtonTest, TapsClickAndListenersAccumulate) {
    auto root = Make(kButton);
    auto counter = root->Get<Counter>();
    auto button = Find<Button>(root, "ok");
    int fromCode = 0;
    // Adding from code must leave the listener from the markup in place, so one tap raises both
    // counts.
    button->onClick.Add(Callback<>::Function([&] { ++fromCode; }));

    Tap(root->Find("ok")); // the label on top does not take the tap from the button
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(fromCode, 1);

    // Released off the button: no click. A tap beside it: no click either.
    Press(Centre(root->Find("ok")));
    // 150 units down is well past the button's half height of 40.
    Release(Centre(root->Find("ok")) + Vec2{0, 150});
    Tap(Centre(root->Find("ok")) + Vec2{150, 0});
    EXPECT_EQ(counter->hits, 1);
}

// Blocks the button in three ways, undoing each before the next. The tap that counts at the end
// shows that the earlier zeros came from the blocking and not from taps that missed.
TEST_F(ButtonTest, DisabledNotInteractableAndGroupGatedButtonsDoNothing) {
    auto root = Make(kButton);
    auto counter = root->Get<Counter>();
    auto button = Find<Button>(root, "ok");
    auto image = Find<Image>(root, "ok");
    Color normal = image->color;

    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(button->CurrentLook(), Selectable::Look::Disabled);
    EXPECT_LT(image->color.a, normal.a); // the disabled look
    EXPECT_TRUE(image->desaturate);
    Tap(root->Find("ok"));
    EXPECT_EQ(counter->hits, 0);
    EXPECT_TRUE(root->Find("ok")->ActiveInHierarchy()); // still shown

    button->SetInteractable(true);
    // Read without a frame in between, so the normal colour must be back as soon as the call
    // returns.
    EXPECT_EQ(image->color, normal);
    // The group sits on the root and the button's own flag stays true, so this shows that a
    // parent's group is enough to block it.
    root->Get<CanvasGroup>()->interactable = false;
    Tap(root->Find("ok"));
    EXPECT_EQ(counter->hits, 0);

    root->Get<CanvasGroup>()->interactable = true;
    button->SetEnabled(false); // the component off: the tap still lands on the picture, and goes nowhere
    Tap(root->Find("ok"));
    EXPECT_EQ(counter->hits, 0);
    button->SetEnabled(true);
    Tap(root->Find("ok"));
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(ButtonTest, HoverAndPressedLooks) {
    auto root = Make(kButton);
    auto button = Find<Button>(root, "ok");
    auto image = Find<Image>(root, "ok");
    Color normal = image->color;
    Vec2 at = Centre(root->Find("ok"));
    Move(at);
    EXPECT_EQ(button->CurrentLook(), Selectable::Look::Hover);
    // Green starts at A0, about 0.63, which leaves room for hover to brighten it and for the press
    // to darken it.
    EXPECT_GT(image->color.g, normal.g);
    Press(at);
    EXPECT_EQ(button->CurrentLook(), Selectable::Look::Pressed);
    EXPECT_LT(image->color.g, normal.g);
    Release(at);
    // After the release the pointer is still over the button, so it has to leave before the look
    // can return to normal.
    Move(at + Vec2{300, 0});
    EXPECT_EQ(button->CurrentLook(), Selectable::Look::Normal);
    // An exact match shows that the looks do not build up on the colour from one change to the
    // next.
    EXPECT_EQ(image->color, normal);
}

// Both a and c ask to start on, which the group has to settle. Only a reports to the Counter, and
// c has no checkmark.
constexpr const char* kTabs = R"(<Object id="root" size="600 100">
  <Counter/>
  <ToggleGroup/>
  <Object id="a" size="100 100" pos="-200 0"><Image/><Toggle group="#root" isOn="true" checkmark="#ma"
      onValueChanged="#root:Counter.Changed"/><Object id="ma" size="10 10"><Image/></Object></Object>
  <Object id="b" size="100 100"><Image/><Toggle group="#root" checkmark="#mb"/><Object id="mb" size="10 10"><Image/></Object></Object>
  <Object id="c" size="100 100" pos="200 0"><Image/><Toggle group="#root" isOn="true"/></Object>
</Object>)";

TEST_F(ButtonTest, ToggleGroupKeepsOneOnAndFiresChangesAlsoFromCode) {
    auto root = Make(kTabs);
    auto group = root->Get<ToggleGroup>();
    auto a = Find<Toggle>(root, "a"), b = Find<Toggle>(root, "b"), c = Find<Toggle>(root, "c");
    auto counter = root->Get<Counter>();
    EXPECT_EQ(group->ActiveToggle(), a); // the second that started on gave way
    EXPECT_FALSE(c->IsOn());
    EXPECT_TRUE(root->Find("a/ma")->ActiveSelf());
    EXPECT_FALSE(root->Find("b/mb")->ActiveSelf());

    Tap(root->Find("b"));
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(root->Find("b/mb")->ActiveSelf());
    EXPECT_FALSE(root->Find("a/ma")->ActiveSelf());
    // The single false is a being switched off by the tap on b. Nothing was recorded while the
    // group settled its starting state, and b has no listener here.
    EXPECT_EQ(counter->changes, (std::vector<bool>{false}));

    Tap(root->Find("b")); // the one that is on stays on
    EXPECT_TRUE(b->IsOn());

    a->SetIsOn(true); // from code: the event fires
    EXPECT_EQ(counter->changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(b->IsOn());
    // Turns a off silently: the count stays at two, and no toggle in the group is on afterwards.
    a->SetIsOnWithoutNotify(false);
    EXPECT_EQ(counter->changes.size(), 2u);

    group->allowSwitchOff = true;
    c->SetIsOn(true);
    // The same kind of tap left b on earlier; with allowSwitchOff set it turns c off and the group
    // ends up empty.
    Tap(root->Find("c"));
    EXPECT_FALSE(group->AnyOn());
}

} // namespace
} // namespace hv
