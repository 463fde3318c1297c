// Colouring groups: what the tint group writes into its material copies and what is then drawn, the colour
// controller's packing and stacking, and the two button-label colourers.
#include "engine/draw/DrawList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/BetterCanvasGroup.h"
#include "ui/effects/ButtonColorText.h"
#include "ui/effects/ButtonTextColorHandler.h"
#include "ui/effects/UIColorController.h"
#include "ui/effects/UIMaterialGraphic.h"
#include <fmt/format.h>

namespace hv {
namespace {

// Checks colouring at two levels: the values that the groups and controllers compute or write into
// materials, and the colours that end up in the draw list. DrawnAt draws the interface and reads
// the vertices back by position, so it sees whatever lies in that rectangle, and layouts keep the
// objects they sample apart. ExpectColor then compares channel by channel. Several tests change a
// setting and draw before and after the refresh that applies it, so the order of change, refresh
// and draw is part of what they check.
class TintTest : public test::WidgetTest {
protected:
    /// The most opaque colour drawn inside an object's rectangle this frame (its soft rim is fainter).
    Color DrawnAt(const Ref<Object>& o) {
        // Draws first, so that the list read below reflects the current settings and not an
        // earlier frame.
        E().GetUi().Draw(true);
        Vec2 c[4];
        o->CanvasCorners(c);
        // Canvas corners count y upwards and the draw list counts it downwards, so the top edge is
        // subtracted from the height: a top 100 below the canvas top gives y = 100.
        Rect r{c[0].x, kHeight - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
        std::optional<Color> found;
        for (const Vertex& v : E().GetUi().LastDrawList().Vertices()) {
            // Vertices within one unit of the edge are left out, which also keeps out neighbours
            // that merely touch the rectangle.
            if (v.x < r.x + 1 || v.x > r.x + r.w - 1 || v.y < r.y + 1 || v.y > r.y + r.h - 1) continue;
            // Red is in the lowest byte and alpha in the highest: 0x800000FF reads as red 1, green
            // 0, blue 0, alpha 0.502.
            Color col{(v.rgba & 255) / 255.f, ((v.rgba >> 8) & 255) / 255.f, ((v.rgba >> 16) & 255) / 255.f,
                      ((v.rgba >> 24) & 255) / 255.f};
            if (!found || col.a > found->a) found = col;
        }
        // Failing loudly keeps an object that was not drawn from being compared as if it had some
        // default colour.
        if (!found) throw std::runtime_error("nothing drawn there");
        return *found;
    }
    // The default tolerance is over two steps of an 8-bit channel (1/255 is about 0.004), so 0x80,
    // which is 0.502, passes as 0.5.
    static void ExpectColor(Color got, Color want, float tolerance = 0.01f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
        EXPECT_NEAR(got.a, want.a, tolerance);
    }
};

TEST_F(TintTest, TheTintGroupWritesItsCopiesAndTheGroupIsDrawnGreyedTintedAndFaded) {
    auto root = Make(R"(<Object size="300 300"><BetterCanvasGroup tint="#FF808000" saturation="0.25" alpha="0.8"/>
      <Object name="Red" size="100 100" pos="-60 0"><Image color="#FF0000"/></Object>
      <Object name="Own" size="100 100" pos="60 0"><BetterCanvasGroup ignoreParentGroups="true"/>
        <Image color="#00FF00"/><Object name="Below" size="20 20"><Image color="#0000FF"/></Object></Object></Object>)");
    auto group = root->Get<BetterCanvasGroup>();
    // The separate alpha setting wins over the alpha in the tint, which is 00 in the markup.
    EXPECT_FLOAT_EQ(group->tint.a, 0.8f);
    ASSERT_EQ(group->imageMatsInChildren().size(), 2u); // Red and Below; Own answers to its own group
    for (auto& m : group->imageMatsInChildren()) {
        // The material holds the amount of greying, the reverse of saturation: 1 - 0.25 = 0.75.
        EXPECT_FLOAT_EQ(*m->GetFloat("_EffectAmount"), 0.75f);
        ExpectColor(*m->GetColor("_Color"), {1, 0.5f, 0.5f, 0.8f}, 0.005f);
    }
    // Red greyed by three quarters (luminance 0.299), then tinted and faded.
    float r = 1 + (0.299f - 1) * 0.75f, gb = 0.299f * 0.75f;
    // In numbers: red 0.474, green and blue 0.224 halved by the tint to 0.112, alpha 0.8.
    ExpectColor(DrawnAt(root->Find("Red")), {r, gb * 0.5f, gb * 0.5f, 0.8f});

    // A change of alpha from code waits for the next colouring; switching the group off and on is one.
    group->alpha = 0.2f;
    EXPECT_NEAR(DrawnAt(root->Find("Red")).a, 0.8f, 0.01f);
    group->SetEnabled(false);
    group->SetEnabled(true);
    EXPECT_NEAR(DrawnAt(root->Find("Red")).a, 0.2f, 0.01f);
}

// Over comes later in the tree and covers Under exactly, so the tap would meet Inner first if its
// group blocked rays. Both counts matter: Inner must not hear the tap, and Under must hear it
// once.
TEST_F(TintTest, AGroupThatBlocksNoRaysLetsTapsThroughToWhatLiesBelow) {
    auto root = Make(R"(<Object anchor="fill">
      <Object name="Under" size="200 200"><Image/><Button/></Object>
      <Object name="Over" size="200 200"><BetterCanvasGroup blocksRaycasts="false"/>
        <Object name="Inner" anchor="fill"><Image/><Button/></Object></Object></Object>)");
    int under = 0, inner = 0;
    root->Find("Under")->Get<Button>()->onClick.Add(Callback<>::Function([&] { ++under; }));
    root->FindDeep("Inner")->Get<Button>()->onClick.Add(Callback<>::Function([&] { ++inner; }));
    Tap(root->Find("Over"));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(under, 1);
}

TEST_F(TintTest, TheControllerPacksItsSettingsIntoEveryVertex) {
    struct Case {
        const char* tint;
        float alpha, saturation;
        // The expected pair. Each float holds three 7-bit fields, as a * 16384 + b * 128 + c: the
        // tint's red, green and blue in u, then tint alpha, alpha and saturation in v. The largest
        // value, 2097151, is still exact in a float.
        float u, v;
    };
    // First case: tint alpha 0x80 gives 0.502 * 127 = 63.7, cut to 63, and alpha 0.8 gives 101.6,
    // cut to 101. Saturation 0.99 is expected as a full 127, not 125. In the second case a tint
    // alpha of 1/255 packs to 0, and the colour is then expected as white instead of red.
    for (Case c : {Case{"#FF000080", 0.8f, 0.99f, 127 * 16384.f, 63 * 16384.f + 101 * 128 + 127},
                   Case{"#FF000001", 1, 1, 127 * 16384.f + 127 * 128 + 127, 127 * 128.f + 127}}) {
        auto o = Make(fmt::format(R"(<Object size="100 100"><UIColorController tint="{}" alpha="{}" saturation="{}"/>
          <Object name="Art" anchor="fill"><Image/><UIColorControllerMaterialChild/></Object></Object>)",
                                  c.tint, c.alpha, c.saturation));
        std::vector<Vec2> uv(4);
        o->Get<UIColorController>()->ModifyMesh(uv);
        for (Vec2 p : uv) {
            EXPECT_FLOAT_EQ(p.x, c.u) << c.tint;
            EXPECT_FLOAT_EQ(p.y, c.v) << c.tint;
        }
        // The same pair must also reach the child's graphic by way of a draw, together with the
        // one material the controllers share.
        auto slot = UIMaterialGraphic::On(*o->Find("Art"));
        E().GetUi().Draw(true);
        EXPECT_EQ(slot->CurrentMaterial(), UIColorController::SharedMaterial());
        EXPECT_EQ(slot->Packed(), (Vec2{c.u, c.v}));
        // Removed at once, because the sample below is taken at the same place and keeps the most
        // opaque colour: a leftover could hide the half-opaque one.
        DestroyNow(o);
    }
    // The image is blue so that a tint which replaces the colour can be told from one that
    // multiplies it, which would give black.
    Color drawn = DrawnAt(Make(R"(<Object size="100 100"><UIColorController tint="#FF0000" alpha="0.5"/>
          <Object name="Art" anchor="fill"><Image color="#0000FF"/><UIColorControllerMaterialChild/></Object></Object>)"));
    ExpectColor(drawn, {1, 0, 0, 0.5f}); // full red tint, half opacity
}

TEST_F(TintTest, ControllersStackWithTheNearestOneAbove) {
    auto root = Make(R"(<Object size="300 300"><UIColorController tint="#FF0000" saturation="0.5" alpha="0.5"/>
      <Object name="Child"><UIColorController tint="#0000FF00" saturation="0.5" alpha="0.8"/>
        <Object name="Free"><UIColorController tint="#00FF004D" ignoreParentGroups="true"/></Object></Object>
      <Object name="Clear"><UIColorController tint="#00000000"/>
        <Object name="Clear2"><UIColorController tint="#FFFFFF00"/></Object></Object></Object>)");
    // The child's own tint is clear, so the parent's red shows through whole. Saturation and alpha
    // multiply: 0.5 * 0.5 = 0.25 and 0.5 * 0.8 = 0.4.
    auto child = root->Find("Child")->Get<UIColorController>()->FinalData();
    ExpectColor(child.tint, {1, 0, 0, 1});
    EXPECT_FLOAT_EQ(child.saturation, 0.25f);
    EXPECT_FLOAT_EQ(child.alpha, 0.4f);
    // Ignoring its parents, it keeps its own values: 0x4D / 255 is about 0.3, and alpha stays 1 in
    // spite of the 0.4 above it.
    auto free = root->FindDeep("Free")->Get<UIColorController>()->FinalData();
    ExpectColor(free.tint, {0, 1, 0, 0.3f});
    EXPECT_FLOAT_EQ(free.alpha, 1);
    // Two clear tints meet halfway (the outer red one is clear of neither, so look below a clear parent).
    UIColorController::Data a{{0, 0, 0, 0}, 1, 1, true}, b{{1, 1, 1, 0}, 1, 1, false};
    // The result is left in a: black and white average to 0.5 with alpha still 0, and its
    // blocksRaycasts stays true although b's is false.
    a.Stack(b);
    ExpectColor(a.tint, {0.5f, 0.5f, 0.5f, 0});
    EXPECT_TRUE(a.blocksRaycasts);
}

TEST_F(TintTest, MeshesShowNewSettingsOnlyWhenRebuiltAndAChildWithoutControllerIsLeftAlone) {
    auto root = Make(R"(<Object size="300 300">
      <Object name="Group" anchor="fill"><UIColorController tint="#FF0000"/>
        <Object name="Art" anchor="fill"><Image/><UIColorControllerMaterialChild/></Object></Object>
      <Object name="Alone" size="50 50" pos="400 0"><Image/><UIColorControllerMaterialChild/></Object></Object>)");
    auto art = UIMaterialGraphic::On(*root->FindDeep("Art"));
    E().GetUi().Draw(true);
    auto before = art->Packed();
    auto controller = root->Find("Group")->Get<UIColorController>();
    // Setting the field alone reaches no mesh, so the next draw still carries the old pair. After
    // UpdateMeshes and another draw, u goes from 127 * 16384 for red to 127 * 128 for green.
    controller->tint = {0, 1, 0, 1};
    E().GetUi().Draw(true);
    EXPECT_EQ(art->Packed(), before);
    controller->UpdateMeshes();
    E().GetUi().Draw(true);
    EXPECT_NE(art->Packed(), before);

    // No controller stands above this one, so it keeps the default material and has no packed
    // pair. At 400 to the right it is clear of the 300 wide group, which would otherwise be
    // sampled with it.
    auto alone = UIMaterialGraphic::On(*root->Find("Alone"));
    E().GetUi().Draw(true);
    EXPECT_EQ(alone->CurrentMaterial(), UIMaterial::DefaultMaterial());
    EXPECT_FALSE(alone->Packed());
    ExpectColor(DrawnAt(root->Find("Alone")), {1, 1, 1, 1});
}

TEST_F(TintTest, ButtonLabelsFollowThePressAndTheInteractableFlag) {
    auto root = Make(R"(<Object anchor="fill">
      <Object name="Press" size="200 80" pos="-200 0"><Image/><Button/>
        <ButtonTextColorHandler _TextForColorChange="#text" _NormalColor="#000000" _PressedColor="#FFFFFF" _PressedBG="#bg"/>
        <Object id="bg" anchor="fill" active="false"><Image/></Object>
        <Object id="text" anchor="fill"><Label text="GO"/></Object></Object>
      <Object name="State" size="200 80" pos="200 0"><Image/><Button/><ButtonColorText _DisabledColor="#808080"/>
        <Object anchor="fill"><Label text="BUY"/></Object></Object></Object>)");
    auto press = root->Find("Press");
    auto label = press->FindDeep("text")->Get<Label>();
    Press(Centre(press));
    // The label and background are read a frame after each press or release.
    Frames(1);
    ExpectColor(label->color, {1, 1, 1, 1});
    EXPECT_TRUE(press->FindDeep("bg")->ActiveSelf());
    Release(Centre(press));
    Frames(1);
    ExpectColor(label->color, {0, 0, 0, 1});
    EXPECT_FALSE(press->FindDeep("bg")->ActiveSelf());
    // From here a press must change nothing: the label stays at its normal black and the pressed
    // background stays hidden.
    press->Get<Button>()->SetInteractable(false);
    Press(Centre(press));
    Frames(1);
    ExpectColor(label->color, {0, 0, 0, 1});
    EXPECT_FALSE(press->FindDeep("bg")->ActiveSelf());
    // Ends the press so that the pointer is not still held down during the second half.
    Release(Centre(press));

    auto state = root->Find("State");
    auto buy = state->GetInChildren<Label>();
    Frames(1);
    ExpectColor(buy->color, {1, 1, 1, 1});
    // No pointer is involved here: the label follows the button's interactable flag, read a frame
    // later.
    state->Get<Button>()->SetInteractable(false);
    Frames(1);
    ExpectColor(buy->color, Color::Rgb(0x808080));
}

} // namespace
} // namespace hv
