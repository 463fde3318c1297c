// What a recycling list costs a frame as it scrolls, with ten thousand rows against a hundred: the rows outside the
// window must cost nothing, so the goal is a ratio of at most 1.2. The content moves by a few units every frame,
// as under a finger, and rows are recycled on the way; each list is timed over the same number of frames, taking
// the best of several rounds so that a busy machine does not decide the figure.
// Prints `list_view_10000_vs_100 <ratio> ratio` and the two frame costs (the lobby's See all, with real tiles, is
// measured by bench_road as list_10000_vs_100).
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/draw/DrawFakes.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/ScrollView.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListViewManager.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace hv {
namespace {

constexpr int kFrames = 600;
constexpr int kRounds = 5;
constexpr float kStep = 7; // units the content moves a frame

struct Bench {
    Engine engine{HALVERN_ASSETS};
    test::FakeRenderer gpu;
    test::FakeFonts fonts;
    test::FlatPictures pictures;
    std::unique_ptr<DrawServices> draw;
    Ref<Object> canvas, content;
    Ref<ListViewManager> list;

    explicit Bench(int rows) {
        engine.GetTexts().Load();
        engine.GetAssets().LoadTheme();
        draw = std::make_unique<DrawServices>(gpu, fonts, pictures, engine.GetAssets().PathOf("art"));
        engine.GetUi().SetScreenPixels({1334, 750});
        canvas = engine.GetWorld().Create("Canvas");
        canvas->Add<Canvas>();
        auto node = Assets::ParseText(R"(<Object size="400 600"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <ListViewManager rows=":ui/ListRow:8" spacing="10"/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)",
                                      "bench.xml");
        auto root = engine.GetAssets().Instantiate(*node, canvas);
        list = root->Get<ListViewManager>();
        content = root->Find("content");
        auto data = std::make_shared<ListItems>();
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<CaptionRow>();
            row->label = "Row " + std::to_string(i);
            data->push_back(row);
        }
        list->SetList(data);
        engine.RunFrames(2);
    }
    ~Bench() { engine.GetWorld().DestroyAll(); }

    /// Seconds a frame, scrolling down and back within the first hundred rows' length.
    double Frames() {
        float span = std::min(content->Place().size.y - 600, 100.f * 106 - 600);
        auto start = std::chrono::steady_clock::now();
        float y = content->Place().position.y, step = kStep;
        for (int f = 0; f < kFrames; ++f) {
            if (y + step > span || y + step < 0) step = -step;
            y += step;
            content->SetPosition({content->Place().position.x, y});
            engine.Tick();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
    }
};

double Best(int rows) {
    Bench b(rows);
    double best = 1e9;
    for (int r = 0; r < kRounds; ++r)
        best = std::min(best, b.Frames());
    return best;
}

} // namespace
} // namespace hv

int main() {
    double small = hv::Best(100);
    double large = hv::Best(10000);
    std::printf("list_frame_100 %.4f ms\n", small * 1000);
    std::printf("list_frame_10000 %.4f ms\n", large * 1000);
    std::printf("list_view_10000_vs_100 %.3f ratio\n", large / small);
    std::fflush(stdout);
    return 0;
}
