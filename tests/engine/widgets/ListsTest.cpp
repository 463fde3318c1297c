// The older list layouts: deferred grid and table placing, a wrapped list of many rows that stays a few objects,
// and centring on a child after a drag.
#include "WidgetFixture.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/WrapContent.h"

namespace hv {
namespace {

class ListsTest : public test::WidgetTest {
protected:
    static Vec2 LocalCentre(const Ref<Object>& o) {
        Rect r = geometry::RectInParent(*o);
        return r.Center();
    }
    /// A 400x300 view that centres one of `count` pages of its own size, named p0, p1, ...
    Ref<Object> PagedView(int count) {
        std::string pages;
        for (int i = 0; i < count; ++i)
            pages += R"(<Object name="p)" + std::to_string(i) + R"(" size="400 300"><Image/></Object>)";
        return Make(R"(<Object size="400 300"><Image/><Clip/>
  <ScrollView content="#pages" horizontal="true" vertical="false" inertia="false"/>
  <CenterOnChild springStrength="12" nextPageThreshold="60"/>
  <Object id="pages" anchor="vfill-left" pivot="0 0.5" size=")" +
                    std::to_string(400 * count) + R"( 0"><HorizontalLayout/>)" + pages + "</Object></Object>");
    }
};

TEST_F(ListsTest, GridAndTableRepositionInTheFrameTheyAreAskedTo) {
    auto root = Make(R"(<Object size="600 400">
  <Object id="grid" anchor="fill"><Grid cellWidth="100" cellHeight="50" maxPerLine="3" sorting="Alphabetic"/>
    <Object name="c" size="80 40"/><Object name="a" size="80 40"/><Object name="b" size="80 40"/>
    <Object name="d" size="20 20"/>
  </Object>
</Object>)");
    auto grid = root->Find("grid");
    int reposed = 0;
    grid->Get<Grid>()->onReposition.Add(Callback<>::Function([&] { ++reposed; }));
    // Local space of a 600x400 object centred on its pivot: the top left is (-300, 200).
    EXPECT_EQ(LocalCentre(grid->Find("a")), (Vec2{-250, 175}));
    EXPECT_EQ(LocalCentre(grid->Find("c")), (Vec2{-50, 175}));
    EXPECT_EQ(LocalCentre(grid->Find("d")), (Vec2{-250, 125}));

    auto extra = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="e" size="80 40"/>)", "t.xml"), grid);
    grid->Find("a")->SetActive(false);
    EXPECT_EQ(reposed, 0);
    grid->Get<Grid>()->Reposition();
    EXPECT_EQ(reposed, 0); // deferred...
    Frames(1);
    EXPECT_EQ(reposed, 1); // ...to this frame's layout
    EXPECT_EQ(LocalCentre(grid->Find("b")), (Vec2{-250, 175}));
    EXPECT_EQ(LocalCentre(extra), (Vec2{-250, 125})); // b, c, d, then e on the next line

