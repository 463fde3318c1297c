// The list's in-place edits, static stacking, pager positions, carousel copies, scroll-state reports and its row
// sheen, driven through real wheel steps and drags where the list scrolls.
#include "app/config/ApplicationProperty.h"
#include "app/core/Logger.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/ZtAnimationAsset.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListRowsFixture.h"
#include "ui/lists/ListViewAnimation.h"
#include "ui/lists/ListViewManager.h"

namespace hv {
namespace {

constexpr float kRow = 96; // height of the ui/ListRow template
constexpr float kSpacing = 10;
// A list whose rows shine in turn while it stands still, in a view of three rows.
constexpr const char* kShineList = R"(<Object size="400 230"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <ListViewManager rows=":ui/ShineRow:6" spacing="8" shouldListenScrollingState="true"
                   isAnimationRequiredVisibleItemIndex="true" animation="#anim"/>
  <Object id="anim"><ListViewAnimation timer="0.5"/></Object>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)";

class ListViewEditsTest : public test::WidgetTest {
protected:
    void MakeList(const std::string& extra = "") {
        root = Make(R"(<Object id="view" size="400 350"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <ListViewManager rows=":ui/ListRow:4" spacing="10" )" +
                    extra + R"(/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)");
        list = root->Get<ListViewManager>();
        content = root->Find("content");
    }
    static ListItemsPtr Rows(int count, const std::string& prefix = "Row ") {
        return test::LabelledRows(0, count, prefix);
    }
    /// Every view shows the row of its place and sits where that row starts.
    void ExpectRowsOfTheirPlaces(const std::string& prefix) {
        auto& views = list->Views();
        ASSERT_FALSE(views.empty());
        for (size_t k = 0; k < views.size(); ++k) {
            int r = list->RecycledItemCount() + static_cast<int>(k);
            ASSERT_EQ(test::ShownLabel(views[k]), prefix + std::to_string(r)) << "view " << k;
            ASSERT_FLOAT_EQ(views[k].rectTx->Place().position.y, -list->FindItemPos(r));
            ASSERT_TRUE(views[k].rectTx->ActiveSelf());
        }
    }
    int RowObjects() const {
        std::vector<Ref<ListItemHandler>> all;
        root->GetAllInChildren(all, true);
        return static_cast<int>(all.size());
    }

