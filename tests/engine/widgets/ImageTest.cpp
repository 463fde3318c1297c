// Pictures and text as drawn: art by name (an unknown name is an error with its line), shapes, fills, casing.
#include "engine/widgets/Image.h"
#include "WidgetFixture.h"
#include "engine/widgets/Label.h"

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
};

TEST_F(ImageTest, ArtIsFoundByNameAndAnUnknownNameIsAnError) {
    auto o = Make(R"(<Object size="200 100"><Image sprite="panel" type="Sliced"/></Object>)");
    EXPECT_EQ(TexturedBatches(), 1u);
    EXPECT_TRUE(o->Get<Image>()->NativeSize());
    try {
        Make("<Object>\n  <Image sprite=\"no_such_art\"/>\n</Object>");
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("test.xml:2: unknown picture 'no_such_art'"), std::string::npos)
            << e.what();
    }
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

} // namespace
} // namespace hv
