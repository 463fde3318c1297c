// The test scenes' demo data: the recycling rows and the demo lobby's groups.
#include "app/core/UserProperty.h"
#include "devtools/screens/TestAnimation.h"
#include "devtools/screens/TestMultiScrollHandler.h"
#include "devtools/screens/TestRecycleViewSample1.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(DemoData, RowsAndGroupsKeepFileOrderAndEmptyTextGivesNothing) {
    auto rows = TestRecycleViewSample1::ParseRows(R"({"list": [{"label": "a"}, {"label": "b", "lType": "W"}]})");
    ASSERT_EQ(rows->size(), 2u);
    // The rows are held by their base type, which has `lType` but not `label`, so the label needs
    // the cast; it is unchecked and relies on ParseRows making ListExtentTest rows.
    EXPECT_EQ(std::static_pointer_cast<ListExtentTest>((*rows)[1])->label, "b");
    EXPECT_EQ((*rows)[1]->lType, "W");
    // Empty text, no list and an empty list must each give an empty list, not null: the result is
    // dereferenced unchecked.
    for (const char* empty : {"", "{}", R"({"list": []})"})
        EXPECT_TRUE(TestRecycleViewSample1::ParseRows(empty)->empty()) << empty;

    const char* lobby = R"({"groups": [{"title": "Reels", "type": "classic", "games": [{"title": "Bell"}, {}]},
                                       {}, {"type": "video", "games": [{"title": "Gems"}]}]})";
    auto groups = LobbyGameGroupSamepleList::Parse(Json::FromText(lobby));
    ASSERT_TRUE(groups);
    // Three entries go in, one of them an empty object, and two groups come out.
    ASSERT_EQ(groups->gameGroups.size(), 2u);
    EXPECT_EQ(groups->gameGroups[0]->lType, "classic");
    // The game with no fields is dropped, leaving only "Bell".
    ASSERT_EQ(groups->gameGroups[0]->Games->size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<GameSampleData>((*groups->gameGroups[0]->Games)[0])->Title, "Bell");
    EXPECT_EQ(groups->gameGroups[1]->Title, "");
    // Unlike ParseRows, Parse answers null when there are no groups.
    EXPECT_FALSE(LobbyGameGroupSamepleList::Parse(Json::FromText("{}")));
    EXPECT_FALSE(LobbyGameGroupSamepleList::Parse(Json::FromText("")));
}

} // namespace
} // namespace hv

namespace hv {
namespace {

TEST(DemoData, TheHeaderIsSentTheBalanceAndTwentyFiveMillionOrTwentyFiveMillionForABalanceThatIsNoNumber) {
    // A balance that is no number counts as zero: "1000" gives 1000 + 25000000 = 25001000, "lots"
    // just 25000000.
    struct Case {
        const char* balance;
        const char* sent;
    } cases[] = {{"1000", "25001000"}, {"", "25000000"}, {"lots", "25000000"}};
    for (const auto& c : cases) {
        UserProperty::ChipBalance = c.balance;
        EXPECT_EQ(TestAnimation::NextBalance(), c.sent) << c.balance;
    }
    // The balance is static, so "lots" would otherwise stay set for later tests in the same
    // process.
    UserProperty::ChipBalance.clear();
}

} // namespace
} // namespace hv