    Ref<Object> root, content;
    Ref<ListViewManager> list;
};

TEST_F(ListViewEditsTest, UpdateToListOnAScrolledListShowsTheRowsOfTheCurrentPlace) {
    MakeList();
    list->SetList(Rows(60));
    Frames(1);
    for (int i = 0; i < 8; ++i)
        Wheel(Centre(root), -3);
    ASSERT_GT(list->RecycledItemCount(), 5);
    int objects = RowObjects();

    list->UpdateToList(Rows(60, "New "));
    ExpectRowsOfTheirPlaces("New ");
    EXPECT_EQ(RowObjects(), objects);
    Wheel(Centre(root), -2); // and it goes on scrolling from there
    ExpectRowsOfTheirPlaces("New ");

    // Fewer rows than the place: the window slides back to the end of the rows, surplus views go.
    list->UpdateToList(Rows(4, "Few "));
    EXPECT_EQ(list->Views().size(), 4u);
    ExpectRowsOfTheirPlaces("Few ");
    EXPECT_FLOAT_EQ(content->Place().size.y, 4 * kRow + 3 * kSpacing);

    // More rows again: views are made up to the window.
    list->UpdateToList(Rows(30, "More "));
    EXPECT_EQ(list->Views().size(), 6u);
    ExpectRowsOfTheirPlaces("More ");

    // A page belongs to AppendToList: nothing changes.
    list->UpdateToList(Rows(5, "Paged "), std::make_shared<Page>());
    ExpectRowsOfTheirPlaces("More ");
}

TEST_F(ListViewEditsTest, ExtrasAccumulateAndOnlyAShownRowIsRebound) {
    MakeList();
    list->SetList(Rows(40));
    Frames(1);
    auto first = list->Views()[0].rectTx->Get<ListItemHandler>();
    auto second = list->Views()[1].rectTx->Get<ListItemHandler>();
    EXPECT_EQ(first->BoundValues(), 1u);
    list->UpdateItemWithExtraData(0, Args{std::string("a")});
    EXPECT_EQ(first->BoundValues(), 2u);                       // rebound at once: [row, a]
    EXPECT_EQ(second->BoundValues(), 1u);                      // the others keep their binding
    list->UpdateItemWithExtraData(30, Args{std::string("b")}); // row 30 has no view: nothing rebound
    EXPECT_EQ(first->BoundValues(), 2u);
    list->UpdateItemWithExtraData(1, {}); // nothing to add: nothing rebound
    EXPECT_EQ(second->BoundValues(), 1u);
    // Rows bound from now on get [row, a, b]: wheel steps recycle views and bind them again.
    for (int i = 0; i < 6; ++i)
        Wheel(Centre(root), -3);
    auto last = list->Views().back().rectTx->Get<ListItemHandler>();
    EXPECT_EQ(last->BoundValues(), 3u);
}

TEST_F(ListViewEditsTest, RepositionStacksTheActiveChildrenOfAStaticListOnly) {
    auto make = [&](bool isStatic) {
        return Make(std::string(R"(<Object size="400 350"><Clip/>
  <ScrollView content="#content"/>
  <ListViewManager isStaticList=")") +
                    (isStatic ? "true" : "false") + R"(" spacing="10" paddingTop="5" paddingBottom="7"/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0">
    <Object name="A" size="0 50"/><Object name="B" size="0 70" active="false"/><Object name="C" size="0 40"/>
    <Object name="D" size="0 30" active="false"/>
  </Object>
</Object>)");
    };
    auto plain = make(false);
    plain->Get<ListViewManager>()->Reposition();
    EXPECT_FLOAT_EQ(plain->Find("content")->Place().size.y, 0);

    auto stacked = make(true);
    stacked->Get<ListViewManager>()->Reposition();
    auto c = stacked->Find("content");
    EXPECT_FLOAT_EQ(c->Find("A")->Place().position.y, -5);
    EXPECT_FLOAT_EQ(c->Find("C")->Place().position.y, -65);
    // 5 + 50 + 10 + 40 + 10 (the inactive last child still counts) + 7.
    EXPECT_FLOAT_EQ(c->Place().size.y, 122);
}

TEST_F(ListViewEditsTest, PagerPositionsAndCarouselCopiesOfAHorizontalList) {
    root = Make(R"(<Object size="400 200"><Clip/>
  <ScrollView content="#content" horizontal="true" vertical="false" inertia="false" elastic="false"/>
  <ListViewManager rows=":ui/PagerCard:3" spacing="20" isRecycleViewEnabled="true"/>
  <Object id="content" anchor="vfill-left" pivot="0 0.5" size="0 0"/>
</Object>)");
    list = root->Get<ListViewManager>();
    list->SetList(Rows(10, "Page "));
    Frames(1);
    // Cards are 320 wide, 20 apart.
    EXPECT_FLOAT_EQ(list->SnapMargin(0, 3), 0);
    EXPECT_FLOAT_EQ(list->SnapMargin(1, 3), 3 * 320 + 3 * 20);
    EXPECT_FLOAT_EQ(list->SnapMargin(9, 3), 9 * 320 + 9 * 20); // past the last page: the last page
    EXPECT_FLOAT_EQ(list->ScrollEndPosition(), 10 * 320 + 9 * 20 - 400);

    list->GoToPage(12, 1); // beyond the rows: only QuickScroll
    EXPECT_TRUE(list->QuickScroll());
    EXPECT_EQ(list->RecycledItemCount(), 0);
    list->GoToPage(7, 1);
    EXPECT_EQ(list->RecycledItemCount(), 5);
    for (size_t k = 0; k < list->Views().size(); ++k) {
        auto& v = list->Views()[k];
        EXPECT_EQ(test::ShownLabel(v), "Page " + std::to_string(5 + k));
        EXPECT_FLOAT_EQ(v.rectTx->Place().position.x, list->FindItemPos(5 + static_cast<int>(k)));
    }

    auto carousel = Make(R"(<Object size="400 200"><Clip/>
  <ScrollView content="#content" horizontal="true" vertical="false"/>
  <ListViewManager rows=":ui/PagerCard:3" spacing="20" isRecycleViewEnabled="false"/>
  <Object id="content" anchor="vfill-left" pivot="0 0.5" size="0 0"/>
</Object>)");
    auto endless = carousel->Get<ListViewManager>();
    endless->SetList(Rows(3, "Card "));
    Frames(1);
    endless->DuplicateFirstAndLastItem();
    ASSERT_EQ(endless->TotalItems(), 5);
    std::vector<std::string> shown;
    for (auto& v : endless->Views())
        shown.push_back(test::ShownLabel(v));
    EXPECT_EQ(shown, (std::vector<std::string>{"Card 2", "Card 0", "Card 1", "Card 2", "Card 0"}));
    EXPECT_FLOAT_EQ(endless->Views().back().rectTx->Place().position.x, 4 * 340);
    EXPECT_FLOAT_EQ(carousel->Find("content")->Place().size.x, 5 * 320 + 4 * 20);
}

TEST_F(ListViewEditsTest, SmallMovesAlongAVeryLongListAreFollowed) {
    MakeList();
    list->SetList(Rows(10000));
    Frames(1);
    // Drags of a few units at a time: each one is far below a ten-thousandth of the content's length.
    for (int i = 0; i < 40; ++i) {
        Drag(Centre(root), {0, 30}, 3);
        ExpectRowsOfTheirPlaces("Row ");
        if (HasFatalFailure()) return;
        // The first view leaves as soon as it has been passed by its length and a little more.
        float passed = content->Place().position.y - list->FindItemPos(list->RecycledItemCount());
        ASSERT_LE(passed, kRow + kSpacing + 2.5f) << "drag " << i;
    }
    EXPECT_GT(list->RecycledItemCount(), 5);
}

TEST_F(ListViewEditsTest, AVerticalDragOnAHorizontalListScrollsTheOuterList) {
    auto outer = Make(R"(<Object size="400 350"><Image/><Clip/>
  <ScrollView content="#outerContent" inertia="false" elastic="false"/>
  <Object id="outerContent" anchor="hfill-top" pivot="0.5 1" size="0 1200">
    <Object id="inner" anchor="top" pivot="0.5 1" size="400 200"><Image/><Clip/>
      <ScrollView content="#innerContent" horizontal="true" vertical="false" inertia="false" elastic="false"/>
      <ListViewManager rows=":ui/PagerCard:3" spacing="20"/>
      <Object id="innerContent" anchor="vfill-left" pivot="0 0.5" size="0 0"/>
    </Object>
  </Object>
</Object>)");
    auto inner = outer->FindDeep("inner")->Get<ListViewManager>();
    inner->SetList(Rows(6));
    Frames(1);
    Drag(Centre(outer->FindDeep("inner")), {-150, 0}, 4); // along the inner list: the inner list moves
    EXPECT_LT(outer->FindDeep("innerContent")->Place().position.x, -100);
    EXPECT_FLOAT_EQ(outer->Find("outerContent")->Place().position.y, 0);
    Drag(Centre(outer->FindDeep("inner")) - Vec2{0, 20}, {0, 120}, 4); // across it: the outer list moves
    EXPECT_GT(outer->Find("outerContent")->Place().position.y, 100);
}

TEST_F(ListViewEditsTest, TheSheenRunsOverTheRowsInViewWhileTheListIsStill) {
    root = Make(kShineList);
    list = root->Get<ListViewManager>();
    auto anim = root->Find("anim")->Get<ListViewAnimation>();
    list->SetList(Rows(20));
    Frames(2);
    // Rows of 72 with 8 between in a view of 230: rows 0 to 2 are in view.
    EXPECT_EQ(list->VisibleItemStartIndex(), 0);
    ASSERT_EQ(anim->Sheens().size(), 3u);
    auto on = [&] {
        std::vector<bool> out;
        for (auto& s : anim->Sheens())
            out.push_back(s->ActiveSelf());
        return out;
    };
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));
    Frames(32);
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false}));
    Frames(60);
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false})); // round again

    Press(Centre(root));
    Move(Centre(root) + Vec2{0, 40});
    Frames(1);
    Move(Centre(root) + Vec2{0, 120});
    Frames(1);
    EXPECT_TRUE(anim->IsScrolling());
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false})); // every sheen out while moving
    Release(Centre(root) + Vec2{0, 120});
    Frames(3);
    EXPECT_FALSE(anim->IsScrolling());
    ASSERT_FALSE(anim->Sheens().empty()); // the rows now in view: row 0 has left it
    EXPECT_EQ(anim->Sheens().front()->Parent()->Get<ListItemHandler>()->Row()->label, "Row 1");
}

