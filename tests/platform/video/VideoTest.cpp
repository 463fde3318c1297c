// A real window and renderer with no display (SDL_VIDEODRIVER=offscreen), drawn to and read back.
#include "platform/video/Video.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/MeshBuilder.h"
#include "engine/draw/SpriteStore.h"
#include "engine/draw/TextRenderer.h"
#include "platform/video/SavePng.h"
#include "platform/video/SdlFontRasterizer.h"
#include "platform/video/SdlImageDecoder.h"
#include "support/ScopedVariable.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace hv {
namespace {

constexpr Vec2i kSize{320, 200};
// Texture coordinates for a whole texture; quads with texture 0, which are plain colour, pass it
// too.
const Rect kAll{0, 0, 1, 1};

// Channels are ints so that differences can go below zero without wrapping.
struct Pixel {
    int r, g, b, a;
};

// Rows are packed top first with four bytes a pixel: (30, 30) in a frame 320 wide starts at (30 *
// 320 + 30) * 4 = 38520. There is no range check, so x and y must lie inside the frame.
Pixel At(const std::vector<uint8_t>& px, int w, int x, int y) {
    const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Compares channel by channel and ignores alpha. For 0x808080 with a tolerance of 4, each channel
// may be 124 to 132.
bool Near(Pixel p, uint32_t rgb, int tolerance = 3) {
    auto ok = [&](int v, uint32_t want) { return std::abs(v - static_cast<int>(want)) <= tolerance; };
    return ok(p.r, rgb >> 16 & 255) && ok(p.g, rgb >> 8 & 255) && ok(p.b, rgb & 255);
}

// Each test gets a fresh window and renderer. Frame draws one list, reads the picture back, and
// leaves the number of draw calls in calls.
class VideoTest : public testing::Test {
protected:
    void SetUp() override {
        video = CreateVideo("test", kSize);
        ASSERT_TRUE(video.window && video.renderer) << video.error;
    }
    std::vector<uint8_t> Frame(const DrawList& list, uint32_t clear, int& w, int& h) {
        // Overwritten by every frame; a test comparing two frames must save the first count.
        calls = video.renderer->Render(list, Color::Rgb(clear));
        return video.renderer->ReadPixels(w, h);
    }
    Video video;
    int calls = 0;
};

TEST_F(VideoTest, DrawsQuadsTexturesAndClipsWhereTheyBelong) {
    IRenderer& gpu = *video.renderer;
    EXPECT_EQ(video.window->PixelSize(), kSize);
    // A 2 x 1 texture: blue on the left, yellow on the right, drawn without filtering blur at its centre columns.
    const uint8_t texels[] = {0, 0, 255, 255, 255, 255, 0, 255};
    // Id 0 stands for no texture in AddQuad, so a created texture must get another.
    TextureId tex = gpu.CreateTexture(2, 1, texels);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(gpu.TextureSize(tex), (Vec2i{2, 1}));
    DrawList list;
    list.AddQuad(0, {10, 10, 50, 50}, kAll, Color::Rgb(0xFF0000));
    // Each texel covers 50 columns, with centres at x 125 and 175. The samples at 105 and 195 lie
    // outside those centres, where the two colours do not mix.
    list.AddQuad(tex, {100, 10, 100, 50}, kAll, {});
    // The clip covers x 0 to 40 and y 100 to 200, so of the green quad, x 20 to 80, only 20 to 40
    // is left. It must be popped before the white quad at x 200, which it would hide.
    list.PushClip({0, 100, 40, 100});
    list.AddQuad(0, {20, 120, 60, 40}, kAll, Color::Rgb(0x00FF00)); // only x < 40 shows
    list.PopClip();
    list.AddQuad(0, {200, 120, 40, 40}, kAll, Color{1, 1, 1, 0.5f});
    int w = 0, h = 0;
    std::vector<uint8_t> px = Frame(list, 0x000000, w, h);
    ASSERT_EQ(w, kSize.x);
    ASSERT_EQ(h, kSize.y);
    EXPECT_EQ(calls, static_cast<int>(list.Batches().size()));
    EXPECT_TRUE(Near(At(px, w, 30, 30), 0xFF0000));
    EXPECT_TRUE(Near(At(px, w, 5, 5), 0x000000));
    EXPECT_TRUE(Near(At(px, w, 105, 30), 0x0000FF));
    EXPECT_TRUE(Near(At(px, w, 195, 30), 0xFFFF00));
    EXPECT_TRUE(Near(At(px, w, 30, 140), 0x00FF00));
    EXPECT_TRUE(Near(At(px, w, 60, 140), 0x000000)) << "outside the clip";
    EXPECT_TRUE(Near(At(px, w, 220, 140), 0x808080, 4)) << "half white over black";
    gpu.DestroyTexture(tex);
    EXPECT_EQ(gpu.TextureSize(tex), (Vec2i{}));
}

TEST_F(VideoTest, ATextureCoordinateJustOverOneStillDraws) {
    const uint8_t white[] = {255, 255, 255, 255};
    TextureId tex = video.renderer->CreateTexture(1, 1, white);
    DrawList list;
    // Rounding can push a coordinate slightly past 1; the renderer must still draw the quad
    // instead of dropping it.
    list.AddQuad(tex, {10, 10, 40, 40}, {0, 0, 1.0001f, 1}, Color::Rgb(0x00FF00));
    int w = 0, h = 0;
    std::vector<uint8_t> px = Frame(list, 0x000000, w, h);
    EXPECT_TRUE(Near(At(px, w, 30, 30), 0x00FF00));
}

TEST_F(VideoTest, TextAndEmojiLandInTheirBox) {
    std::string error;
    auto fonts = SdlFontRasterizer::Open(error);
    ASSERT_TRUE(fonts) << error;
    GlyphAtlas atlas(*video.renderer, *fonts);
    TextRenderer text(*fonts, atlas);
    TextStyle style;
    style.size = 40;
    style.font = Font::Display;
    DrawList list;
    // The bracketed code sets the colour and is not drawn itself, so just two letters appear, in
    // gold.
    text.Draw(list, "[FFD700]HI", style, {20, 20, 200, 60}, 1);
    text.Draw(list, "\xF0\x9F\x98\x80", style, {20, 110, 80, 80}, 1);
    int w = 0, h = 0;
    std::vector<uint8_t> px = Frame(list, 0x200040, w, h);
    ASSERT_EQ(w, kSize.x);
    int gold = 0, outside = 0, coloured = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Pixel p = At(px, w, x, y);
            bool inText = x >= 20 && x < 220 && y >= 20 && y < 80;
            bool inEmoji = x >= 20 && x < 100 && y >= 110 && y < 190;
            // Gold anywhere but in the text box counts as a stray, the emoji's box included. A
            // gold pixel outside both boxes is counted here and again below, which does not matter
            // as the total must be 0.
            if (Near(p, 0xFFD700, 8)) (inText ? gold : outside)++;
            if (inEmoji && !Near(p, 0x200040, 8)) ++coloured;
            // The tolerance is tighter than above, 2 against 8, so even a faint edge spilling out
            // of a box is caught.
            if (!inText && !inEmoji && !Near(p, 0x200040, 2)) ++outside;
        }
    }
    EXPECT_GT(gold, 300) << "two heavy capitals at 40 px";
    EXPECT_GT(coloured, 600) << "an emoji about 44 px tall";
    EXPECT_EQ(outside, 0);
    const char* dir = std::getenv("TEST_SHOTS");
    if (dir) SavePng(std::string(dir) + "/text.png", px, w, h);
}

