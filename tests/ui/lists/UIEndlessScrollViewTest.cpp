// The endless strip: pages fitted to the view by size or, in holders, by scale; the centred page and the one before
// it by name; centring on request only with a page to centre.
#include "ui/lists/UIEndlessScrollView.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/WrapContent.h"

namespace hv {
namespace {

// Builds strips of square pages 400 wide in views of other sizes and checks how the pages, and the
// item size of the wrapping content, are fitted to the view. The fitting is done one frame after
// the strip is made. The second test then moves the strip by request and by drag, and follows the
// names of the current and the previous page.
class UIEndlessScrollViewTest : public test::WidgetTest {
protected:
    // The pages are named P0, P1 and so on, the names PageID reports later. The settings go inside
    // the UIEndlessScrollView tag, so they must be attributes.
    Ref<Object> MakeStrip(const std::string& size, const std::string& settings, int pages) {
        std::string children;
        for (int i = 0; i < pages; ++i)
            children += R"(<Object name="P)" + std::to_string(i) + R"(" size="400 400"><Image/></Object>)";
        return Make(R"(<Object size=")" + size + R"("><Image/><Clip/>
  <UIEndlessScrollView content="#content" horizontal="true" vertical="false" inertia="false" elastic="false"
                       wrapContent="#content" centreOnChild="." )" +
                    settings + R"(/>
  <CenterOnChild/>
  <Object id="content" anchor="vfill-left" pivot="0 0.5" size="0 0"><WrapContent itemSize="400"/>)" +
                    children + R"(</Object>
</Object>)");
    }
};

TEST_F(UIEndlessScrollViewTest, PagesInHoldersAreScaledToTheView) {
    struct Case {
        const char* aspect;
        Vec2 scale;
    };
    // The view is 800 / 400 = 2 times as wide and 1200 / 400 = 3 times as high as a page. Keeping
    // the aspect takes the larger factor for both axes, so the page covers the view; otherwise
    // each axis has its own.
    for (auto c : {Case{"true", {3, 3}}, Case{"false", {2, 3}}}) {
        auto strip = MakeStrip("800 1200",
                               std::string(R"(canResize="true" parentIsAnEmptyHolder="true" resizeWithAspectRatio=")") +
                                   c.aspect + "\"",
                               3);
        Frames(1);
        for (auto& page : strip->Find("content")->Children()) {
            EXPECT_EQ(page->Place().scale, c.scale) << c.aspect;
            EXPECT_EQ(page->Place().size, (Vec2{800, 1200}));
        }
        EXPECT_FLOAT_EQ(strip->Find("content")->Get<WrapContent>()->itemSize, 800);
        DestroyNow(strip);
    }
}

TEST_F(UIEndlessScrollViewTest, PagesAreSizedToTheViewAndTheCentredPageIsRemembered) {
    auto strip = MakeStrip("1079.6 300", R"(canResize="true")", 3);
    Frames(1);
    auto view = strip->Get<UIEndlessScrollView>();
    // The width is cut to whole units, not rounded: 1079.6 gives 1079 and not 1080.
    EXPECT_FLOAT_EQ(strip->Find("content")->Get<WrapContent>()->itemSize, 1079);
    EXPECT_EQ(strip->Find("content")->Child(1)->Place().size, (Vec2{1079, 300}));

    view->SwitchToItem(); // nothing to centre
    Frames(60);
    EXPECT_EQ(view->PageID(), "");
    // SwitchToItem takes its target from this field, so it has to be set before the call.
    view->_CenterTo = strip->Find("content")->Child(1);
    view->SwitchToItem();
    Frames(90);
    EXPECT_EQ(view->PageID(), "P1");
    EXPECT_EQ(view->LastPageID(), ""); // the first centred page has none before it
    // 700 is more than half of the page width of 1079, so the nearest page after the drag is P2.
    Drag(Centre(strip), {-700, 0}, 6);
    Frames(90);
    EXPECT_EQ(view->PageID(), "P2");
    EXPECT_EQ(view->LastPageID(), "P1");

    // With no pages to resize, the item size is still fitted to the view.
    auto empty = MakeStrip("600 300", R"(canResize="true")", 0);
    Frames(1);
    EXPECT_FLOAT_EQ(empty->Find("content")->Get<WrapContent>()->itemSize, 600);
}

} // namespace
} // namespace hv
