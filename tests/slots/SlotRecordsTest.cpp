/*
 * Checks how the slot records read the server's JSON: spin answers, pay lines, the game load
 * answer with its tournament block, and which reels count as playable. Each case hands a literal
 * text to a record's static Parse and compares the fields that come out; numbers and flags mostly
 * arrive as quoted strings. Parse can give nothing, so a test asserts most results before it reads
 * through them. The tests build their own input and need no engine or back end.
 */
#include "slots/loaders/GameLoadAnswer.h"
#include "slots/records/PayLineContainer.h"
#include "slots/records/PayPercentage.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/records/SlotGameSpinResponse.h"

#include <gtest/gtest.h>
#include <string>

namespace hv {
namespace {

TEST(SlotRecords, SpinAnswerTakesReelsFromTheTopLevelListAndDropsEmptyLists) {
    // The two lists disagree on purpose: the reel set says 3 and the top level says 5, so the 5
    // below shows which list was used.
    auto spin = SlotGameSpinResponse::Parse(R"({"spinId":"7","chipBal":"900",
        "reelSet":{"rlInfo":[{"id":"1","miindex":"3"}]},
        "rlInfo":[{"id":"1","miindex":"5","anti":"true"},{"id":"2","miindex":"0"}],
        "paylines":[], "totWinAmt":"12.5"})");
    ASSERT_TRUE(spin);
    ASSERT_TRUE(spin->Reels());
    ASSERT_EQ(spin->Reels()->size(), 2u);
    EXPECT_EQ((*spin->Reels())[0]->middleIndex, 5);
    EXPECT_TRUE((*spin->Reels())[0]->anti);
    EXPECT_FALSE((*spin->Reels())[1]->anti);
    EXPECT_FALSE(spin->paylines) << "an empty array gives no list";
    EXPECT_EQ(spin->totWinAmt, "12.5");
    EXPECT_EQ(spin->chipBalance, "900");

    // With no list at the top level, Reels() falls back to the one inside the reel set, hence 3.
    auto fromSet = SlotGameSpinResponse::Parse(R"({"reelSet":{"rlInfo":[{"miindex":"3"}]}})");
    ASSERT_TRUE(fromSet && fromSet->Reels());
    EXPECT_EQ((*fromSet->Reels())[0]->middleIndex, 3);
}

TEST(SlotRecords, PaylinesKeepHighlightsCellsAndSinglePrecisionAmounts) {
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; it rounds to
    // 16777216, which the exact comparison below expects.
    auto line = PayLineInfo::Parse(R"({"plId":"3","totAmt":16777217,"highlight":"10101",
        "payline":[{"row":"2","col":"1"},{},{"row":"1","col":"3"}]})");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->plId, 3);
    EXPECT_EQ(line->totAmt, 16777216.0) << "read as a 32-bit float";
    ASSERT_TRUE(line->payLineList);
    ASSERT_EQ(line->payLineList->size(), 3u);
    EXPECT_EQ((*line->payLineList)[0]->row, 2);
    // The key "col" of the text fills the field reel.
    EXPECT_EQ((*line->payLineList)[0]->reel, 1);
    EXPECT_FALSE((*line->payLineList)[1]) << "an element that parses to nothing stays as a null entry";
    // Each character of the highlight is one position: 0 and 4 are on and 1 is off in "10101".
    // Position 5 lies past the end and reads as not highlighted.
    EXPECT_TRUE(line->IsHighlighted(0));
    EXPECT_FALSE(line->IsHighlighted(1));
    EXPECT_TRUE(line->IsHighlighted(4));
    EXPECT_FALSE(line->IsHighlighted(5));
    EXPECT_TRUE(PayLineInfo::Parse(R"({"plId":"1","highlight":""})")->hl.empty());

    auto group = PayLineContainer::Parse(R"({"plgrpid":"g1","paystg":"LTR","pl":[{"plId":"1"}]})");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->plgrpid, "g1");
    EXPECT_EQ(group->paystg, "LTR");
    EXPECT_EQ(group->payLineInfo->size(), 1u);
}

