// The tip, the headers' example of a handler filled with typed data: it shows its record's text, a tap closes it
// through its ease-out, and left alone it goes by itself.
#include "app/core/AssetParserOf.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/controls/TipHandler.h"

namespace hv {
namespace {

class TipTest : public test::WidgetTest {
protected:
    static constexpr int kEaseFrames = 40;      // more than the tip's ease in or out
    static constexpr int kShownFrames = 4 * 60; // its time on screen at 60 frames a second

    Ref<TipHandler> Open(const std::string& text) {
        auto tip = std::make_shared<TipInfo>();
        tip->text = text;
        return OpenPopup<TipHandler>("ui/Tip", canvas, tip);
    }
};

TEST_F(TipTest, ShowsItsTextAndATapClosesIt) {
    auto tip = Open("Spin to win");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->_Text->Text(), "Spin to win");
    Frames(kEaseFrames);
    Tap(tip->Owner());
    EXPECT_TRUE(tip) << "it eases out first";
    Frames(kEaseFrames);
    EXPECT_FALSE(tip);

    auto plain = FillPopup<TipHandler>(MakeTemplate("ui/Tip"), nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->_Text->Text(), E().GetTexts().Get("KIT_TIP")) << "without its data it shows the template's text";
}

TEST_F(TipTest, GoesByItselfAfterItsTime) {
    auto tip = Open("Later");
    Frames(kShownFrames - kEaseFrames);
    EXPECT_TRUE(tip);
    Frames(2 * kEaseFrames);
    EXPECT_FALSE(tip);
}

} // namespace
} // namespace hv
