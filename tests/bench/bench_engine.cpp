// What the engine costs when nothing happens, and what building a screen costs:
//  - a frame of 10,000 idle objects (pictures on a canvas that do not change): goal under 0.1 ms;
//  - instantiating a template of 100 objects: goal under 0.5 ms;
//  - an unchanged screen: frames after the first are neither laid out nor drawn (counted, goal 0).
// Prints one `name value unit` line a measure and counter.
#include "bench/LineReporter.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/platform/Renderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>

namespace hv {
namespace {

constexpr int kIdleObjects = 10'000;
constexpr int kTemplateObjects = 100;
constexpr int kUnchangedFrames = 600;

/// Takes frames without a GPU, counting what it is given.
class CountingRenderer final : public IRenderer {
public:
    TextureId CreateTexture(int, int, const uint8_t*) override { return mNext++; }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    Vec2i TextureSize(TextureId) const override { return {1, 1}; }
    int Render(const DrawList& list, Color) override {
        ++frames;
        return static_cast<int>(list.Batches().size());
    }
    std::vector<uint8_t> ReadPixels(int& w, int& h) override {
        w = h = 0;
        return {};
    }
    int frames = 0;

private:
    TextureId mNext = 1;
};

/// A picture that counts how often it is drawn and laid out (its rectangle asked for by the drawing).
class CountingImage final : public Image {
public:
    static inline int draws = 0;
    void Draw(DrawContext& ctx) override {
        ++draws;
        Image::Draw(ctx);
    }
};

/// An engine with a canvas and a renderer that only counts.
struct Bench {
    Engine engine{"assets"};
    CountingRenderer gpu;
    Ref<Object> canvas;
    Bench() {
        engine.GetUi().SetTargets(nullptr, &gpu);
        engine.GetUi().SetScreenPixels({1334, 750});
        canvas = engine.GetWorld().Create("Canvas");
        canvas->Add<Canvas>();
    }
    ~Bench() { engine.GetWorld().DestroyAll(); }
};

void IdleFrame(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < kIdleObjects; ++i) {
        auto o = b.engine.GetWorld().Create("Idle", b.canvas);
        // NOLINTNEXTLINE(bugprone-integer-division): whole rows of a hundred on purpose
        o->SetPosition({static_cast<float>(i % 100) * 13, static_cast<float>(i / 100) * 7});
        o->SetSize({12, 6});
        o->Add<Image>()->color = Color::Rgb(0x6A3FC0);
    }
    b.engine.Tick(); // laid out and drawn once
    for (auto _ : state)
        b.engine.Tick();
    state.counters["objects"] = static_cast<double>(b.engine.GetWorld().ObjectCount());
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);

std::string HundredObjectTemplate() {
    std::string xml = "<Object name=\"Panel\" size=\"600 800\">\n  <Image color=\"#2E1259\" radius=\"28\"/>\n";
    for (int i = 1; i < kTemplateObjects; i += 3) {
        xml += "  <Object name=\"Row\" anchor=\"hfill-top\" size=\"0 60\" pos=\"0 -" + std::to_string(i * 20) + "\">\n";
        xml += "    <Image color=\"#2A1152\" radius=\"16\"/>\n";
        xml += "    <Object name=\"Title\" anchor=\"fill\" margin=\"16\"><Label text=\"Row\" size=\"24\"/></Object>\n";
        xml += "    <Object name=\"Icon\" anchor=\"left\" size=\"48 48\"><Image color=\"#F5C542\"/></Object>\n";
        xml += "  </Object>\n";
    }
    return xml + "</Object>\n";
}

void InstantiateTemplate(benchmark::State& state) {
    Bench b;
    auto node = Assets::ParseText(HundredObjectTemplate(), "bench.xml");
    size_t before = b.engine.GetWorld().ObjectCount();
    Ref<Object> made;
    for (auto _ : state) {
        made = b.engine.GetAssets().Instantiate(*node, b.canvas);
        state.PauseTiming();
        DestroyNow(made);
        b.engine.Tick(); // frees the instance between measures
        state.ResumeTiming();
    }
    made = b.engine.GetAssets().Instantiate(*node, b.canvas);
    state.counters["objects"] = static_cast<double>(b.engine.GetWorld().ObjectCount() - before);
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMillisecond);

void UnchangedScreen(benchmark::State& state) {
    for (auto _ : state) {
        Bench b;
        for (int i = 0; i < kTemplateObjects; ++i) {
            auto o = b.engine.GetWorld().Create("Picture", b.canvas);
            o->SetPosition({static_cast<float>(i) * 12, 0});
            o->Add<CountingImage>();
        }
        b.engine.Tick();
        int framesBefore = b.gpu.frames, drawsBefore = CountingImage::draws;
        b.engine.RunFrames(kUnchangedFrames);
        state.counters["frames_drawn"] = b.gpu.frames - framesBefore;
        state.counters["pictures_drawn"] = CountingImage::draws - drawsBefore;
        // One change draws one frame again.
        b.canvas->Child(0)->Get<CountingImage>()->SetColor(Color::Rgb(0x3BE36A));
        b.engine.RunFrames(kUnchangedFrames);
        state.counters["frames_drawn_after_a_change"] = b.gpu.frames - framesBefore;
    }
}
BENCHMARK(UnchangedScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace hv

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    hv::bench::LineReporter reporter("engine");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