TEST_F(VideoTest, PanelsRenderInOneCallPerBatch) {
    DrawList list;
    MeshBuilder::Shadow(list, {40, 40, 200, 100}, 16, 24, {0, 8}, Color{0, 0, 0, 0.5f});
    MeshBuilder::RoundedRect(list, {40, 40, 200, 100}, 16, Color::Rgb(0x5B2A9E));
    int w = 0, h = 0;
    std::vector<uint8_t> px = Frame(list, 0xFFFFFF, w, h);
    EXPECT_EQ(calls, 1) << "untextured shapes share a batch";
    EXPECT_TRUE(Near(At(px, w, 140, 90), 0x5B2A9E));
    // The corner's arc is centred at (56, 56) with radius 16, and (41, 41) is about 21 away, so
    // only shadow over white may show. The panel's red is 0x5B, 91, so a red above 120 rules the
    // panel out.
    EXPECT_TRUE(Near(At(px, w, 41, 41), 0xFFFFFF, 60) || At(px, w, 41, 41).r > 120) << "the rounded corner is cut";
    // The panel ends at y 140. A half-black shadow can bring white down to about 128, so a red of
    // 100 or less would mean something other than shadow is there.
    Pixel below = At(px, w, 140, 150);
    EXPECT_LT(below.r, 250) << "the shadow darkens under the panel";
    EXPECT_GT(below.r, 100);
}