TEST_F(ListViewEditsTest, ARowsSheenIsTheSheenEntryOfItsAnimationAsset) {
    root = Make(R"(<Object size="400 230"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <ListViewManager rows=":ui/ListRow:6" spacing="8" shouldListenScrollingState="true"
                   isAnimationRequiredVisibleItemIndex="true" animation="#anim"/>
  <Object id="anim"><ListViewAnimation timer="0.5"/></Object>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)");
    list = root->Get<ListViewManager>();
    auto anim = root->Find("anim")->Get<ListViewAnimation>();
    // Every row object gets an animation asset: the first with a sheen, the others with a default entry only, which
    // does not count.
    std::vector<Ref<ListItemHandler>> rows;
    root->GetAllInChildren(rows, true);
    ASSERT_GE(rows.size(), 2u);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto asset = rows[i]->Owner()->Add<ZtAnimationAsset>();
        asset->animations.push_back({i == 0 ? ZtAnimationKeys::Sheen : ZtAnimationKeys::Default, "ui/PageDot"});
    }
    list->SetList(Rows(20));
    Frames(2);
    ASSERT_EQ(anim->Sheens().size(), 1u);
    auto sheen = anim->Sheens().front();
    EXPECT_EQ(sheen->Parent(), rows[0]->Owner());
    EXPECT_TRUE(sheen->ActiveSelf());
    list->SetList(Rows(20)); // laid out again: the row keeps the one sheen it made
    Frames(2);
    ASSERT_EQ(anim->Sheens().size(), 1u);
    EXPECT_EQ(anim->Sheens().front(), sheen);
}

