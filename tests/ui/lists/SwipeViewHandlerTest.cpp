// The swipe picker as the slot control bar fills it (items numbered from 1) and as editor-placed items number
// themselves (from 0): buttons and drags move one item at a time, dots and the page label follow, refreshing twice
// binds the buttons once, a reset silences the reports, and the recycling mode wraps items around.
#include "ui/lists/SwipeViewHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/lists/SwipeItemHandler.h"
#include "ui/lists/SwipeListener.h"
#include "ui/lists/ViewPageHandler.h"

namespace hv {
namespace {

// Builds a picker from markup with its buttons, dots and number label beside it, and checks that
// they all agree on the selected item. MakePicker has to come first, as it sets the members that
// the other helpers read; FillBets then adds items from code, unless the markup already holds
// them. Taps and drags start a centring that takes time, so the helpers run 90 frames before a
// selection is read. The last two tests build objects of their own, for wrapping and for swipe
// directions.
class SwipeViewHandlerTest : public test::WidgetTest {
protected:
    // The settings land inside the SwipeViewHandler tag and must be attributes; the items land
    // after the layout and must be whole objects. The padding of 100 lets the end items reach the
    // centre of the 380 wide view: an item 180 wide has its middle at 100 + 90 = 190, half of 380.
    void MakePicker(const std::string& items = "", const std::string& settings = "") {
        root = Make(R"(<Object size="1300 700">
  <Object id="picker" anchor="center" size="380 120"><Image/><Clip/>
    <ScrollView content="#bets" horizontal="true" vertical="false" inertia="false" elastic="false"/>
    <CenterOnChild/>
    <SwipeViewHandler content="#bets" swipeItemTemplate="ui/SwipeBet" centerOnChild="." pages="#dots"
                      pageDotTemplate="ui/PageDot" lblCurrentPage="#number" btnPrev="#prev" btnNext="#next"
                      scrollView="." )" +
                    settings + R"(/>
    <Object id="bets" anchor="vfill-left" pivot="0 0.5" size="2000 0">
      <HorizontalLayout padding="100 0 100 0" spacing="20" childAlignment="Left"/>)" +
                    items + R"(
    </Object>
  </Object>
  <Object id="prev" anchor="left" size="60 60"><Image/><Button/></Object>
  <Object id="next" anchor="right" size="60 60"><Image/><Button/></Object>
  <Object id="dots" anchor="bottom" size="300 24"><HorizontalLayout spacing="4" controlHeight="true"/></Object>
  <Object id="number" anchor="top" size="100 40"><Label/></Object>
</Object>)");
        picker = root->FindDeep("picker")->Get<SwipeViewHandler>();
        prev = root->Find("prev")->Get<Button>();
        next = root->Find("next")->Get<Button>();
    }
    // Replaces the items in the order Clear, AddItem, Init with the count, Refresh. The item names
    // are hundreds, "100" for the first, so they can't be mistaken for the object numbers or the
    // page label. The frames let the first centring finish, which also reports a change.
    void FillBets(int count) {
        picker->Clear();
        for (int i = 1; i <= count; ++i) {
            auto item = std::make_shared<SwipeItem>();
            item->oid = i;
            item->name = std::to_string(i * 100);
            picker->AddItem(item);
        }
        picker->Init(count);
        picker->Refresh();
        Frames(90);
    }
    // Gives an empty string when nothing is selected, so a comparison fails with a readable
    // message instead of a null access.
    std::string Picked() const {
        auto item = picker->SelectedItem();
        return item ? item->name : "";
    }
    void Press(const Ref<Button>& b) {
        Tap(b->Owner());
        Frames(90);
    }
    // One flag per dot in child order. Each child of the dots object must carry a ViewPageHandler.
    std::vector<bool> Lit() const {
        std::vector<bool> out;
        for (auto& dot : root->Find("dots")->Children())
            out.push_back(dot->Get<ViewPageHandler>()->IsSelected());
        return out;
    }

