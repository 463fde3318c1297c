// What a lobby-sized frame costs: 1334 x 750, about 300 quads of sliced art and icons, and 40 labels.
// Prints one `name value unit` line a measure. Runs headless unless a display is asked for.
#include "bench/LineReporter.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/MeshBuilder.h"
#include "engine/draw/SpriteStore.h"
#include "engine/draw/TextRenderer.h"
#include "platform/video/SdlFontRasterizer.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/SdlRenderer.h"
#include "platform/video/Video.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace hv {
namespace {

// Build places everything with literal coordinates for this size, the background included, so a
// change here needs one there.
constexpr Vec2i kFrame{1334, 750};
constexpr float kPpu = 1;

/// Everything one frame needs, opened once.
struct Scene {
    // Declared first so that it is destroyed last: the glyph atlas and the sprite store are built
    // on its renderer. In the same way the text renderer comes after the fonts and glyphs it is
    // given.
    Video video;
    std::unique_ptr<SdlFontRasterizer> fonts;
    SdlImageDecoder decoder;
    std::unique_ptr<GlyphAtlas> glyphs;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SpriteStore> art;
    Sprite panel, button, row, coin, glow, background;
    int frame = 0;

    // Each part is built from earlier ones, so the order matters: renderer, fonts, glyphs, text,
    // art. The first failure prints its reason and leaves the later parts unset.
    bool Open() {
        video = CreateVideo("bench", kFrame);
        if (!video.renderer) return Fail(video.error);
        std::string error;
        fonts = SdlFontRasterizer::Open(error);
        if (!fonts) return Fail(error);
        glyphs = std::make_unique<GlyphAtlas>(*video.renderer, *fonts);
        text = std::make_unique<TextRenderer>(*fonts, *glyphs);
        // The environment variable wins over the path compiled in under the same name.
        const char* assets = std::getenv("HALVERN_ASSETS");
        art = std::make_unique<SpriteStore>(*video.renderer, decoder,
                                            std::string(assets ? assets : HALVERN_ASSETS) + "/art");
        auto get = [&](const char* name, Sprite& out) {
            auto s = art->Find(name, kPpu);
            if (s) out = *s;
            return s.has_value();
        };
        // Stops at the first sprite not found. All six are copied into the scene here, so Build
        // does no lookup by name.
        if (!get("panel", panel) || !get("button_green", button) || !get("list_row", row) || !get("coin", coin) ||
            !get("glow", glow) || !get("background", background))
            return Fail("art missing");
        return true;
    }
    static bool Fail(const std::string& why) {
        std::fprintf(stderr, "bench_draw: %s\n", why.c_str());
        return false;
    }

