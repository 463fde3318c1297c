// The journey map on the client: the road's dots made from its stops, the share of the current quest held to the
// whole, the marker on the dot reached with the dots before it fading in one after another, and a spot's tip.
#include "bonus/goals/QuestRecords.h"
#include "bonus/journey/JourneyPathHandler.h"
#include "bonus/journey/JourneyQuestHandler.h"
#include "bonus/journey/JourneyQuestPopupHandler.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenAlpha.h"
#include "support/EngineFixture.h"

namespace hv::test {

// The expected dots fit the whole percentage plus one: 37.6 % gives 37 + 1 = 38, and the full
// distance gives 101. The result therefore runs from 1 to 101. Going past the end is held to 101,
// while a negative distance covered, or a total of 0 or less, gives dot 1.
TEST(JourneyPath, TheShareReachedPicksADotAndIsHeldToTheWhole) {
    struct Case {
        double covered, distance;
        int dot;
    };
    for (const Case& c : {Case{0, 50, 1}, Case{37.6, 100, 38}, Case{50, 50, 101}, Case{80, 50, 101}, Case{5, 0, 1},
                          Case{5, -3, 1}, Case{-4, 10, 1}})
        EXPECT_EQ(JourneyPathHandler::DotOf(c.covered, c.distance), c.dot) << c.covered << " of " << c.distance;
}

class JourneyMap : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme();
        E().GetTexts().Load();
    }
    // Builds a road of three stages with three quests each, with ids such as "s2-2" for the second
    // quest of the second stage. Only the current quest carries the count reached, out of 100, so
    // that count is also its percentage. All quests have the status PROG, even those before the
    // current one, so what the map shows as done has to follow from currentGroup and currentQuest
    // and not from a status.
    std::shared_ptr<JourneyQuest> Journey(const std::string& currentGroup, const std::string& currentQuest,
                                          const char* reached) {
        std::string groups;
        for (int g = 1; g <= 3; ++g) {
            std::string quests;
            for (int q = 1; q <= 3; ++q) {
                const std::string id = "s" + std::to_string(g) + "-" + std::to_string(q);
                const bool current = id == currentQuest;
                quests += std::string(q > 1 ? "," : "") + R"({"id":")" + id + R"(","status":"PROG","msg":"Quest )" +
                          id + R"(","order":")" + std::to_string(q) + R"(","originalCnt":"100","obtainedCnt":")" +
                          (current ? reached : "0") + R"("})";
            }
            const std::string id = "s" + std::to_string(g);
            groups += std::string(g > 1 ? "," : "") + R"({"id":")" + id + R"(","status":"PROG","currentQuest":[)" +
                      (id == currentGroup ? "\"" + currentQuest + "\"" : "") + R"(],"quests":[)" + quests + "]}";
        }
        return JourneyQuest::Parse(R"({"title":"Road","status":"PROG","avatar":"","currentGroup":[")" + currentGroup +
                                   R"("],"group":[)" + groups + "]}");
    }
};

TEST_F(JourneyMap, TheRoadIsRevealedUpToTheMarkerOnTheDotReached) {
    Ref<Object> screen = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object><Canvas/></Object>)", "t"));
    Ref<Object> popup = E().GetAssets().Instantiate("bonus/JourneyQuest", screen);
    auto handler = popup->Get<JourneyQuestPopupHandler>();
    auto road = handler->mJourneyPathHandler;
    // Stage and quest are counted from 0, so Dots(1, 1) belongs to "s2-2". Index 0 of the list is
    // the path object itself, which makes an index equal to the dot number that DotOf returns. The
    // dots already exist here, before SetAsset has brought a journey.
    ASSERT_EQ(road->Dots(1, 1).size(), 1u + JourneyPathHandler::kDotsPerPath) << "the path object, then its dots";
    EXPECT_TRUE(road->Dots(3, 0).empty()) << "no fourth stage";
    EXPECT_TRUE(road->Dots(0, 3).empty()) << "no fourth quest";

    handler->SetAsset({}, Args{Value(Journey("s2", "s2-2", "37.6"))});
    // Read again after SetAsset, because the marker now hangs on one of the dots and must not be
    // listed among them.
    const auto dots = road->Dots(1, 1);
    ASSERT_EQ(dots.size(), 1u + JourneyPathHandler::kDotsPerPath) << "the marker is no dot";
    ASSERT_TRUE(road->Marker());
    EXPECT_EQ(road->Marker()->Parent(), dots[38]) << "37.6 % stands on dot 38";
    // The dots start one after another, 0.05 s apart after a first 0.5 s, so dot 38 begins its
    // fade at 0.5 + 1.9 = 2.4 s.
    EXPECT_FLOAT_EQ(dots[38]->Get<TweenAlpha>()->delay, 0.5f + 0.05f * 38);
    // Three seconds at 60 frames a second, which leaves dot 38 its 2.4 s of delay and 0.6 s to
    // fade in fully.
    Frames(60 * 3);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(dots[38]);
    EXPECT_FLOAT_EQ(dots[38]->Get<Image>()->color.a, 1.f);
    EXPECT_LT(dots[39]->Get<Image>()->color.a, 0.5f) << "the road past the marker stays faint";
    // 101 is the highest dot DotOf can give, so this is the far end of the last quest in the stage
    // before the current one.
    EXPECT_FLOAT_EQ(road->Dots(0, 2)[101]->Get<Image>()->color.a, 1.f) << "the quests done show whole";
    EXPECT_FLOAT_EQ(road->Dots(1, 0)[50]->Get<Image>()->color.a, 1.f);
    EXPECT_LT(road->Dots(2, 0)[1]->Get<Image>()->color.a, 0.5f) << "the stage ahead is not begun";
}

TEST_F(JourneyMap, ASpotTellsItsQuestAndASecondTapKeepsTheTipItsFullTime) {
    Ref<Object> spot = E().GetAssets().Instantiate("bonus/JourneySpot");
    auto handler = spot->Get<JourneyQuestHandler>();
    auto quest = Quest::Parse(R"({"id":"q","msg":"Spin 10 times","order":"3","status":"COMP"})");
    // The second argument chooses on which side the tip opens; the checks after the tap expect
    // that side alone to be active.
    handler->SetAsset({}, Args{Value(quest), Value(TipDirection::Right)});
    EXPECT_EQ(spot->FindDeep("SpotNumber")->Get<Label>()->Text(), "3");
    EXPECT_TRUE(spot->FindDeep("SpotTick")->ActiveSelf());
    handler->OnClickQuest();
    EXPECT_TRUE(spot->FindDeep("TipRight")->ActiveSelf());
    EXPECT_FALSE(spot->FindDeep("TipLeft")->ActiveSelf());
    // The second tap comes after 2 s, while the first tip is still up. 150 frames later 4.5 s have
    // passed since the first tap but 2.5 s since the second, so the tip is still there only if the
    // tap restarted its time. Another 40 frames make 190, just past the 180 of three seconds.
    Frames(120);
    handler->OnClickQuest();
    Frames(150);
    EXPECT_TRUE(handler->IsTipShowing()) << "three seconds from the second tap";
    Frames(40);
    EXPECT_FALSE(handler->IsTipShowing());
    EXPECT_FALSE(spot->FindDeep("TipRight")->ActiveSelf());
}

} // namespace hv::test
