// The daily goals on the client: the quest records as the quest service answers them, the request bodies, the goals
// pop-up and its rows (counts past the target, a target of 0), the stage pictures and the goal counter.
#include "app/core/BroadcastManager.h"
#include "bonus/goals/DailyGoalsCountHandler.h"
#include "bonus/goals/DailyQuestPopupHandler.h"
#include "bonus/goals/DailyQuestPopupItemHandler.h"
#include "bonus/goals/QuestRecords.h"
#include "bonus/goals/QuestRequet.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "messages/payloads/DailyGoalsCountData.h"
#include "support/EngineFixture.h"
#include "ui/lists/ListViewManager.h"

namespace hv::test {

namespace {

// Builds one quest record as JSON in which the counts, the order and the reward are quoted
// strings, the form the parser is fed throughout these tests. The target goes into originalCnt and
// the count reached into obtainedCnt, so QuestJson("b", "PROG", 10, 4) is 4 of 10. The id and
// status are pasted in unescaped and must hold no quote or backslash. The fixed reward of 5000 is
// what the row test later expects as "5,000".
std::string QuestJson(const std::string& id, const std::string& status, double target, double reached) {
    return R"({"id":")" + id + R"(","title":"Spin","msg":"Spin on any machine","order":"1","originalCnt":")" +
           FormatShortest(target) + R"(","obtainedCnt":")" + FormatShortest(reached) +
           R"(","rewardVal":"5000","status":")" + status + R"("})";
}

} // namespace

TEST(QuestRecords, AGroupListsItsQuestsThenItselfAndRejectsWhatItCannotUse) {
    auto group = GroupQuest::Parse(R"({"id":"daily","status":"COMP","originalCnt":"3","obtainedCnt":"3",
        "expiryDate":"1800003600000","currentQuest":["b","c"],"quests":[)" +
                                   QuestJson("a", "COMP", 20, 20) + "," + QuestJson("b", "PROG", 10, 4) + "," +
                                   QuestJson("c", "ACTV", 5, 0) + "]}");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->expiryDate, 1'800'003'600'000);
    EXPECT_EQ(group->currentQuest, (std::vector<std::string>{"b", "c"}));
    // A fatal check, because back() on the next line needs a list that is not empty. The group's
    // own row comes after the quests, so it does not shift their indices.
    ASSERT_EQ(group->QuestList->size(), 4u) << "three quests, then the whole-group row";
    EXPECT_EQ(group->QuestList->back()->lType, GroupQuest::kGroupRowType);
    EXPECT_EQ(group->overAllQuestInfo->status, QuestStatus::COMP);
    EXPECT_EQ(group->quests[1]->status, QuestStatus::PROG);

    // Counts, expiry date and quests are all left out here, and the group still parses. Its own
    // row is made even when there is no quest to put before it.
    auto empty = GroupQuest::Parse(R"({"id":"daily","status":"Done"})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->quests.empty());
    ASSERT_EQ(empty->QuestList->size(), 1u) << "only the whole-group row";
    EXPECT_EQ(empty->overAllQuestInfo->status, QuestStatus::ACTV) << "an unknown status reads as the first member";

    // A record is refused for empty text, an object without fields, an array, text that is not
    // JSON, and a date that is no number even though the id is present. The input is streamed into
    // the message because the loop would otherwise not tell which one failed.
    for (const char* broken : {"", "{}", "[1,2]", "not json", R"({"id":"x","expiryDate":"tomorrow"})"})
        EXPECT_FALSE(GroupQuest::Parse(broken)) << broken;
    EXPECT_FALSE(QuestCategories::Parse(R"({"id":"daily","type":"GROUP"})")) << "the list is an array";
    EXPECT_FALSE(QuestCategories::Parse("[]")) << "an empty list opens nothing";
    // The empty object at the end is dropped without failing the whole list, so three entries
    // leave two.
    auto list = QuestCategories::Parse(R"([{"id":"daily","type":"GROUP"},{"id":"road","type":"JOURNEY"},{}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->qlist.size(), 2u);
    EXPECT_EQ(list->qlist[1]->type, QuestType::JOURNEY);
}

TEST(QuestRecords, ProgressIsHeldWithinItsTargetAndATargetOfNoughtIsNoProgress) {
    struct Case {
        double target, reached, progress;
    };
    // Progress is reached over target, held between 0 and 1: 5 of 20 is 0.25, 40 of 20 would be 2
    // and is held to 1, and -2 of 10 is held to 0. A target of 0 or below gives 0, so no quotient
    // by it reaches a progress bar.
    for (const Case& c : {Case{20, 5, 0.25}, Case{20, 40, 1}, Case{0, 3, 0}, Case{-5, 3, 0}, Case{10, -2, 0}}) {
        auto quest = Quest::Parse(QuestJson("q", "PROG", c.target, c.reached));
        ASSERT_TRUE(quest);
        EXPECT_DOUBLE_EQ(quest->Progress(), c.progress) << c.reached << " of " << c.target;
    }
}

TEST(QuestRecords, TheQuestRequestCarriesTheIdOnlyWhenOneIsGiven) {
    // Both sides pass through Parse and Dump, so spacing in the body cannot fail the comparison,
    // while an added key such as a null id would.
    EXPECT_EQ(Json::Parse(QuestRequet::GetQuest(std::nullopt, QuestType::GROUP, {})->GetPostData()).Dump(),
              Json::Parse(R"({"type":"GROUP"})").Dump());
    Json body = Json::Parse(QuestRequet::GetQuest("", QuestType::JOURNEY, {})->GetPostData());
    EXPECT_TRUE(body.Has("id")) << "an empty id is still an id";
    EXPECT_EQ(body["type"].Text(), "JOURNEY");
}

TEST(QuestRecords, StagesBeginAtTheirShareOfTheTarget) {
    // The result is the index of a picture, or -1 for none. With four pictures 49 of 100 has
    // passed one whole quarter, which gives index 0; 50 completes the second quarter and gives
    // index 1.
    struct Case {
        double end, current;
        int stage;
    };
    // Four pictures, a target of 100: the first at a quarter, the last at the target; nothing before a quarter, past
    // the target or for a target of 0.
    for (const Case& c :
         {Case{100, 49, 0}, Case{100, 50, 1}, Case{100, 100, 3}, Case{100, 24, -1}, Case{100, 101, -1}, Case{0, 0, -1}})
        EXPECT_EQ(DailyQuestPopupItemHandler::StageOf(c.end, c.current, 4), c.stage) << c.current;
    // The goal counter has a rule of its own, with whole counts, and is not interchangeable with
    // the row's. 2 of 4 gives picture 2 here, where the row gives 1 for half its target, and 0 of
    // 5 already gives picture 0, where the row gives -1 before its first quarter. Past the target
    // and for a target of 0 both answer -1.
    struct Counter {
        int end, current, stage;
    };
    for (const Counter& c : {Counter{4, 1, 0}, Counter{4, 2, 2}, Counter{4, 3, 3}, Counter{4, 4, 3}, Counter{5, 0, 0},
                             Counter{4, 5, -1}, Counter{0, 0, -1}})
        EXPECT_EQ(DailyGoalsCountHandler::StageOf(c.end, c.current, 4), c.stage) << c.current << " of " << c.end;
}

class GoalsPopup : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme();
        E().GetTexts().Load();
    }
    // The canvas is made on the first call and kept in screen, so templates opened later in the
    // same test hang under the same one.
    Ref<Object> Open(const std::string& templateName) {
        if (!screen) screen = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object><Canvas/></Object>)", "t"));
        return E().GetAssets().Instantiate(templateName, screen);
    }
    static std::string Text(const Ref<Object>& root, const char* name) {
        auto found = root->FindDeep(name);
        return found && found->Get<Label>() ? found->Get<Label>()->Text() : "<none>";
    }
    Ref<Object> screen;
};