TEST_F(VideoTest, MergedBatchesDrawTheSamePicture) {
    // Two textures drawn in turn, some quads overlapping ones of the other texture and some apart, half transparent
    // so that any change of order over a shared pixel would show.
    const uint8_t red[] = {255, 0, 0, 160}, blue[] = {0, 0, 255, 160};
    TextureId a = video.renderer->CreateTexture(1, 1, red), b = video.renderer->CreateTexture(1, 1, blue);
    DrawList list;
    // In odd rounds the blue quad overlaps the red one before it and the red one after it: for i =
    // 1 the reds span x 45 to 75 and 80 to 110, the blue 65.5 to 95.5. Merging must keep that
    // order. In even rounds the blue lies apart at y 90 and is free to move.
    for (int i = 0; i < 8; ++i) {
        const float x = 10.f + 35.f * static_cast<float>(i);
        list.AddQuad(a, {x, 20, 30, 30}, kAll, {});
        list.AddQuad(b, {x + (i % 2 ? 20.5f : 0.f), i % 2 ? 40.f : 90.f, 30, 30}, kAll, {});
        list.AddQuad(0, {x, 140, 20, 20}, kAll, Color{0, 1, 0, 0.5f});
    }
    int w = 0, h = 0;
    const std::vector<uint8_t> before = Frame(list, 0x101010, w, h);
    const int callsBefore = calls;
    list.MergeBatches();
    const std::vector<uint8_t> after = Frame(list, 0x101010, w, h);
    // There are 24 quads whose texture changes every time. At a call for each, the merged list has
    // to need fewer than 16.
    EXPECT_LT(calls, callsBefore - 8);
    // Exact, with no tolerance: merging may change the number of calls but not a single byte.
    EXPECT_TRUE(before == after);
    video.renderer->DestroyTexture(a);
    video.renderer->DestroyTexture(b);
}