    Ref<Object> root;
    Ref<SwipeViewHandler> picker;
    Ref<Button> prev, next;
};

TEST_F(SwipeViewHandlerTest, ButtonsMoveOneItemAtATimeWhateverTheItemsAreNamed) {
    // Five dots for seven items, so that items five, six and seven have to share the last dot.
    MakePicker("", R"(maxPageDots="5")");
    int changes = 0;
    // Registered before the items are filled in, so the first centring is counted too.
    picker->RegisterSwipeListener(Callback<>::Function([&] { ++changes; }));
    FillBets(7); // named "1" to "7", as the control bar adds its bets
    EXPECT_EQ(Picked(), "100");
    EXPECT_FALSE(prev->interactable);
    EXPECT_EQ(root->Find("number")->Get<Label>()->Text(), "1");

    std::vector<std::string> seen;
    // One press more than there are moves: the seventh finds the picker on its last item and must
    // leave it there.
    for (int i = 0; i < 7; ++i) {
        Press(next);
        seen.push_back(Picked());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"200", "300", "400", "500", "600", "700", "700"}));
    EXPECT_FALSE(next->interactable);
    EXPECT_EQ(root->Find("number")->Get<Label>()->Text(), "7");
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, true})); // items past the last dot light it

    seen.clear();
    for (int i = 0; i < 7; ++i) {
        Press(prev);
        seen.push_back(Picked());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"600", "500", "400", "300", "200", "100", "100"}));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
    // One for the first centring on "100", six forward and six back make 13; the seventh press in
    // each direction adds none.
    EXPECT_EQ(changes, 13); // every move once, none for a centring that stays
    picker->SetLastItem();
    Frames(90);
    EXPECT_EQ(Picked(), "700");
}

TEST_F(SwipeViewHandlerTest, EditorItemsNumberThemselvesAndRefreshBindsTheButtonsOnce) {
    std::string items;
    // The items get no names here, so the numbers read below can only come from the picker.
    for (int i = 0; i < 4; ++i)
        items += R"(<Object size="180 0"><Image/></Object>)";
    MakePicker(items, R"(maxPageDots="9")");
    Frames(60);
    auto bets = root->FindDeep("bets");
    EXPECT_EQ(bets->Child(0)->Name(), "0");
    EXPECT_EQ(bets->Child(3)->Name(), "3");
    EXPECT_EQ(root->Find("dots")->ChildCount(), 4u);
    picker->Refresh(); // dots double, the buttons stay bound once
    Frames(60);
    EXPECT_EQ(root->Find("dots")->ChildCount(), 8u);
    EXPECT_EQ(next->onClick.Count(), 1u);
    EXPECT_EQ(prev->onClick.Count(), 1u);
    // A button bound twice would ask for two moves on one tap; landing on child 1 shows a single
    // step from child 0.
    Press(next);
    EXPECT_EQ(picker->SelectedObject(), bets->Child(1));

    picker->Reset(); // reports are ignored until the next Refresh
    int changes = 0;
    picker->RegisterSwipeListener(Callback<>::Function([&] { ++changes; }));
    // The view may scroll to child 3, but its report is dropped, so the selection stays on child
    // 1.
    picker->SetCenterChild(3);
    Frames(90);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(picker->SelectedObject(), bets->Child(1));
    picker->SetCenterChild(9); // outside the children: nothing
    picker->Init(10);
    picker->_itemPerPage = 3;
    // Init is called again because it works out the index range from the page size. Ten items at
    // three a page fill pages 0 to 2 and leave one item for page 3.
    picker->Init(10);
    EXPECT_EQ(picker->maxIndex, 3);
}

