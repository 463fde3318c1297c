// One-curve clips on the frame clock: start values at once, the end on the last frame, wrap modes, delays, each
// property, and template errors.
#include "engine/anim/ClipPlayer.h"
#include "engine/Assets.h"
#include "engine/Ui.h"
#include "support/AssetErrors.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// The smallest graphic that has a colour, as a target for the Color property. It draws nothing,
// because the tests read the field and not the picture.
class Swatch : public Graphic {
public:
    static void Describe(Class<Swatch>& c) { c.Extends<Graphic>(); }
    void Draw(DrawContext&) override {}
};
HV_COMPONENT(Swatch);

class ClipPlayerTest : public test::EngineTest {
protected:
    // Parses and instantiates in one call, so a test for bad fields sees the error from either
    // step. The texts are named test.xml, which the expected messages repeat.
    Ref<Object> Make(const std::string& xml) {
        return E().GetAssets().Instantiate(*Assets::ParseText(xml, "test.xml"));
    }
};

TEST_F(ClipPlayerTest, MovesAnObjectFrameByFrameAndFinishesOnce) {
    auto o = Make(R"(<Object name="Mover">
  <ClipPlayer property="PositionX" curve="linear" from="0" to="120" duration="1"/>
</Object>)");
    auto clip = o->Get<ClipPlayer>();
    int finished = 0;
    clip->onFinished.Add(Callback<>::Function([&] { ++finished; }));
    EXPECT_EQ(o->Place().position.x, 0); // the start values show before the first frame
    Frames(1);
    EXPECT_NEAR(o->Place().position.x, 2, 1e-3f); // 1/60 s of 120 units a second
    // 30 frames in all, half of the one-second clip.
    Frames(29);
    EXPECT_NEAR(o->Place().position.x, 60, 1e-3f);
    EXPECT_TRUE(clip->IsPlaying());
    Frames(30);
    EXPECT_NEAR(o->Place().position.x, 120, 1e-4f);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(finished, 1);
    // Runs past the end to show that the callback does not come again and that the last value
    // stays.
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(o->Place().position.x, 120, 1e-4f);
}

TEST_F(ClipPlayerTest, WrapModesAfterOneAndAQuarterLengths) {
    struct Case {
        const char* wrap;
        float x;
        bool playing;
    };
    // No duration is given, so the default of one second applies and 75 frames are 1.25 lengths.
    // Loop is a quarter into its second round: 120 × 0.25 = 30. PingPong is a quarter of the way
    // back: 120 × 0.75 = 90. Once and Hold show the same value, but only Hold still counts as
    // playing.
    const Case cases[] = {{"Once", 120, false}, {"Hold", 120, true}, {"Loop", 30, true}, {"PingPong", 90, true}};
    for (auto& c : cases) {
        auto o =
            Make(std::string(R"(<Object><ClipPlayer property="PositionX" curve="linear" from="0" to="120" wrap=")") +
                 c.wrap + R"("/></Object>)");
        Frames(75);
        EXPECT_NEAR(o->Place().position.x, c.x, 1e-2f) << c.wrap;
        EXPECT_EQ(o->Get<ClipPlayer>()->IsPlaying(), c.playing) << c.wrap;
        DestroyNow(o);
    }
}

TEST_F(ClipPlayerTest, DelayHoldsTheStartAndPlayOnEnableCanWait) {
    auto o = Make(R"(<Object>
  <ClipPlayer property="Rotation" curve="linear" from="0" to="90" duration="0.5" delay="0.5"/>
  <Object id="idle"><ClipPlayer property="Rotation" from="10" to="20" playOnEnable="false"/></Object>
</Object>)");
    // One frame short of the 0.5 s delay, which is 30 frames.
    Frames(29);
    EXPECT_EQ(o->Place().rotation, 0);
    // 45 frames are 0.75 s: the delay and then half of the clip, so 45 of 90 degrees. A frame is
    // worth 3 degrees here, so the tolerance of 0.2 would catch a clip that is one frame early or
    // late.
    Frames(16);
    EXPECT_NEAR(o->Place().rotation, 45, 0.2f);
    auto idle = o->Find("idle");
    // Still 0 and not 10: a player that waits does not write its start value until Play is called,
    // and then does so at once.
    EXPECT_EQ(idle->Place().rotation, 0);
    EXPECT_FALSE(idle->Get<ClipPlayer>()->IsPlaying());
    idle->Get<ClipPlayer>()->Play();
    EXPECT_EQ(idle->Place().rotation, 10);
}