    /// A lobby: top bar, a grid of 12 game tiles, 8 buttons, 6 list rows, icons and their labels.
    void Build(DrawList& list, bool rollBalance) {
        // Starting from an empty list lets the benchmarks refill the same one on every iteration.
        list.Clear();
        ImageLook sliced;
        sliced.type = ImageType::Sliced;
        const ImageLook simple;
        TextStyle title;
        title.font = Font::Display;
        title.size = 28;
        title.color = Color::Rgb(0xFFD700);
        title.outlineWidth = 1.5f;
        title.outlineColor = Color::Rgb(0x2A0B52);
        TextStyle body;
        body.size = 20;
        body.color = Color::Rgb(0xE8DDFF);
        TextStyle centred = body;
        centred.align = TextAlign::Center;
        centred.valign = TextVAlign::Middle;
        centred.shrinkToFit = true;

        MeshBuilder::Image(list, background, {0, 0, 1334, 750}, kPpu, simple, {});
        MeshBuilder::Image(list, panel, {0, 0, 1334, 96}, kPpu, sliced, {});
        MeshBuilder::Image(list, coin, {24, 20, 56, 56}, kPpu, simple, {});
        // The rolling text is new on every build, as frame has moved on: frame 2 gives 1250074.
        // The fixed text repeats exactly.
        std::string balance = rollBalance ? "[FFD700]" + std::to_string(1250000 + frame * 37) : "[FFD700]1,250,000";
        text->Draw(list, balance, title, {90, 20, 260, 56}, kPpu);
        text->Draw(list, "Halvern Casino", title, {520, 20, 300, 56}, kPpu);
        text->Draw(list, "Level 12 \xE2\xAD\x90", body, {1100, 28, 200, 40}, kPpu);
        // Two rows of six: i = 7 is column 1 of row 1, at x = 40 + 180 = 220 and y = 120 + 200 =
        // 320.
        for (int i = 0; i < 12; ++i) {
            // NOLINTNEXTLINE(bugprone-integer-division): whole rows on purpose
            Rect tile{40.f + static_cast<float>(i % 6) * 180.f, 120.f + static_cast<float>(i / 6) * 200.f, 164, 184};
            MeshBuilder::Image(list, panel, tile, kPpu, sliced, {});
            MeshBuilder::Image(list, coin, {tile.x + 50, tile.y + 30, 64, 64}, kPpu, simple, {});
            MeshBuilder::Image(list, glow, {tile.x + 10, tile.y + 10, 40, 40}, kPpu, simple, Color{1, 1, 1, 0.6f});
            text->Draw(list, "Game " + std::to_string(i + 1), centred, {tile.x + 8, tile.y + 110, 148, 32}, kPpu);
        }
        // Two rows of four: i = 5 is column 1 of row 1, at x = 310 and y = 640.
        for (int i = 0; i < 8; ++i) {
            // NOLINTNEXTLINE(bugprone-integer-division): whole rows on purpose
            Rect b{40.f + static_cast<float>(i % 4) * 270.f, 540.f + static_cast<float>(i / 4) * 100.f, 250, 84};
            MeshBuilder::Image(list, button, b, kPpu, sliced, {});
            text->Draw(list, i == 0 ? "<b>PLAY NOW</b>" : "Option " + std::to_string(i), centred, b, kPpu);
        }
        for (int i = 0; i < 6; ++i) {
            Rect r{1120, 120.f + i * 96.f, 200, 88};
            MeshBuilder::Image(list, row, r, kPpu, sliced, {});
            MeshBuilder::Image(list, coin, {r.x + 8, r.y + 24, 40, 40}, kPpu, simple, {});
            text->Draw(list, "Player " + std::to_string(i + 1) + " \xF0\x9F\x8F\x86", body,
                       {r.x + 56, r.y + 8, 140, 36}, kPpu);
            text->Draw(list, "[7CFF6B]+" + std::to_string(500 * (i + 1)), body, {r.x + 56, r.y + 44, 140, 36}, kPpu);
        }
        // The shadow goes into the list before its bar, so that the bar covers it.
        for (int i = 0; i < 4; ++i) {
            Rect p{60.f + i * 260.f, 500, 220, 24};
            MeshBuilder::Shadow(list, p, 12, 16, {0, 6}, Color{0, 0, 0, 0.4f});
            MeshBuilder::RoundedRect(list, p, 12, Color::Rgb(0x4A1C8C));
        }
        text->Draw(list, "Daily bonus ready! <s color=#FF4060FF>1,000</s> 2,500", body, {40, 700, 600, 40}, kPpu);
        // Counts builds of either kind. The scene is shared, so the balance a rolling run starts
        // from depends on what ran before it.
        ++frame;
    }
};

// The first caller opens the scene, ahead of its timed loop, and later ones get the same scene
// with whatever its fonts, glyphs and art already hold. A scene that fails to open ends the
// program with status 1, as no benchmark here can run without it.
Scene& Shared() {
    static Scene scene;
    static bool open = scene.Open();
    if (!open) std::exit(1);
    return scene;
}

// Takes six indices, two triangles, as one quad: 1800 indices give 300.
int QuadCount(const DrawList& list) { return static_cast<int>(list.Indices().size() / 6); }

void BuildFrame(benchmark::State& state) {
    Scene& s = Shared();
    DrawList list;
    // An untimed build first, so that one-time costs such as growing the list fall outside the
    // measure.
    s.Build(list, false);
    for (auto _ : state) {
        s.Build(list, false);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["quads"] = QuadCount(list);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}

// Differs from BuildFrame in the balance text, so the gap between the two shows what one changing
// label costs. There is no build ahead of the loop here, so the first iteration also grows the
// list.
void BuildFrameRollingBalance(benchmark::State& state) {
    Scene& s = Shared();
    DrawList list;
    for (auto _ : state) {
        s.Build(list, true);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
}

/// The same frame made ready to draw: built, then its batches merged, as every drawn frame is.
void BuildAndMergeFrame(benchmark::State& state) {
    Scene& s = Shared();
    DrawList list;
    for (auto _ : state) {
        // Built again each time because merging changes the list; a second merge of the same list
        // would find its work already done.
        s.Build(list, false);
        list.MergeBatches();
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // Counted after merging, so it can be set against the count BuildFrame reports for the same
    // frame unmerged.
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}

void RenderFrame(benchmark::State& state) {
    Scene& s = Shared();
    // An unchecked cast: it holds only while CreateVideo makes an SdlRenderer for this scene.
    auto& gpu = static_cast<SdlRenderer&>(*s.video.renderer);
    DrawList list;
    // Built once outside the loop, so the timing covers drawing alone.
    s.Build(list, false);
    int calls = 0;
    for (auto _ : state) {
        calls = gpu.Render(list, Color::Rgb(0x12032B));
        // Inside the loop on purpose, so its time belongs to the frame's.
        gpu.Finish();
    }
    state.counters["draw_calls"] = calls;
}

BENCHMARK(BuildFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFrameRollingBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAndMergeFrame)->Unit(benchmark::kMillisecond);
// Keeps iterating until at least half a second has been measured.
BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
} // namespace hv

int main(int argc, char** argv) {
    // Has to come before the first benchmark opens the video, since SDL picks its driver when it
    // starts. A driver already set in the environment is kept, which is how a run on a real
    // display is asked for.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Takes the library's own flags, such as --benchmark_filter, out of the arguments.
    benchmark::Initialize(&argc, argv);
    hv::bench::LineReporter reporter("draw");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
