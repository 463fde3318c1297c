// The small controls under real pointer input and the injected clock: the sliding switch (each with its own
// progress), press and hold, the repeat mode and its partner, the scroll indicator, the tinted toggle, the slider
// read-out and a toggle item's data from its template.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/WrapContent.h"
#include "ui/controls/LongPressHandler.h"
#include "ui/controls/ScrollIconFeatures.h"
#include "ui/controls/ScrollIconID.h"
#include "ui/controls/SliderHandler.h"
#include "ui/controls/SwipeToggleComponent.h"
#include "ui/controls/SwitchToggle.h"
#include "ui/controls/UIToggleItem.h"
#include "ui/controls/UIWrapContentInputControls.h"

namespace hv {
namespace {

// A screen holding the controls of a wrapping list, as a template sets them.
struct WrapScreen : Component {
    static void Describe(Class<WrapScreen>& c) { c.Field("controls", &WrapScreen::controls); }
    UIWrapContentInputControls controls;
};
HV_COMPONENT(WrapScreen);

class SmallControlsTest : public test::WidgetTest {
protected:
    Ref<SwipeToggleComponent> MakeSwitch(const std::string& id, float x) {
        auto o = Make(R"(<Object id=")" + id + R"(" size="120 56" pos=")" + std::to_string(x) + R"( 0">
  <Image/><Button onClick="SwipeToggleComponent.Switching"/>
  <SwipeToggleComponent toggle="." handle="#knob" toggleBgImage="." handleOffset="4" speed="2"
                        onColorBg="#35D46A" offColorBg="#5A4A78"/>
  <Object id="knob" size="48 48"><Image/></Object></Object>)");
        return o->Get<SwipeToggleComponent>();
    }
    static float KnobX(const Ref<SwipeToggleComponent>& s) { return s->handle->Place().position.x; }
    /// Frames until the switch has ended.
    int FramesToFinish(const Ref<SwipeToggleComponent>& s) {
        int n = 0;
        while (s->switching && n < 200) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(SmallControlsTest, ASwitchSlidesToTheOtherStateInAboutFifteenFrames) {
    auto s = MakeSwitch("a", -200);
    EXPECT_FLOAT_EQ(s->onPosX, 120 * 0.5f - 48 * 0.5f - 4);
    EXPECT_FLOAT_EQ(KnobX(s), s->offPosX);
    Tap(s->Owner()); // a real tap on its button
    EXPECT_TRUE(s->switching);
    int frames = FramesToFinish(s) + 1;
    EXPECT_NEAR(frames, 15, 1);
    EXPECT_TRUE(s->isOn);
    EXPECT_FLOAT_EQ(KnobX(s), s->onPosX);
    // The colour is taken before the knob's last step, so it ends a step short of the on colour.
    EXPECT_NEAR(s->toggleBgImage->color.g, Color::Rgb(0x35D46A).g, 0.05f);

    s->isOn = false; // set directly: the next switch starts from here
    s->Switching();
    FramesToFinish(s);
    EXPECT_TRUE(s->isOn);
}

// A switch driven by an answer that comes after the tap: it must end in the state it was last given, whenever
// that came.
TEST_F(SmallControlsTest, SetOnEndsInTheStateGivenWhetherTheSwitchIsAtRestOrUnderWay) {
    auto s = MakeSwitch("a", -200);
    s->SetOn(true); // at rest in the other state: it slides over
    EXPECT_TRUE(s->switching);
    FramesToFinish(s);
    EXPECT_TRUE(s->isOn);
    EXPECT_FLOAT_EQ(KnobX(s), s->onPosX);
    s->SetOn(true);
    EXPECT_FALSE(s->switching) << "already there";

    s->Switching(); // towards off
    Frames(4);
    s->SetOn(false); // confirmed while under way: it goes on
    FramesToFinish(s);
    EXPECT_FALSE(s->isOn);
    EXPECT_FLOAT_EQ(KnobX(s), s->offPosX);

    s->Switching(); // towards on
    Frames(5);
    float x = KnobX(s);
    s->SetOn(false); // refused while under way: it turns back from where it is
    Frames(1);
    EXPECT_LT(KnobX(s), x);
    FramesToFinish(s);
    EXPECT_FALSE(s->isOn);
    EXPECT_FLOAT_EQ(KnobX(s), s->offPosX);
}

TEST_F(SmallControlsTest, TwoSwitchesAnimatingTogetherKeepTheirOwnProgress) {
    auto a = MakeSwitch("a", -200), b = MakeSwitch("b", 200);
    a->Switching();
    Frames(6);
    b->Switching();
    EXPECT_EQ(b->Progress(), 0); // the other switch's progress is not this one's
    int aLeft = FramesToFinish(a);
    EXPECT_TRUE(b->switching); // it started later, so it ends later
    int bLeft = FramesToFinish(b);
    EXPECT_NEAR(aLeft + bLeft, 15, 2);
    EXPECT_TRUE(a->isOn);
    EXPECT_TRUE(b->isOn);
    EXPECT_FLOAT_EQ(KnobX(b), b->onPosX);
}

TEST_F(SmallControlsTest, HoldingAButtonRepeatsItsClickFromTheSixteenthFrameUntilRelease) {
    auto root = Make(R"(<Object size="100 100" pos="0 -200"><Image/>
  <LongPressHandler _ThisButton="."/><Button/></Object>)");
    auto button = root->Get<Button>();
    int clicks = 0;
    button->onClick.Add(Callback<>::Function([&] { ++clicks; }));
    Press(Centre(root));
    Frames(15);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentLook(), Selectable::Look::Pressed); // the button still looks pressed
    Frames(1);
    EXPECT_EQ(clicks, 1);
    Frames(4);
    EXPECT_EQ(clicks, 5);
    Release(Centre(root));
    EXPECT_EQ(clicks, 6); // the release is a tap too
    EXPECT_EQ(root->Get<LongPressHandler>()->mDelayTime, 0);
    Frames(20);
    EXPECT_EQ(clicks, 6);
}

TEST_F(SmallControlsTest, TheRepeatModeCallsBackEveryFrameAndSwitchesItsPartnerOff) {
    auto root = Make(R"(<Object><Object id="partner" size="80 80"><Image/><Button/></Object>
  <Object id="plus"><LongPressHandler partnerBtn="#partner"/></Object></Object>)");
    auto handler = Find<LongPressHandler>(root, "plus");
    auto partner = Find<Button>(root, "partner");
    int calls = 0;
    handler->obj = Value(std::string("bet"));
    handler->callBackObj = LongPressHandler::LongPressHandlerDelegate::Function([&](Ref<Object> o, const Value& v) {
        EXPECT_EQ(o, handler->Owner());
        EXPECT_EQ(*v.Get<std::string>(), "bet");
        ++calls;
    });
    handler->IncrementDecrementEvent();
    EXPECT_TRUE(handler->isPress);
    EXPECT_FALSE(partner->IsInteractable());
    Frames(15);
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 3);
    handler->IncrementDecrementEvent();
    EXPECT_FALSE(handler->isPress);
    EXPECT_TRUE(partner->IsInteractable());
    Frames(20);
    EXPECT_EQ(calls, 3);
}

TEST_F(SmallControlsTest, TheScrollIndicatorGreysOutOnceTheLastItemIsTheEnd) {
    auto root = Make(R"(<Object id="view" size="400 300"><Image/><ScrollView content="#content"/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 900"/>
  <Object id="icon" size="30 30" anchor="bottomright"><Image color="#FFFFFF"/>
    <ScrollIconFeatures UIScrollView="#view" ChildParent="#content" endID="5" _UISprite="."
                        _DefaultColor="#FFD54A"/></Object>
</Object>)");
    auto icon = Find<Image>(root, "icon");
    auto content = root->FindDeep("content");
    auto drag = [&] { Drag(Centre(root), {0, 60}); };
    EXPECT_EQ(icon->color, Color::Rgb(0xFFFFFF)); // no items: kept
    auto item = [&](int id) {
        auto o = W().Create("Item");
        o->SetParent(content);
        o->Add<ScrollIconID>()->SetID(id);
    };
    item(3);
    drag();
    EXPECT_EQ(icon->color, Color::Rgb(0xFFD54A)); // more can come
    item(5);
    drag();
    EXPECT_EQ(icon->color, (Color{0.5f, 0.5f, 0.5f, 1})); // the end
    W().Create("Plain")->SetParent(content);
    icon->SetColor(Color::Rgb(0x123456));
    drag();
    EXPECT_EQ(icon->color, Color::Rgb(0x123456)); // a last item without an id changes nothing
}

TEST_F(SmallControlsTest, TheTintedToggleTheSliderReadOutAndAToggleItemsData) {
    auto root = Make(R"(<Object>
  <Object id="toggle" size="80 80"><Image/><Toggle onValueChanged="SwitchToggle.OnChangeValue; SwitchToggle.OnChangeToggleGo"/>
    <SwitchToggle deactiveImage="#tint" activeGo="#on" deactiveGo="#off" activeColor="#35D46A" errorColor="#E0475B"/>
    <Object id="tint" size="10 10"><Image/></Object><Object id="on"/><Object id="off"/></Object>
  <Object id="slider" size="300 40" pos="0 -200"><Image/><Slider minValue="0" maxValue="4" onValueChanged="SliderHandler.OnValueChanged"/>
    <SliderHandler _slider="." _sliderValue="#value"/></Object>
  <Object id="value" size="300 40" pos="0 -260"><Label/></Object>
  <Object id="italian"><UIToggleItem _ThisData="type=PicsCount string=it int=1 float=0.5"/></Object>
</Object>)");
    auto toggle = root->FindDeep("toggle");
    Tap(toggle);
    EXPECT_EQ(Find<Image>(root, "tint")->color, Color::Rgb(0x35D46A));
    EXPECT_TRUE(root->FindDeep("on")->ActiveSelf());
    EXPECT_FALSE(root->FindDeep("off")->ActiveSelf());
    Tap(toggle);
    EXPECT_EQ(Find<Image>(root, "tint")->color, Color::Rgb(0xE0475B));
    EXPECT_FALSE(root->FindDeep("on")->ActiveSelf());
    EXPECT_TRUE(root->FindDeep("off")->ActiveSelf());

    Find<Slider>(root, "slider")->SetValue(1.256f);
    EXPECT_EQ(Find<Label>(root, "value")->Text(), "speed : 1.26");

    const ToggleData& data = Find<UIToggleItem>(root, "italian")->_ThisData;
    EXPECT_EQ(data.Type, UIToggleItemType::PicsCount);
    EXPECT_EQ(data.StringValue, "it");
    EXPECT_EQ(data.IntValue, 1);
    EXPECT_FLOAT_EQ(data.FloatValue, 0.5f);
}

TEST_F(SmallControlsTest, WrapListControlsComeFromTheTemplateAndSetRowsAndPlace) {
    auto screen = Make(R"(<Object size="300 200"><WrapScreen controls="#rows,ui/ListRow,20,96,#list"/>
  <Object id="list" anchor="fill"><Image/><Clip/><ScrollView content="#rows" inertia="false" elastic="false"/>
    <Object id="rows" anchor="hfill-top" pivot="0.5 1" size="0 2000"><WrapContent itemSize="50"/></Object>
  </Object></Object>)");
    auto& controls = screen->Get<WrapScreen>()->controls;
    EXPECT_EQ(controls.ItemPrefab(), "ui/ListRow");
    EXPECT_EQ(controls.PageSize(), 20);
    EXPECT_EQ(controls.DefaultItemHeight(), 96);
    ASSERT_TRUE(controls.WrapContent());
    controls.Padding(controls.DefaultItemHeight());
    EXPECT_FLOAT_EQ(controls.WrapContent()->itemSize, 96);
    auto scroll = screen->Find("list")->Get<ScrollView>();
    scroll->SetVerticalNormalized(0.2f);
    controls.ResetPosition();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1); // back at the top
    controls.scrollView = nullptr;
    controls.ResetPosition(); // nothing to reset
    EXPECT_THROW(Make(R"(<Object><WrapScreen controls="#x,ui/ListRow,20"/><Object id="x"/></Object>)"), AssetError);
}

} // namespace
} // namespace hv