TEST_F(SwipeViewHandlerTest, EmptyPickersAddNoDotsAndRecyclingWrapsItemsAround) {
    MakePicker("", R"(maxPageDots="5" maxIndex="-1")");
    picker->Refresh();
    EXPECT_EQ(root->Find("dots")->ChildCount(), 0u);
    // The highest dot index stays at 0 and does not turn negative, although there are no dots and
    // maxIndex is -1.
    EXPECT_EQ(picker->MaxPageDotIndex(), 0);
    Press(next); // nothing centred: nothing happens
    EXPECT_FALSE(picker->SelectedObject());

    // Five items of 100 side by side make a ring 500 long in a view 300 wide. An item that falls
    // more than half the ring behind the centre is moved ahead by the whole ring.
    auto strip = Make(R"(<Object size="300 100"><Image/><Clip/>
  <ScrollView content="#row" horizontal="true" vertical="false" inertia="false" elastic="false"/>
  <SwipeViewHandler content="#row" scrollView="." isEnableRecycleView="true" itemSize="100"/>
  <Object id="row" anchor="vfill-left" pivot="0 0.5" size="5000 0">
    <Object name="a" anchor="left" pivot="0.5 0.5" pos="50 0" size="100 80"><Image/></Object>
    <Object name="b" anchor="left" pivot="0.5 0.5" pos="150 0" size="100 80"><Image/></Object>
    <Object name="c" anchor="left" pivot="0.5 0.5" pos="250 0" size="100 80"><Image/></Object>
    <Object name="d" anchor="left" pivot="0.5 0.5" pos="350 0" size="100 80"><Image/></Object>
    <Object name="e" anchor="left" pivot="0.5 0.5" pos="450 0" size="100 80"><Image/></Object>
  </Object>
</Object>)");
    auto wrap = strip->Get<SwipeViewHandler>();
    std::vector<int> moved;
    wrap->onInitializeItem.Add(
        Callback<Ref<Object>, int, int>::Function([&](Ref<Object>, int, int real) { moved.push_back(real); }));
    // Lets the picker start and name its items before the range is taken away.
    Frames(2);
    wrap->maxIndex = wrap->minIndex; // no range: every item may wrap
    // The view's centre is at 150; "a" (at 50) is 100 behind: within half of 5 x 100. Scroll 250 on.
    Drag(Centre(strip), {-250, 0}, 5);
    // Child 0 is still the same object: wrapping changes its position and name but not its order
    // among the children.
    auto a = strip->Find("row")->Child(0);       // named by its place when the picker started
    // The drag puts the centre at 150 + 250 = 400 in the row, so the item at 50 is 350 behind and
    // goes to 50 + 500 = 550. The next one, at 150, is exactly 250 behind and lies on the limit.
    EXPECT_FLOAT_EQ(a->Place().position.x, 550); // more than 250 behind the centre: 500 forward
    // The new name fits the new place: 550 divided by the item size of 100 is 5.5, rounded up to
    // 6.
    EXPECT_EQ(a->Name(), "6");
    EXPECT_FALSE(moved.empty());
}

TEST_F(SwipeViewHandlerTest, ASwipeReportsItsDirectionOncePerPress) {
    auto pad = Make(R"(<Object size="300 200"><Image/><SwipeListener/></Object>)");
    auto listener = pad->Get<SwipeListener>();
    std::vector<std::string> said;
    listener->onSwipeLeft.Add(Callback<>::Function([&] { said.push_back("left"); }));
    listener->onSwipeRight.Add(Callback<>::Function([&] { said.push_back("right"); }));
    // The drag moves in six steps, yet the direction may be reported once only.
    Drag(Centre(pad), {-120, 0}, 6);
    EXPECT_EQ(said, (std::vector<std::string>{"left"}));
    // A new press may report again, and the slight vertical drift of 10 against 90 does not keep
    // it from counting as a swipe to the right.
    Drag(Centre(pad), {90, 10}, 6);
    EXPECT_EQ(said, (std::vector<std::string>{"left", "right"}));
}

} // namespace
} // namespace hv
