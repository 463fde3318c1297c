// The control bar: the total bet from the selection, hold to spin, swipe to spin, stop only when allowed, the
// spin counter and the line preview.
#include "app/core/BroadcastManager.h"
#include "engine/widgets/Label.h"
#include "lobby/scene/QuestStatusData.h"
#include "slots/controls/AbstractSlotGameControls.h"
#include "slots/controls/SlotBetValueItem.h"
#include "slots/controls/SlotValuePicker.h"
#include "slots/controls/SpinStatusHandler.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// A control bar on its own, without a machine behind it. Tests fill its two pickers and call its
// input methods directly; the two delegates write what the bar asks for into requests and
// previews, which the tests then read.
class ControlsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme(); // the bet item's label is styled
        // The bet picker has a content object and an item template, so each bet value becomes an
        // object under Values. The lines picker has neither and is checked through its selected
        // value alone.
        auto root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Bar" size="1334 130"><Canvas/>
            <SlotGameControls betAmounts="#bet" payLines="#lines" btnSpin="#spin" lblTotalBetAmt="#total" lblWinAmt="#win"/>
            <Object id="bet"><SlotValuePicker content="#values" itemTemplate="slots/BetValueItem"/></Object>
            <Object id="values" name="Values"/><Object id="lines"><SlotValuePicker/></Object>
            <Object id="spin"/><Object id="total"><Label/></Object><Object id="win"><Label/></Object></Object>)",
                                                                   "bar.xml"));
        bar = root->Get<AbstractSlotGameControls>();
        // Folds two arguments into one number, so a list such as 1, 50, 0 reads as a single spin,
        // fifty spins and a stop.
        bar->SpinRequest(
            SpinRequestDelegate::Function([this](bool spin, int count) { requests.push_back(spin ? count : 0); }));
        bar->SetPaylinesDelegate(ShowPaylineDelegate::Function([this](int n) { previews.push_back(n); }));
    }
    Ref<AbstractSlotGameControls> bar;
    std::vector<int> requests; // the count of each spin request, 0 for a stop
    std::vector<int> previews;
};

TEST_F(ControlsTest, TheTotalBetIsLinesTimesBetOnceBothAreChosen) {
    // Before either list is filled the total is zero and the bet is an empty text, so both can be
    // asked for at any time.
    EXPECT_EQ(bar->TotalBetAmt(), Decimal());
    EXPECT_EQ(bar->BetAmount(), "");
    // Selects the first value, 5, but the total stays at zero until there is a line count to
    // multiply by.
    bar->FillBetAmounts({"5", "50"});
    EXPECT_EQ(bar->TotalBetAmt(), Decimal()) << "no lines yet";
    bar->FillPaylines({"1", "9", "20"});
    EXPECT_EQ(previews, std::vector<int>{1}) << "filling selects the first item";
    // Moves from 1 line to 20, so the total becomes 20 times 5, or 100.
    bar->payLines->SetLastItem();
    EXPECT_EQ(bar->Payline(), "20");
    EXPECT_EQ(bar->TotalBetAmt(), Decimal(100));
    // Select counts from 0, so 1 picks the second entry, 9.
    bar->payLines->Select(1);
    EXPECT_EQ(previews.back(), 9) << "choosing 9 lines previews paylines 1 to 9";
}

TEST_F(ControlsTest, BetValuesAreItemsOfTheirOwnAndTheLabelsShowPlainNumbers) {
    bar->FillBetAmounts({"5", "2500", "1k"});
    bar->FillPaylines({"20"});
    auto values = bar->Obj().FindDeep("Values");
    ASSERT_EQ(values->ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto item = values->Child(i)->Get<SlotBetValueItem>();
        ASSERT_TRUE(item);
        // An item's Index counts from 1, unlike the picker's Select, so the first item carries 1.
        EXPECT_EQ(item->Index, static_cast<int>(i) + 1);
        EXPECT_EQ(values->Child(i)->ActiveSelf(), i == 0) << "only the selected value shows";
    }
    EXPECT_EQ(values->Child(1)->Get<SlotBetValueItem>()->BetValueItem->Text(), "2,500") << "grouped as the total bet";
    EXPECT_EQ(values->Child(2)->Get<SlotBetValueItem>()->BetValueItem->Text(), "1K") << "captions are in capitals";
    // The visible item changes with the selection, and the total follows: 2,500 on each of 20
    // lines.
    bar->betAmounts->Select(1);
    EXPECT_TRUE(values->Child(1)->ActiveSelf());
    EXPECT_EQ(bar->lblTotalBetAmt->Text(), "50,000") << "grouped as the balance is";
    // The trailing zero is dropped, as the label shows the value and not the text it was read
    // from.
    bar->WinAmount(*Decimal::Parse("12.50"));
    EXPECT_EQ(bar->lblWinAmt->Text(), "12.5");
    bar->WinAmount(1234567);
    EXPECT_EQ(bar->lblWinAmt->Text(), "1,234,567");
    // A double holds whole numbers exactly only up to 9,007,199,254,740,992. This amount is larger
    // and has a fraction as well, so passing through a double would change its digits.
    bar->WinAmount(*Decimal::Parse("12345678901234567.25"));
    EXPECT_EQ(bar->lblWinAmt->Text(), "12345678901234567.25") << "an amount is shown exactly, beyond a double";

    // One value replaces three; old items left behind would still be counted under Values.
    bar->FillBetAmounts({"10"});
    EXPECT_EQ(values->ChildCount(), 1u) << "a second load replaces the items";

    auto item = values->Child(0)->Get<SlotBetValueItem>();
    // Three values are one too many, so the call must leave the item as it was: the index stays 1
    // and neither 7 nor 8 is taken.
    item->SetAsset({}, Args{Value(std::string("x")), Value(7), Value(8)});
    EXPECT_EQ(item->Index, 1) << "only a list of exactly two items fills it";
}

