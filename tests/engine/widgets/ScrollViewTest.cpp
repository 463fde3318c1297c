// Scroll views under real drags and wheel steps: following the pointer, inertia, clamped and elastic edges, the
// normalised position and its event, scroll bars, and drags handed to the scroll view around.
#include "engine/widgets/ScrollView.h"
#include "WidgetFixture.h"
#include "engine/widgets/ScrollBar.h"

namespace hv {
namespace {

class ScrollViewTest : public test::WidgetTest {
protected:
    Ref<Object> MakeList(bool elastic, bool inertia = true) {
        std::string xml = R"(<Object id="view" size="400 400"><Image/><Clip/>
  <ScrollView content="#content" elastic=")" +
                          std::string(elastic ? "true" : "false") + R"(" inertia=")" + (inertia ? "true" : "false") +
                          R"(" verticalScrollbar="#barTrack"/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 2000"><Image color="#402060"/></Object>
  <Object id="barTrack" anchor="vfill-right" pivot="1 0.5" size="20 0"><Image/>
    <ScrollBar handle="#handle" direction="BottomToTop"/>
    <Object id="handle" anchor="fill"><Image/></Object>
  </Object>
</Object>)";
        auto root = Make(xml);
        scroll = root->Get<ScrollView>();
        content = root->Find("content");
        scroll->onValueChanged.Add(Callback<Vec2>::Function([this](Vec2 v) { events.push_back(v); }));
        return root;
    }
    float Top() const { return content->Place().position.y; } // 0 = top of the content at the top of the view

    Ref<ScrollView> scroll;
    Ref<Object> content;
    std::vector<Vec2> events;
};

TEST_F(ScrollViewTest, DragFollowsThePointerAndInertiaCarriesOnThenStops) {
    auto root = MakeList(true);
    Vec2 at = Centre(root);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1); // at the top
    Drag(at, {0, 300}, 10, false);
    EXPECT_NEAR(Top(), 300, 0.5);
    EXPECT_TRUE(scroll->IsDragging());
    Release(at + Vec2{0, 300});
    EXPECT_GT(scroll->Velocity().y, 100);
    Frames(5);
    float moved = Top();
    EXPECT_GT(moved, 310); // it went on after the release
    Frames(600);
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    float rest = Top();
    Frames(10);
    EXPECT_EQ(Top(), rest);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - rest / 1600, 1e-4);
    ASSERT_FALSE(events.empty());
    EXPECT_NEAR(events.back().y, scroll->NormalizedPosition().y, 1e-4);
    EXPECT_FALSE(W().IsDirty()); // at rest, nothing is drawn again
}

TEST_F(ScrollViewTest, EveryMoveOfAVeryLongContentIsReported) {
    auto root = MakeList(false, false);
    content->SetSize({0, 2'000'000});
    Frames(1);
    events.clear();
    // A step of a few units is a change of a millionth of the normalised position: still a move to report.
    Vec2 at = Centre(root);
    Press(at);
    int moves = 0;
    for (int i = 1; i <= 20; ++i) {
        float before = Top();
        Move(at + Vec2{0, 4.f * static_cast<float>(i)});
        Frames(1);
        if (Top() != before) ++moves;
        ASSERT_EQ(events.size(), static_cast<size_t>(moves)) << "step " << i;
    }
    Release(at + Vec2{0, 80});
    Frames(3);
    EXPECT_GT(moves, 15);
    EXPECT_EQ(events.size(), static_cast<size_t>(moves)); // at rest, nothing more
}

TEST_F(ScrollViewTest, ClampedContentStopsAtItsEdges) {
    auto root = MakeList(false);
    Vec2 at = Centre(root);
    Drag(at, {0, -250}); // down from the top: there is nothing above
    EXPECT_FLOAT_EQ(Top(), 0);
    Frames(60);
    EXPECT_FLOAT_EQ(Top(), 0);
    Drag(at, {0, 190}, 3);
    Drag(at, {0, 190}, 3);
    Frames(600);
    EXPECT_LE(Top(), 1600);
    for (int i = 0; i < 12; ++i)
        Drag(at, {0, 190}, 3);
    Frames(600);
    EXPECT_FLOAT_EQ(Top(), 1600);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5);
}

TEST_F(ScrollViewTest, ElasticContentOvershootsWhileHeldAndSpringsBack) {
    auto root = MakeList(true, false);
    Vec2 at = Centre(root);
    Drag(at, {0, -300}, 10, false);
    float over = Top();
    EXPECT_LT(over, -20);  // pulled past the top...
    EXPECT_GT(over, -300); // ...but with resistance
    Release(at + Vec2{0, -300});
    Frames(60);
    EXPECT_NEAR(Top(), 0, 0.01);
    EXPECT_NEAR(events.back().y, 1, 1e-4);
}

