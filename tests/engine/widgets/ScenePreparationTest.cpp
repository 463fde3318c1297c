// A scene's preparation: the glyphs of the texts its labels show, through included and named templates and a
// component's reader, are made before the scene's first frame, so that drawing it rasterises nothing more.
#include "engine/widgets/ScenePreparation.h"
#include "WidgetFixture.h"
#include "engine/Assets.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/widgets/Label.h"

namespace hv {
namespace {

class ScenePreparationTest : public test::WidgetTest {
protected:
    /// Runs the preparation of a scene to its end.
    static void Prepare(const AssetNode& scene) {
        auto step = scene_preparation::Prepare(scene);
        for (int steps = 0; step && step(); ++steps)
            ASSERT_LT(steps, 1000) << "the preparation does not end";
    }
    /// What the fonts rasterise for drawing the screen once.
    int RasterisedDrawing() {
        const int before = fonts.rasterized;
        Frames(1);
        EXPECT_TRUE(E().GetUi().Draw(true));
        return fonts.rasterized - before;
    }
};

TEST_F(ScenePreparationTest, DrawingAPreparedSceneRasterisesNoGlyph) {
    // A themed label with a key, casing, an outline, the display face, an emoji, an included template and one
    // named by a field, and a label that is inactive for now: all of them are prepared.
    auto scene = Assets::ParseText(R"(<Scene>
      <Object name="Root" anchor="fill">
        <Object name="Title" size="400 60"><Label style="title" text="@KIT_CANCEL" casing="Upper"/></Object>
        <Object name="Plain" size="400 60"><Label text="Spin 😀 x5" size="31"/></Object>
        <Object name="Later" size="400 60" active="false"><Label font="display" outline="3" text="Big win"/></Object>
        <Include template="kit/ButtonPrimary" pos="0 -200"/>
      </Object>
    </Scene>)",
                                   "test.xml");
    const int glyphsBefore = static_cast<int>(draw->Glyphs().CachedCount());
    Prepare(*scene);
    EXPECT_GT(static_cast<int>(draw->Glyphs().CachedCount()), glyphsBefore + 20);
    auto root = E().GetAssets().Instantiate(scene->children.front(), canvas);
    EXPECT_EQ(RasterisedDrawing(), 0);
    root->FindDeep("Later")->SetActive(true);
    EXPECT_EQ(RasterisedDrawing(), 0) << "the hidden label's text was prepared too";
    // A text that was not prepared is made when drawn: the checks above can fail.
    root->FindDeep("Plain")->Get<Label>()->SetText("Quiz");
    EXPECT_GT(RasterisedDrawing(), 0);
}

TEST_F(ScenePreparationTest, AReaderAddsWhatItsComponentShowsAndABrokenOneIsSkipped) {
    // The reader gives the texts a component would set at start in a template's label, with that label's style.
    scene_preparation::AddReader("ShowsNames", [](const AssetNode& node, scene_preparation::Needs& needs) {
        for (const auto& name : {"Queen", "Knave"})
            needs.TextOf(*node.Attr("rowTemplate"), "title", name);
    });
    scene_preparation::AddReader("BrokenReader", [](const AssetNode&, scene_preparation::Needs& needs) {
        needs.TextOf("no/SuchTemplate", "label", "never");
    });
    auto scene = Assets::ParseText(R"(<Scene>
      <Object name="Root" anchor="fill"><ShowsNames rowTemplate="kit/ListRow"/><BrokenReader/></Object>
    </Scene>)",
                                   "test.xml");
    allowErrors = true; // the broken reader is logged
    Prepare(*scene);
    auto row = E().GetAssets().Instantiate("kit/ListRow", canvas);
    auto label = row->FindDeep("title")->Get<Label>();
    ASSERT_TRUE(label);
    label->SetText("Knave");
    EXPECT_EQ(RasterisedDrawing(), 0);
}

} // namespace
} // namespace hv