TEST_F(ControlsTest, HoldingTwoSecondsAsksForFiftySpinsAndAShorterPressSpinsOnce) {
    bar->OnPress();
    Frames(114); // 1.9 s
    // The single spin is asked for on release, since a press cannot be told from a hold until it
    // ends or two seconds have passed.
    bar->OnRelease();
    EXPECT_EQ(requests, std::vector<int>{1});
    // Passes the moment when the first press would have reached two seconds (114 + 60 frames
    // against 120), so a timer still running after the release would show here as a request for
    // fifty.
    Frames(60);
    EXPECT_EQ(requests, std::vector<int>{1}) << "the released hold asks for nothing more";

    bar->OnPress();
    // One frame past two seconds. The request comes while the button is still down.
    Frames(121);
    EXPECT_EQ(requests, (std::vector<int>{1, 50}));
    bar->OnRelease();
    EXPECT_EQ(requests, (std::vector<int>{1, 50})) << "the release after the hold does nothing";
}

TEST_F(ControlsTest, ASwipeOfMoreThanFifteenUnitsSpinsAndStopWorksOnlyWhenEnabled) {
    // Fifteen itself is not enough; the swipe must be longer.
    bar->OnSlotSwipe(15);
    EXPECT_TRUE(requests.empty());
    bar->OnSlotSwipe(16);
    EXPECT_EQ(requests, std::vector<int>{1});

    // Both ways to stop, the tap and the button, are tried while stopping is off, and neither may
    // add a request.
    bar->OnTapStop();
    bar->OnClickStop();
    EXPECT_EQ(requests.size(), 1u) << "stop is off until the answer is in";
    bar->EnableStopSpin(true);
    bar->OnTapStop();
    EXPECT_EQ(requests.back(), 0);
    // The tap has used up the permission, so this second stop is ignored until stopping is enabled
    // again. One spin and one stop are on record.
    bar->OnClickStop();
    EXPECT_EQ(requests.size(), 2u) << "a stop turns the stop button off";
}

TEST_F(ControlsTest, TheSpinCounterNeverGoesBelowZeroAndEnablesSpinWhenAboveIt) {
    // A negative count is stored as 0, and at 0 the spin button is hidden.
    bar->SpinCount(-3);
    EXPECT_EQ(bar->SpinCount(), 0);
    EXPECT_FALSE(bar->btnSpin->ActiveSelf());
    bar->SpinCount(4);
    EXPECT_TRUE(bar->btnSpin->ActiveSelf());
}

TEST_F(ControlsTest, TheQuestStatusShowsTheLatestProgressOnlyFromItsKey) {
    auto root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Quest"><Canvas/>
        <SpinStatusHandler spinStatusGo="#status" spinStatusMsg="#msg" spinCompletedLevel="#done" spinTotal="#total"
                           broadCastKeys="SlotGameSpinCount;TallCardGameSpinCount"/>
        <Object id="status" active="false"><Object id="msg"><Label/></Object><Object id="done"><Label/></Object>
        <Object id="total"><Label/></Object></Object></Object>)",
                                                               "quest.xml"));
    auto handler = root->Get<SpinStatusHandler>();
    auto status = std::make_shared<QuestStatusData>();
    status->Complete = 3, status->Total = 25, status->Message = "Spin 25 times";
    // Two broadcasts that must change nothing are sent first, while the panel is still hidden: a
    // complete record under a different key, then the right key without a record.
    BroadcastManager::BroadcastMessage(BroadcastKeys::TallCardGameSpinCount, Args{Value(status)});
    BroadcastManager::BroadcastMessage(BroadcastKeys::SlotGameSpinCount, Args{});
    EXPECT_FALSE(handler->spinStatusGo->ActiveSelf()) << "another key and an empty list show nothing";

    BroadcastManager::BroadcastMessage(BroadcastKeys::SlotGameSpinCount, Args{Value(status)});
    ASSERT_TRUE(handler->spinStatusGo->ActiveSelf());
    EXPECT_EQ(handler->spinStatusMsg->Text(), "Spin 25 times");
    EXPECT_EQ(handler->spinCompletedLevel->Text(), "3");
    EXPECT_EQ(handler->spinTotal->Text(), "25");
    // Compares pointers: the handler holds the very record that was sent, not a copy of it.
    EXPECT_EQ(handler->questSpinStatusData, status);

    // The handler must take itself off the bus when it is destroyed; a listener left behind would
    // be called on an object that no longer exists.
    DestroyNow(root);
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::SlotGameSpinCount), 0u) << "it leaves the bus";
}

} // namespace
} // namespace hv
