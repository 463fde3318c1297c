// Pictures and text as drawn: art by name (an unknown name is an error with its line), shapes, fills, casing.
#include "engine/widgets/Image.h"
#include "WidgetFixture.h"
#include "engine/draw/DrawFakes.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Label.h"
#include "support/AssetErrors.h"
#include <chrono>
#include <cmath>
#include <thread>

namespace hv {
namespace {

class ImageTest : public test::WidgetTest {
protected:
    size_t TexturedBatches() {
        E().GetUi().Draw(true);
        size_t n = 0;
        for (auto& b : E().GetUi().LastDrawList().Batches())
            if (b.texture != 0 && b.indexCount > 0) ++n;
        return n;
    }
    /// The vertices of a frame drawn now.
    std::vector<Vertex> DrawnVertices() {
        E().GetUi().Draw(true);
        return E().GetUi().LastDrawList().Vertices();
    }
    /// Two frames' vertices alike: where, what colour and what part of the picture.
    static testing::AssertionResult SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
        if (a.size() != b.size()) return testing::AssertionFailure() << a.size() << " vertices, not " << b.size();
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].x - b[i].x) > 1e-3f || std::abs(a[i].y - b[i].y) > 1e-3f || a[i].rgba != b[i].rgba ||
                a[i].u != b[i].u || a[i].v != b[i].v)
                return testing::AssertionFailure() << "vertex " << i << " differs";
        return testing::AssertionSuccess();
    }
};

TEST_F(ImageTest, ArtIsFoundByNameAndAnUnknownNameIsAnError) {
    auto o = Make(R"(<Object size="200 100"><Image sprite="panel" type="Sliced"/></Object>)");
    EXPECT_EQ(TexturedBatches(), 1u);
    EXPECT_TRUE(o->Get<Image>()->NativeSize());
    const char* xml = "<Object>\n  <Image sprite=\"no_such_art\"/>\n</Object>";
    test::ExpectAssetError([&] { Make(xml); }, "test.xml:2: unknown picture 'no_such_art'", xml);
}

TEST_F(ImageTest, ShapesFillsAndTheDisabledGrey) {
    auto o =
        Make(R"(<Object size="200 100"><Image color="#3BE36A" gradient="#1FB04C" radius="20" border="2"/></Object>)");
    auto image = o->Get<Image>();
    E().GetUi().Draw(true);
    size_t full = E().GetUi().LastDrawList().Vertices().size();
    EXPECT_GT(full, 20u);
    auto topLeftColour = E().GetUi().LastDrawList().Vertices().back().rgba;
    image->SetDesaturate(true);
    E().GetUi().Draw(true);
    uint32_t grey = E().GetUi().LastDrawList().Vertices().back().rgba;
    EXPECT_NE(grey, topLeftColour);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF); // red equals green: no colour left

    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->radius = 0;
    image->border = 0;
    image->gradient.reset();
    image->SetFillAmount(0.25f);
    E().GetUi().Draw(true);
    float right = 0;
    for (auto& v : E().GetUi().LastDrawList().Vertices())
        right = std::max(right, v.x);
    float left = o->CanvasCenter().x - 100;
    EXPECT_NEAR(right, left + 50, 1.5f); // a quarter of 200 units, plus the soft edge
    image->SetFillAmount(0);
    E().GetUi().Draw(true);
    EXPECT_TRUE(E().GetUi().LastDrawList().Vertices().empty());
}

TEST_F(ImageTest, LabelCasingAndPreferredSize) {
    auto o = Make(R"(<Object size="300 60"><Label text="the grand prize" casing="TitleCase" size="20"/></Object>)");
    auto label = o->Get<Label>();
    EXPECT_EQ(label->Shown(), "The Grand Prize");
    EXPECT_EQ(label->Text(), "the grand prize");
    label->casing = Casing::Upper;
    EXPECT_EQ(label->Shown(), "THE GRAND PRIZE");
    Vec2 one = label->PreferredSize();
    Vec2 wrapped = label->PreferredSize(80);
    EXPECT_LE(wrapped.x, 80);
    EXPECT_GT(wrapped.y, one.y);
    EXPECT_EQ(TexturedBatches(), 1u); // the glyphs, from one atlas page
}