TEST_F(ClipPlayerTest, EachPropertyReachesItsEndValue) {
    auto o = W().Create("Target");
    o->Add<Swatch>();
    auto player = o->Add<ClipPlayer>();
    struct Case {
        AnimProperty property;
        AnimValue from, to;
        std::function<bool(Object&)> check;
    };
    // The order matters, as all cases run on the same object. PositionY expects the x of 30 that
    // Position left behind, and ScaleY the x of 1.5 left by Scale.
    const Case cases[] = {
        {AnimProperty::Position, Vec2{0, 0}, Vec2{30, -40},
         [](Object& x) { return x.Place().position == Vec2{30, -40}; }},
        {AnimProperty::PositionY, 0.f, 7.f, [](Object& x) { return x.Place().position == Vec2{30, 7}; }},
        {AnimProperty::Size, Vec2{1, 1}, Vec2{200, 50}, [](Object& x) { return x.Place().size == Vec2{200, 50}; }},
        {AnimProperty::Scale, 0.5f, 1.5f, [](Object& x) { return x.Place().scale == Vec2{1.5f, 1.5f}; }},
        {AnimProperty::ScaleY, 1.f, 2.f, [](Object& x) { return x.Place().scale == Vec2{1.5f, 2}; }},
        {AnimProperty::Rotation, 0.f, 270.f, [](Object& x) { return x.Place().rotation == 270; }},
        {AnimProperty::Alpha, 1.f, 0.25f, [](Object& x) { return x.Get<CanvasGroup>()->alpha == 0.25f; }},
        {AnimProperty::Color, Color::Rgb(0xFFFFFF), Color::Rgb(0x336699, 0.5f),
         [](Object& x) { return x.Get<Swatch>()->color == Color::Rgb(0x336699, 0.5f); }},
    };
    for (auto& c : cases) {
        player->Play(AnimationClip::OneCurve(c.property, Curve::EaseOut(), c.from, c.to, 0.25f), WrapMode::Once);
        // The clip takes 15 frames, and one more makes sure it is over. The checks compare
        // exactly, so the end value itself has to be written, not one close to it.
        Frames(16);
        EXPECT_TRUE(c.check(*o)) << ToString(c.property);
    }
}

TEST_F(ClipPlayerTest, StopWithRewindPutsTheStartBack) {
    auto o = Make(R"(<Object><ClipPlayer property="Scale" curve="linear" from="0.5" to="1" wrap="Loop"/></Object>)");
    // Half of the default second, so halfway from 0.5 to 1.
    Frames(30);
    EXPECT_NEAR(o->Place().scale.x, 0.75f, 1e-3f);
    o->Get<ClipPlayer>()->Stop(true);
    // The clip loops, so if it were still running these frames would move the scale away from its
    // start again.
    Frames(5);
    EXPECT_EQ(o->Place().scale, (Vec2{0.5f, 0.5f}));
}

TEST_F(ClipPlayerTest, BadFieldsNameTheFileAndLine) {
    struct Case {
        const char* xml;
        const char* needle;
    };
    // The ClipPlayer element stands on the second line of each text. A wrap name that matches no
    // mode is reported as a bad whole number.
    const Case cases[] = {
        {"<Object>\n  <ClipPlayer curve=\"bouncy\"/>\n</Object>", "test.xml:2: unknown curve 'bouncy'"},
        {"<Object>\n  <ClipPlayer wrap=\"Sideways\"/>\n</Object>", "test.xml:2: not a whole number"},
        {"<Object>\n  <ClipPlayer from=\"1 2 3 4 5\"/>\n</Object>", "test.xml:2: a value takes at most four"},
        {"<Object>\n  <ClipPlayer to=\"#12\"/>\n</Object>", "test.xml:2: not a colour"},
    };
    for (auto& c : cases)
        test::ExpectAssetError([&] { Make(c.xml); }, c.needle, c.xml);
}

TEST_F(ClipPlayerTest, AValueOfTheWrongShapeIsLoggedOnceAndAnimatesNothing) {
    allowErrors = true;
    // Plain numbers are valid values in themselves, so the template loads. That they do not fit
    // Color is found only when the clip plays, whereas a controller refuses such a track while
    // parsing.
    auto o = Make(R"(<Object><Swatch/><ClipPlayer property="Color" from="0" to="1"/></Object>)");
    Frames(5);
    // One error after five frames: the mismatch is not reported again on each frame.
    EXPECT_EQ(log::ErrorCount(), 1);
    EXPECT_EQ(o->Get<Swatch>()->color, Color{});
}

} // namespace
} // namespace hv