TEST_F(VideoTest, TheKitDrawsSlicedAndSharpAtTwiceTheScale) {
    const char* assets = std::getenv("HALVERN_ASSETS");
    SdlImageDecoder decoder;
    SpriteStore art(*video.renderer, decoder, std::string(assets ? assets : "assets") + "/art");
    std::string error;
    auto fonts = SdlFontRasterizer::Open(error);
    ASSERT_TRUE(fonts) << error;
    GlyphAtlas atlas(*video.renderer, *fonts);
    TextRenderer text(*fonts, atlas);
    video.window->SetSize({640, 400});
    std::vector<InputEvent> events;
    video.window->PollEvents(events); // the renderer follows the new size as the resize event goes by
    const float ppu = 2;              // a 320 x 200 layout on a window twice as large
    auto panel = art.Find("panel", ppu), button = art.Find("button_green", ppu), coin = art.Find("coin", ppu);
    // The last argument asks for a grey copy. It shares its name with the coloured sprite, so the
    // two must be kept apart.
    auto grey = art.Find("button_green", ppu, true);
    ASSERT_TRUE(panel && button && coin && grey);
    // 320 x 160 pixels at 2 pixels a unit is a button of 160 x 80 units.
    EXPECT_EQ(button->pixels, (Vec2i{320, 160})) << "rasterised for the scale it is drawn at";
    ImageLook sliced;
    sliced.type = ImageType::Sliced;
    DrawList list;
    // Rectangles are in window pixels, with the scale passed separately. The list is painted in
    // order, so shadow, panel, buttons and text have to be added from back to front.
    MeshBuilder::Shadow(list, {40, 40, 560, 320}, 48, 40, {0, 12}, Color{0, 0, 0, 0.6f});
    MeshBuilder::Image(list, *panel, {40, 40, 560, 320}, ppu, sliced, {});
    MeshBuilder::Image(list, *button, {80, 240, 240, 96}, ppu, sliced, {});
    MeshBuilder::Image(list, *grey, {340, 240, 220, 96}, ppu, sliced, {});
    ImageLook radial;
    radial.type = ImageType::Filled;
    radial.fill = FillMethod::Radial360;
    radial.fillAmount = 0.7f;
    radial.fillOrigin = 2;
    MeshBuilder::Image(list, *coin, {470, 80, 96, 96}, ppu, radial, {});
    TextStyle title;
    title.font = Font::Display;
    title.size = 28;
    title.color = Color::Rgb(0xFFD700);
    title.outlineWidth = 1.5f;
    title.outlineColor = Color::Rgb(0x2A0B52);
    text.Draw(list, "Daily Bonus \xF0\x9F\x8E\x81", title, {80, 70, 400, 80}, ppu);
    // Copied from title, so the display font and the outline carry over.
    TextStyle label = title;
    label.size = 24;
    label.color = Color::Rgb(0xFFFFFF);
    label.align = TextAlign::Center;
    label.valign = TextVAlign::Middle;
    // The box is 88 high on a button of 96, which centres the word at y 284 instead of 288, a
    // little above the middle.
    text.Draw(list, "COLLECT", label, {80, 240, 240, 88}, ppu);
    TextStyle body;
    body.size = 20;
    body.color = Color::Rgb(0xE8DDFF);
    text.Draw(list, "Was <s color=#FF4060FF>1,000</s> now [7CFF6B]2,500[-] coins", body, {80, 160, 380, 60}, ppu);
    int w = 0, h = 0;
    std::vector<uint8_t> px = Frame(list, 0x12032B, w, h);
    ASSERT_EQ(w, 640);
    Pixel green = At(px, w, 200, 318); // the button face below its label
    EXPECT_GT(green.g, 150);
    EXPECT_LT(green.r, 120);
    Pixel disabled = At(px, w, 360, 300);
    // Green would put g far above r; in the grey copy they must nearly match.
    EXPECT_NEAR(disabled.r, disabled.g, 3) << "the grey copy has no colour";
    Pixel inside = At(px, w, 300, 200);
    EXPECT_GT(inside.b, inside.g) << "a purple panel";
    if (const char* dir = std::getenv("TEST_SHOTS")) SavePng(std::string(dir) + "/kit.png", px, w, h);
}

TEST(Video, WithoutADisplayGivesOneLineAndNoWindow) {
    // Set before CreateVideo, because SDL reads the driver's name when its video part starts.
    test::ScopedVariable driver("SDL_VIDEODRIVER", "no-such-driver");
    Video v = CreateVideo("test", kSize);
    EXPECT_FALSE(v.window);
    EXPECT_FALSE(v.renderer);
    EXPECT_NE(v.error.find("display"), std::string::npos) << v.error;
    EXPECT_EQ(v.error.find('\n'), std::string::npos);
}

TEST(Video, NoScreenIsAnErrorUnlessHeadlessWasAskedFor) {
    // SDL_VIDEODRIVER names a driver outright, while DISPLAY and WAYLAND_DISPLAY point to a
    // running X11 or Wayland screen. All three have to be out of the way for there to be no
    // screen.
    test::ScopedVariable driver("SDL_VIDEODRIVER", nullptr), display("DISPLAY", nullptr),
        wayland("WAYLAND_DISPLAY", nullptr);
    Video v = CreateVideo("test", kSize);
    EXPECT_FALSE(v.window);
    EXPECT_NE(v.error.find("display"), std::string::npos) << v.error;
}

TEST(Video, MissingFontsAreNamed) {
    std::string error;
    // Nothing creates this folder, so Open also has to cope with a search root that does not
    // exist, and still name a font.
    auto fonts = SdlFontRasterizer::Open(error, testing::TempDir() + "/no-fonts-here");
    EXPECT_FALSE(fonts);
    EXPECT_NE(error.find("Inter-Regular.otf"), std::string::npos) << error;
}

} // namespace
} // namespace hv