    auto table = Make(R"(<Object size="400 400"><Table columns="2" padding="5 5"/>
  <Object name="t0" size="100 20"/><Object name="t1" size="50 60"/><Object name="t2" size="30 30"/>
</Object>)");
    // Column widths 110 and 60, row heights 70 and 40, from the top left (-200, 200).
    EXPECT_EQ(LocalCentre(table->Find("t0")), (Vec2{-200 + 5 + 50, 200 - 35}));
    EXPECT_EQ(LocalCentre(table->Find("t1")), (Vec2{-200 + 110 + 5 + 25, 200 - 35}));
    EXPECT_EQ(LocalCentre(table->Find("t2")), (Vec2{-200 + 5 + 15, 200 - 70 - 20}));
    EXPECT_EQ(*table->Get<Table>()->Preferred(), (Vec2{170, 110}));
}

TEST_F(ListsTest, AThousandRowsStayEightObjects) {
    std::string rows;
    for (int i = 0; i < 8; ++i)
        rows += R"(<Object size="400 90"><Image/><Object anchor="fill"><Label/></Object></Object>)";
    auto view = Make(R"(<Object size="400 400"><Image/><Clip/><ScrollView content="#content"/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1"><WrapContent itemSize="100" minIndex="0" maxIndex="999"/>)" +
                     rows + "</Object></Object>");
    auto content = view->Find("content");
    auto wrap = content->Get<WrapContent>();
    std::map<int, int> inits;
    wrap->onInitializeItem.Add(Callback<Ref<Object>, int>::Function([&](Ref<Object> row, int index) {
        row->GetInChildren<Label>()->SetText("Row " + std::to_string(index));
        ++inits[index];
    }));
    wrap->Refresh();
    Frames(1);
    EXPECT_NEAR(content->LocalRect().h, 100000, 0.1); // room for every row: the scroll view stops at the ends
    EXPECT_EQ(wrap->IndexOf(content->Child(0)), 0);
    EXPECT_EQ(wrap->IndexOf(content->Child(7)), 7);

    auto showing = [&](int index) {
        for (auto& row : content->Children())
            if (row->ActiveSelf() && wrap->IndexOf(row) == index) return row;
        return Ref<Object>();
    };
    // Fling down the list many times; whatever is in view is always there, and only eight rows exist.
    for (int i = 0; i < 20; ++i)
        Drag(Centre(view), {0, 350}, 5);
    Frames(120);
    float top = content->Place().position.y;
    int firstInView = static_cast<int>(top / 100);
    EXPECT_GT(firstInView, 60);
    for (int index = firstInView; index < firstInView + 4; ++index) {
        auto row = showing(index);
        ASSERT_TRUE(row) << index;
        EXPECT_EQ(row->GetInChildren<Label>()->Text(), "Row " + std::to_string(index));
        Rect r = geometry::RectInParent(*row);
        EXPECT_NEAR(r.y + r.h, -index * 100.f - 5, 0.01); // its place in the content, from the top
    }
    EXPECT_EQ(content->ChildCount(), 8u);

    // To the very end: the last rows, and nothing past them.
    view->Get<ScrollView>()->SetVerticalNormalized(0);
    Frames(2);
    EXPECT_TRUE(showing(999));
    EXPECT_FALSE(showing(1000));
}

TEST_F(ListsTest, CenterOnChildSnapsToTheNearestPageAfterADrag) {
    auto view = PagedView(4);
    auto centre = view->Get<CenterOnChild>();
    std::vector<std::string> centred;
    centre->onCenter.Add(Callback<Ref<Object>>::Function([&](Ref<Object> o) { centred.push_back(o->Name()); }));
    auto pages = view->Find("pages");

    Drag(Centre(view), {-250, 0}); // past half a page
    Frames(120);
    EXPECT_NEAR(pages->Place().position.x, -400, 0.01);
    EXPECT_EQ(centred, (std::vector<std::string>{"p1"}));

    Drag(Centre(view), {-90, 0}); // short, but past the threshold: the next page
    Frames(120);
    EXPECT_NEAR(pages->Place().position.x, -800, 0.01);
    Drag(Centre(view), {40, 0}); // short and under it: back where it was
    Frames(120);
    EXPECT_NEAR(pages->Place().position.x, -800, 0.01);
    EXPECT_EQ(centre->Centered()->Name(), "p2");

    centre->CenterOn(pages->Find("p3"));
    Frames(120);
    EXPECT_NEAR(pages->Place().position.x, -1200, 0.01);
    EXPECT_EQ(centred.back(), "p3");
}

TEST_F(ListsTest, TheFirstShortDragPastTheThresholdAlreadyTurnsThePage) {
    auto view = PagedView(2);
    auto pages = view->Find("pages");
    Drag(Centre(view), {-90, 0}); // nothing has been centred yet
    Frames(120);
    EXPECT_NEAR(pages->Place().position.x, -400, 0.01);
    Drag(Centre(view), {90, 0});
    Frames(120);
    EXPECT_NEAR(pages->Place().position.x, 0, 0.01);
}

} // namespace
} // namespace hv