TEST_F(ScrollViewTest, WheelCodeAndScrollBarMoveItAndTellListeners) {
    auto root = MakeList(true);
    Wheel(Centre(root), -2); // towards the user: further down the list
    EXPECT_NEAR(Top(), 2 * scroll->scrollSensitivity, 0.01);
    EXPECT_EQ(events.size(), 1u);
    Wheel(Centre(root), 50);
    EXPECT_FLOAT_EQ(Top(), 0); // the wheel never overshoots

    scroll->SetVerticalNormalized(0.25f); // by code: the event fires too
    Frames(1);
    EXPECT_NEAR(Top(), 1200, 0.01);
    EXPECT_NEAR(events.back().y, 0.25f, 1e-4);

    auto bar = root->Find("barTrack")->Get<ScrollBar>();
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-4);
    EXPECT_NEAR(bar->size, 0.2f, 1e-4);
    bar->SetValue(1);
    Frames(1);
    EXPECT_NEAR(Top(), 0, 0.01);
    // A tap on the track below the handle pages down.
    Frames(1);
    Tap(root->Find("barTrack")->CanvasCenter() - Vec2{0, 150});
    Frames(1);
    EXPECT_LT(bar->Value(), 1);
    EXPECT_GT(Top(), 0);
}

TEST_F(ScrollViewTest, AScrollBarWithStepsMovesInSteps) {
    auto root = Make(R"(<Object id="track" size="400 40"><Image/>
  <ScrollBar handle="#handle" direction="LeftToRight" numberOfSteps="5" size="0.2"/>
  <Object id="handle" anchor="fill"><Image/></Object>
</Object>)");
    auto bar = root->Get<ScrollBar>();
    std::vector<float> seen;
    bar->onValueChanged.Add(Callback<float>::Function([&](float v) { seen.push_back(v); }));
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    // Dragging the handle from its start (at 0.25 of the free 0.8) to the far right lands on the last step.
    float left = Centre(root).x - 200;
    Drag(Vec2{left + 0.25f * 0.8f * 400 + 20, Centre(root).y}, {300, 0});
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    Tap(Vec2{left + 10, Centre(root).y}); // the track left of the handle: one step back
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f, 0.75f}));
    EXPECT_NEAR(root->Find("handle")->Place().anchorMin.x, 0.6f, 1e-5);
}

TEST_F(ScrollViewTest, ADragAcrossTheAxisGoesToTheScrollViewAround) {
    auto root = Make(R"(<Object id="pager" size="400 400"><Image/>
  <ScrollView content="#pages" horizontal="true" vertical="false" inertia="false"/>
  <Object id="pages" anchor="vfill-left" pivot="0 0.5" size="1200 0">
    <Object id="list" anchor="vfill-left" pivot="0 0.5" size="400 0"><Image/>
      <ScrollView content="#rows" inertia="false"/>
      <Object id="rows" anchor="hfill-top" pivot="0.5 1" size="0 1000"><Image/></Object>
    </Object>
  </Object>
</Object>)");
    auto pages = root->Find("pages"), rows = root->Find("pages/list/rows");
    Vec2 at = Centre(root);
    Drag(at, {-150, 10});
    EXPECT_NEAR(pages->Place().position.x, -150, 0.5);
    EXPECT_FLOAT_EQ(rows->Place().position.y, 0);
    Drag(at, {10, 150});
    EXPECT_NEAR(rows->Place().position.y, 150, 0.5);
    EXPECT_NEAR(pages->Place().position.x, -150, 0.5);
}

TEST_F(ScrollViewTest, TheWheelOverARowOfAListScrollsTheListAndASidewaysWheelTheRow) {
    // A list of rows that scroll sideways, as the lobby is: over a row, the ordinary wheel moves the list, the
    // sideways wheel the row. A sideways-only view on its own still takes the ordinary wheel.
    auto root = Make(R"(<Object id="list" size="400 400"><Image/>
  <ScrollView content="#rows" vertical="true" horizontal="false" inertia="false"/>
  <Object id="rows" anchor="hfill-top" pivot="0.5 1" size="0 1200">
    <Object id="row" anchor="hfill-top" pivot="0.5 1" size="0 300"><Image/>
      <ScrollView content="#tiles" horizontal="true" vertical="false" inertia="false"/>
      <Object id="tiles" anchor="vfill-left" pivot="0 0.5" size="1600 0"><Image/></Object>
    </Object>
  </Object>
</Object>)");
    auto rows = root->Find("rows"), tiles = root->Find("rows/row/tiles");
    const Vec2 overRow = root->Find("rows/row")->CanvasCenter();
    Wheel(overRow, -2);
    EXPECT_GT(rows->Place().position.y, 0) << "the list moved";
    EXPECT_FLOAT_EQ(tiles->Place().position.x, 0) << "the row did not";
    const float listAt = rows->Place().position.y;
    Wheel(overRow, 0, -2);
    EXPECT_LT(tiles->Place().position.x, 0) << "the sideways wheel moves the row";
    EXPECT_FLOAT_EQ(rows->Place().position.y, listAt);

    auto alone = Make(R"(<Object id="pager" size="400 300"><Image/>
  <ScrollView content="#strip" horizontal="true" vertical="false" inertia="false"/>
  <Object id="strip" anchor="vfill-left" pivot="0 0.5" size="1600 0"><Image/></Object>
</Object>)");
    Wheel(alone->CanvasCenter(), -2);
    EXPECT_LT(alone->Find("strip")->Place().position.x, 0);
}

} // namespace
} // namespace hv