TEST_F(ImageTest, AShapeDrawnAgainIsTheShapeItIsNow) {
    const char* xml = R"(<Object size="200 100"><Image color="#3BE36A" gradient="#1FB04C" radius="20" border="2"
        shadow="6"/></Object>)";
    // Each change to the shape drawn twice, against a new shape made with the change from the start.
    struct Case {
        const char* what;
        void (*change)(Object&, Image&);
    };
    const Case cases[] = {
        {"moved", [](Object& o, Image&) { o.SetPosition({40, -25}); }},
        {"resized", [](Object& o, Image&) { o.SetSize({260, 90}); }},
        {"recoloured", [](Object&, Image& i) { i.SetColor(Color::Rgb(0x2266FF)); }},
        {"faded", [](Object&, Image& i) { i.color.a = 0.5f; }},
        {"rounder", [](Object&, Image& i) { i.radius = 40; }},
        {"greyed", [](Object&, Image& i) { i.SetDesaturate(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shape = Make(xml);
        DrawnVertices();
        c.change(*shape, *shape->Get<Image>());
        E().GetWorld().MarkDirty();
        Frames(1);
        auto drawnAgain = DrawnVertices();
        DestroyNow(shape);
        auto fresh = Make(xml);
        c.change(*fresh, *fresh->Get<Image>());
        Frames(1);
        EXPECT_TRUE(SameVertices(drawnAgain, DrawnVertices()));
        DestroyNow(fresh);
    }
}

TEST_F(ImageTest, APanelDrawsOnlyTheLayersThatShowUnlessItsColoursChangeAfter) {
    // Inside a panel with a shadow and a border, only an opaque fill shows.
    auto panel = Make(R"(<Object size="200 100"><Image color="#3BE36A" gradient="#1FB04C" radius="20" border="2"
        shadow="6" borderColor="#FFD54A"/></Object>)");
    Image& image = *panel->Get<Image>();
    Frames(1);
    auto layersInside = [&](bool recoloured) {
        DrawList list;
        DrawContext ctx{list, 1, 750, 1, recoloured};
        image.Draw(ctx);
        // Off the centre, where a fan's triangles meet.
        return test::LayersAt(list, geometry::FrameOf(*panel, ctx).rect.Center() + Vec2{13.3f, 7.1f});
    };
    EXPECT_EQ(layersInside(false), 1);
    EXPECT_EQ(layersInside(true), 3); // a material may yet make the fill show what is under it
    image.color.a = 0.5f;
    EXPECT_EQ(layersInside(false), 2); // a translucent fill: the border still hides the shadow
    image.borderColor.a = 0.5f;
    EXPECT_EQ(layersInside(false), 3);
}

TEST_F(ImageTest, WhatAGraphicKeptOfItsTextOrPictureIsNeverDrawnStale) {
    // A label drawn, changed in one way, drawn once more, against a new label made with the change.
    const char* xml = R"(<Object size="300 60"><Label text="grand prize" size="20"/></Object>)";
    struct Case {
        const char* what;
        void (*change)(Object&, Label&);
    };
    const Case cases[] = {
        {"unchanged", [](Object&, Label&) {}},
        {"new text", [](Object&, Label& l) { l.SetText("jackpot"); }},
        {"text set in place", [](Object&, Label& l) { l.text.text = "grand prizes"; }},
        {"face", [](Object&, Label& l) { l.font = Font::Display; }},
        {"size", [](Object&, Label& l) { l.size = 30; }},
        {"casing", [](Object&, Label& l) { l.casing = Casing::Upper; }},
        {"colour", [](Object&, Label& l) { l.color = Color::Rgb(0xF5C542); }},
        {"box", [](Object& o, Label&) { o.SetSize({70, 60}); }}, // two lines
        {"text cache cleared", [](Object&, Label&) { DrawServices::Current()->Text().ClearCache(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = Make(xml);
        DrawnVertices();
        c.change(*label, *label->Get<Label>());
        E().GetWorld().MarkDirty();
        Frames(1);
        auto drawnAgain = DrawnVertices();
        DestroyNow(label);
        // Changed before its first frame: nothing kept yet.
        auto fresh = E().GetAssets().Instantiate(*Assets::ParseText(xml, "test.xml"), canvas);
        c.change(*fresh, *fresh->Get<Label>());
        Frames(1);
        EXPECT_TRUE(SameVertices(drawnAgain, DrawnVertices()));
        DestroyNow(fresh);
    }

    // A picture replaced under the same name, or another named in place, shows the very next frame.
    auto picture = Make(R"(<Object size="200 100"><Image sprite="panel"/></Object>)");
    auto image = picture->Get<Image>();
    auto texture = [&] {
        E().GetUi().Draw(true);
        const auto& batches = E().GetUi().LastDrawList().Batches();
        return batches.empty() ? TextureId{0} : batches.front().texture;
    };
    const TextureId atlas = texture();
    ASSERT_NE(atlas, 0u);
    draw->Sprites().SetPixels("panel", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 90));
    const TextureId replaced = texture();
    EXPECT_NE(replaced, atlas);
    EXPECT_EQ(replaced, draw->Sprites().Find("panel")->texture);
    image->sprite.name = "coin";
    E().GetWorld().MarkDirty();
    EXPECT_EQ(texture(), atlas);
    EXPECT_EQ(E().GetUi().LastDrawList().Vertices().front().u, draw->Sprites().Find("coin")->uv.x);
}

/// Vector art of one colour, 8x8 units, rasterised at the size asked for on any thread.
class VectorPictures final : public IImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const uint8_t>, Vec2i size) override {
        size = size.x > 0 ? size : Vec2i{8, 8};
        return DecodedImage{size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 200)};
    }
    bool IsVector(std::span<const uint8_t>) const override { return true; }
    std::optional<Vec2i> VectorSize(std::span<const uint8_t>) const override { return Vec2i{8, 8}; }
    bool DecodesOnAnyThread() const override { return true; }
};

TEST_F(ImageTest, BackgroundArtShowsWhenMadeAndAScreenshotWaitsForIt) {
    draw.reset();
    VectorPictures vectors;
    draw = std::make_unique<DrawServices>(gpu, fonts, vectors, E().GetAssets().PathOf("art"));
    auto textured = [&] { // quads of pictures drawn
        size_t n = 0;
        for (auto& b : E().GetUi().LastDrawList().Batches())
            if (b.texture != 0) n += b.indexCount / 6;
        return n;
    };
    Make(R"(<Object size="200 100"><Image sprite="panel"/></Object>)");
    EXPECT_EQ(textured(), 0u) << "the first frame does not wait for the picture";
    // Nothing else changes on the screen: the picture's arrival alone draws it.
    bool drew = false;
    for (int i = 0; i < 400 && !drew; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        drew = E().GetUi().Draw() && textured() == 1;
    }
    EXPECT_TRUE(drew);
    Make(R"(<Object size="200 100"><Image sprite="button_green"/></Object>)");
    draw->Sprites().Remove("panel"); // to be made again
    Make(R"(<Object size="200 100"><Image sprite="background"/></Object>)");
    E().GetUi().Draw(true);
    EXPECT_EQ(textured(), 3u) << "a forced draw shows every picture";
    draw.reset(); // its worker uses `vectors` until it ends
}

TEST_F(ImageTest, APopUpOverARowOfTilesDrawsInAFewCalls) {
    // A row of alike tiles in a clipped list (panel, picture, bar, name), then a pop-up over it: its shade, frame,
    // title and button. Small plain pieces join the pictures' or the glyphs' page, and the tiles, wholly inside the
    // list's clip, are drawn unclipped.
    std::string tiles;
    for (int i = 0; i < 4; ++i)
        tiles += R"(<Object size="260 260"><Image color="#203050" radius="16"/>
      <Object anchor="fill" size="-20 -60" pos="0 20"><Image sprite="coin"/></Object>
      <Object anchor="hfill-bottom" pivot="0.5 0" size="0 50"><Image color="#102030"/>
        <Label text="Tile )" +
                 std::to_string(i) + R"(" size="20"/></Object>
    </Object>)";
    Make(R"(<Object anchor="fill"><Image color="#101018"/>
  <Object size="1200 300"><Image color="#181828"/><Clip/>
    <Object anchor="fill"><HorizontalLayout spacing="20" padding="12 12 12 12"/>)" +
         tiles + R"(</Object>
  </Object>
  <Object anchor="fill"><Image color="#00000099"/></Object>
  <Object size="600 400"><Image sprite="popup_frame" type="Sliced"/>
    <Object anchor="hfill-top" pivot="0.5 1" size="0 60"><Label text="Pick a table" size="32"/></Object>
    <Object size="240 80" pos="0 -100"><Image sprite="button_green" type="Sliced"/><Label text="Play" size="28"/></Object>
  </Object>
</Object>)");
    Ui& ui = E().GetUi();
    ui.Draw(true);
    const size_t calls = ui.LastDrawList().Batches().size();
    // The background, the list and the tiles' panels (plain, each too large to draw through a page); the pictures
    // and the bars; the names; the shade; the pop-up's frame and button; its text.
    EXPECT_LE(calls, 6u);
    ui.SetPlainTexels(nullptr);
    ui.Draw(true);
    EXPECT_GT(ui.LastDrawList().Batches().size(), calls)
        << "plain geometry keeps calls of its own when no texture has white";
}

} // namespace
} // namespace hv