TEST_F(ListViewEditsTest, TheSheenTellsTheDebugLogWhatItDoes) {
    bool debug = ApplicationProperty::EnableDebug(), traces = !ApplicationProperty::IgnoreStackTrace();
    ApplicationProperty::EnableDebug(true);
    ApplicationProperty::IgnoreStackTrace(true);
    std::vector<std::string> said;
    Logger::SetCapture([&](const std::string& line) {
        size_t from = line.find('\n') + 1; // after the time stamp
        if (line.find("[Animation]", from) == from) said.push_back(line.substr(from, line.size() - from - 1));
    });
    root = Make(kShineList);
    list = root->Get<ListViewManager>();
    auto anim = root->Find("anim")->Get<ListViewAnimation>();
    list->SetList(Rows(20));
    Frames(2);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "[Animation] rectTransforms Length : 3", "[Animation] UpdateAnimationList",
                        "[Animation] StopAnimation", "[Animation] Reset", "[Animation] StopAnimation",
                        "[Animation] stopAnimation for all items", "[Animation] stopAnimation for all items",
                        "[Animation] stopAnimation for all items", "[Animation] StartAnimation"}));
    said.clear();
    anim->ListViewScrollState(true);
    anim->ListViewScrollState(true); // the same state again says nothing
    EXPECT_EQ(said, (std::vector<std::string>{"[Animation] ScrollStateChange : True", "[Animation] StopAnimation",
                                              "[Animation] stopAnimation for all items",
                                              "[Animation] stopAnimation for all items",
                                              "[Animation] stopAnimation for all items"}));
    said.clear();
    anim->AnimateListView({});
    EXPECT_EQ(said,
              (std::vector<std::string>{"[Animation] rectTransforms Length : 0", "[Animation] UpdateAnimationList",
                                        "[Animation] StopAnimation", "[Animation] stopAnimation for all items",
                                        "[Animation] stopAnimation for all items",
                                        "[Animation] stopAnimation for all items", "[Animation] Reset"}));
    Logger::SetCapture(nullptr);
    ApplicationProperty::EnableDebug(debug);
    ApplicationProperty::IgnoreStackTrace(!traces);
}

} // namespace
} // namespace hv