TEST_F(GoalsPopup, ARowShowsItsCountsAndHoldsItsBarWithinTheTarget) {
    struct Case {
        const char* status;
        double target, reached;
        float bar;
        const char* count;
        bool tick;
    };
    // The count text keeps the true number while the bar is held: 35 of 20 reads "35 / 20" with a
    // bar of 1. Large targets are shortened, 50000 to "50K". In the ACTV case 0 of 0 gives an
    // empty bar and no tick, so a target of 0 does not pass for a finished quest.
    for (const Case& c :
         {Case{"PROG", 20, 5, 0.25f, "5 / 20", false}, Case{"COMP", 20, 35, 1.f, "35 / 20", true},
          Case{"ACTV", 0, 0, 0.f, "0 / 0", false}, Case{"PROG", 50000, 100, 0.002f, "100 / 50K", false}}) {
        Ref<Object> row = Open("bonus/DailyQuestRow");
        row->Get<DailyQuestPopupItemHandler>()->SetAsset(
            {}, Args{Value(Quest::Parse(QuestJson("q", c.status, c.target, c.reached)))});
        EXPECT_EQ(Text(row, "GoalCount"), c.count);
        // The smallest share tested is 100 / 50000 = 0.002, so the tolerance has to stay well
        // below that to tell it from an empty bar.
        EXPECT_NEAR(row->FindDeep("Bar")->Get<ProgressBar>()->Value(), c.bar, 1e-4) << c.count;
        EXPECT_EQ(row->FindDeep("GoalTick")->ActiveSelf(), c.tick) << c.count;
        EXPECT_EQ(row->FindDeep("Completed")->ActiveSelf(), c.tick) << c.count;
        EXPECT_EQ(Text(row, "GoalReward"), "5,000");
        // The rows share one screen, so each is removed before the next case opens its own.
        Destroy(row);
    }
}