TEST(SlotRecords, GameLoadReadsTheGameAndAWebGameHasOnlyItsAddress) {
    // The balance stands beside the "sl" block and the game's own fields inside it; both end up in
    // one record.
    auto game = SlotGameResponse::Parse(R"({"chipBal":"1000","sl":{"gameId":"1","reels":"5","rows":"4",
        "paylines":"20","cv":["100","500"],"lb":["1","20"],"provider":"HVN",
        "rlInfo":[{"id":"1","rows":"4","symbols":["1","2","3"],"miindex":"2"}]}})");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->gameId, "1");
    EXPECT_EQ(game->reelCount, 5);
    EXPECT_EQ(game->rowCount, 4);
    EXPECT_EQ(game->chipBalance, "1000");
    EXPECT_EQ(*game->coinListUi, (std::vector<std::string>{"100", "500"}));
    ASSERT_EQ(game->reelInfo->size(), 1u);
    EXPECT_EQ((*game->reelInfo)[0]->reelsymbolStrings->size(), 3u);
    EXPECT_EQ(game->GameType, SlotGamePlayMode::None);

    auto web = SlotGameResponse::Parse(R"({"gameUrl":"http://x/game","chipBal":"5"})");
    ASSERT_TRUE(web);
    EXPECT_EQ(web->htmlUrl, "http://x/game");
    EXPECT_FALSE(web->reelInfo);
    EXPECT_FALSE(web->coinListUi);
    EXPECT_FALSE(web->payLineListUi);
    EXPECT_FALSE(web->tourData);
}

TEST(SlotRecords, GameLoadParsesItsTournamentBlock) {
    auto game = SlotGameResponse::Parse(R"({"gameUrl":"http://x/game","tourData":{"tourName":"Gem Rush",
        "tourActvStatus":"true","remainDur":"90","tourIntDur":"30","payPerc":[{"rank":"1","winPerc":"50"}]}})");
    ASSERT_TRUE(game && game->tourData);
    EXPECT_EQ(game->tourData->tourName, "Gem Rush");
    EXPECT_TRUE(game->tourData->tourActvStatus);
    EXPECT_EQ(game->tourData->remainDur, 90);
    EXPECT_EQ(game->tourData->tourIntDur, 30);
    ASSERT_TRUE(game->tourData->payPercent);
    EXPECT_EQ((*game->tourData->payPercent)[0]->winPerc, "50");
    // The balance key keeps the outer answer from being an empty object, which would give no
    // record to read tourData from.
    for (std::string_view empty : {R"({"chipBal":"1","tourData":{}})", R"({"chipBal":"1","tourData":null})"})
        EXPECT_FALSE(SlotGameResponse::Parse(empty)->tourData) << empty;
}

TEST(SlotRecords, NothingComesFromBlankTextEmptyObjectsOrNonObjects) {
    for (std::string_view text : {"", "   ", "{}", "[1,2]", "not json", "null"}) {
        EXPECT_FALSE(SlotGameResponse::Parse(text)) << text;
        EXPECT_FALSE(SlotGameSpinResponse::Parse(text)) << text;
        EXPECT_FALSE(ReelInfo::Parse(text)) << text;
        EXPECT_FALSE(PayLineInfo::Parse(text)) << text;
        EXPECT_FALSE(PayLineContainer::Parse(text)) << text;
        EXPECT_FALSE(PayLine::Parse(text)) << text;
    }
    EXPECT_TRUE(ReelSet::Parse("{}")) << "a reel set is always made";
    EXPECT_FALSE(PayPercentage::Parse(Json::Parse("{}")));
    auto share = PayPercentage::Parse(Json::Parse(R"({"rank":"1"})"));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->rank, "1");
    EXPECT_EQ(share->winPerc, "");
}

// A native machine opens only on reels it can rest on; every other shape of the reels is refused, whatever the
// server meant by it.
TEST(SlotRecords, OnlyAListOfStripsHoldingTheirRestingPlaceIsPlayable) {
    // The rule the table probes is 0 <= miindex < number of symbols for each strip: with three
    // symbols 2 passes, while 3 and -1 fail. One bad strip refuses the whole list.
    struct Case {
        const char* rlInfo; // the value after "rlInfo": in the load answer, or null for no such key
        bool playable;
    } cases[] = {
        {R"([{"symbols":["1","2","3"],"miindex":"2"},{"symbols":["4"],"miindex":"0"}])", true},
        {nullptr, false},
        {"null", false},
        {"[]", false},
        {"{}", false},
        {R"("strips")", false},
        {R"([null,{"symbols":["1"],"miindex":"0"}])", false},
        {R"([{"symbols":[],"miindex":"0"}])", false},
        {R"([{"miindex":"0"}])", false},
        {R"([{"symbols":["1","2","3"],"miindex":"3"}])", false},
        {R"([{"symbols":["1","2","3"],"miindex":"-1"}])", false},
    };
    for (const auto& c : cases) {
        std::string text = R"({"chipBal":"1000","sl":{"gameId":"1","reels":"5","rows":"4")";
        if (c.rlInfo) text += std::string(R"(,"rlInfo":)") + c.rlInfo;
        text += "}}";
        auto game = SlotGameResponse::Parse(text);
        // Bad reels do not stop the parse: the record is made in each case, and the refusal comes
        // from HasPlayableReels alone.
        ASSERT_TRUE(game) << text;
        EXPECT_EQ(GameLoadAnswer::HasPlayableReels(*game), c.playable) << text;
    }
}

} // namespace
} // namespace hv