TEST_F(GoalsPopup, ALongDescriptionIsShortenedAfterItsTwentyNinthCharacter) {
    Ref<Object> row = Open("bonus/DailyQuestRow");
    // Replaces the description after parsing and fills the same row again, so the second call also
    // shows that SetAsset overwrites the text left by the first.
    auto fill = [&](const std::string& msg) {
        auto quest = Quest::Parse(QuestJson("q", "PROG", 10, 1));
        quest->msg = msg;
        row->Get<DailyQuestPopupItemHandler>()->SetAsset({}, Args{Value(quest)});
        return Text(row, "GoalText");
    };
    EXPECT_EQ(fill(std::string(29, 'a')), std::string(29, 'a'));
    // Thirty characters become the first 28 and two dots, which is again 30 long; 29 are left as
    // they are.
    EXPECT_EQ(fill(std::string(30, 'a')), std::string(28, 'a') + "..");
}

TEST_F(GoalsPopup, ThePopupListsTheGroupAndCountsDownToItsEnd) {
    Ref<Object> popup = Open("bonus/DailyQuest");
    // In milliseconds. The countdown is checked against this moment, so it has to agree with the
    // clock the fixture gives the engine. The group ends 3,723,000 ms later: 3,600 s + 120 s + 3
    // s, or 01:02:03.
    const int64_t now = 1'800'000'000'000;
    auto group =
        GroupQuest::Parse(R"({"id":"daily","status":"PROG","originalCnt":"3","obtainedCnt":"1","expiryDate":")" +
                          std::to_string(now + 3'723'000) + R"(","quests":[)" + QuestJson("a", "COMP", 20, 20) + "," +
                          QuestJson("b", "PROG", 10, 4) + "," + QuestJson("c", "ACTV", 5, 0) + "]}");
    popup->Get<DailyQuestPopupHandler>()->SetAsset({}, Args{Value(group)});
    Frames(3);
    EXPECT_EQ(Text(popup, "GoalsDone"), "1");
    EXPECT_EQ(Text(popup, "GoalsTotal"), "3");
    EXPECT_EQ(popup->FindDeep("GoalList")->Get<ListViewManager>()->TotalItems(), 4);
    // The last digit is left open because the frames run above may already have taken the
    // countdown below 03.
    EXPECT_NE(Text(popup, "GoalsTime").find("01:02:0"), std::string::npos) << Text(popup, "GoalsTime");
}

TEST_F(GoalsPopup, TheCounterWritesBothCountsInTheirColoursAndFillsItsGaugeWithoutDividingByNought) {
    Ref<Object> counter = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object>
  <DailyGoalsCountHandler lblCountStatus="#text" completeCountColor="#00FF00" totalCountColor="#FFFFFF"
                          dailGoalStatusAnim="#gauge" GoalCountSprites="#a;#b;#c" completedIndicatorSprite="coin"
                          defaultIndicatorSprite="popup_frame"/>
  <Object id="text"><Label/></Object>
  <Object id="gauge"><Image type="Filled"/></Object>
  <Object id="a"><Image/></Object><Object id="b"><Image/></Object><Object id="c"><Image/></Object>
</Object>)",
                                                                         "t"));
    // Gives the new handler a frame to start before the first message is sent to it.
    Frames(1);
    auto send = [](const char* json) {
        BroadcastManager::BroadcastMessage(BroadcastKeys::DailyGoalsCount,
                                           Args{Value(std::make_shared<DailyGoalsCountData>(Json::Parse(json)))});
    };
    auto handler = counter->Get<DailyGoalsCountHandler>();
    send(R"({"complete":"2","total":"3"})");
    // Colours given without alpha are written out with FF added. The total's colour opens before
    // the slash, so the slash is drawn in it too.
    EXPECT_EQ(counter->FindDeep("text")->Get<Label>()->Text(), "[00FF00FF]2 [FFFFFFFF]/ 3");
    EXPECT_NEAR(handler->FillData(), 2.f / 3.f, 1e-5);
    // With 2 of 3 done the second indicator takes the completed picture and the third keeps the
    // default one.
    EXPECT_EQ(counter->FindDeep("b")->Get<Image>()->sprite.name, "coin");
    EXPECT_EQ(counter->FindDeep("c")->Get<Image>()->sprite.name, "popup_frame");
    send(R"({"complete":"0","total":"0"})");
    // An exact comparison also catches 0 / 0, since NaN equals nothing.
    EXPECT_EQ(handler->FillData(), 0.f);
    send(R"({"complete":"5","total":"3"})");
    EXPECT_EQ(handler->FillData(), 1.f) << "held full";
    EXPECT_EQ(counter->FindDeep("c")->Get<Image>()->sprite.name, "popup_frame") << "the indicators stay";
}

} // namespace hv::test
