// The header's level bar: its texts and bar, the level-up clip, level-ups from the bus and the app's level record
// they keep up to date; and the profile's level record.
#include "bonus/level/LevelSlider.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "bonus/level/UserLevel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "media/AudioFixture.h"
#include "messages/notifications/RewardInfoData.h"
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv::test {

namespace {
// The smallest bar that works: LevelSlider finds its progress bar and two labels through the ids,
// and the name in _LevelUpSoundEffect is the one Played() counts in the tests.
constexpr const char* kBar = R"(<Object name="Bar">
  <LevelSlider _LevelUpSoundEffect="level_up" _progressBar="#fill" _level="#level" _pointDistribution="#xp"/>
  <Object id="fill"><ProgressBar/></Object>
  <Object id="level"><Label/></Object>
  <Object id="xp"><Label/></Object>
</Object>)";

// Wraps the record as the single argument a LevelXp message carries. The figures are strings in
// the JSON, as SetLevel takes them too.
Args LevelUp(const std::string& json) { return Args{Value(std::make_shared<LevelupData>(Json::Parse(json)))}; }
} // namespace

class LevelBar : public AudioTest {
protected:
    // Keeps the new object in bar, where Text and Fill look, so after a second Make they read the
    // newer one. The frame lets the slider start; by then it has taken up any level held in
    // UserProperty::UserLevel, so a test sets that record before calling this.
    Ref<LevelSlider> Make() {
        bar = E().GetAssets().Instantiate(*Assets::ParseText(kBar, "test"));
        Frames(1);
        return bar->Get<LevelSlider>();
    }
    std::string Text(const char* id) { return bar->FindDeep(id)->Get<Label>()->Text(); }
    float Fill() { return bar->FindDeep("fill")->Get<ProgressBar>()->Value(); }
    Ref<Object> bar;
};

TEST_F(LevelBar, ShowsTheLevelAndXpAndPlaysTheClipOnlyWhenTheLevelChanges) {
    auto slider = Make();
    // The arguments are level, percentage, XP and end points. The percentage is shown as given and
    // not worked out from the other two: 1200 of 2000 would be 60 %, yet text and bar both say 45.
    slider->SetLevel("7", "45", "1200", "2000");
    EXPECT_EQ(Text("level"), "LEVEL 7");
    EXPECT_EQ(Text("xp"), "XP - [73BDE1FF]1200[FFFFFF] / 2000 ([73BDE1FF]45%[FFFFFF])");
    EXPECT_FLOAT_EQ(Fill(), 0.45f);
    // The shared figure stays on the scale of 0 to 100, while the bar takes the same value as a
    // share from 0 to 1.
    EXPECT_FLOAT_EQ(UserProperty::LevelPercentage, 45);
    EXPECT_EQ(Played("level_up"), 0) << "the first level shown is no level-up";

    slider->SetLevel("7", "60", "1500", "2000");
    EXPECT_EQ(Played("level_up"), 0) << "the same level";
    // A new level with nothing else still changes the level text and plays the clip.
    slider->SetLevel("8", "", "", "");
    EXPECT_EQ(Played("level_up"), 1);
    EXPECT_EQ(Text("level"), "LEVEL 8");
    EXPECT_EQ(Text("xp"), "XP - [73BDE1FF]1500[FFFFFF] / 2000 ([73BDE1FF]60%[FFFFFF])")
        << "an empty percentage leaves the XP text and the bar";
    EXPECT_FLOAT_EQ(Fill(), 0.6f);

    // With the details off, the XP text is the bare percentage, without colours or XP figures.
    slider->isShowDetailLevelXpPercentage = false;
    slider->SetLevel("8", "5", "3100", "4000");
    EXPECT_EQ(Text("xp"), "5%");
    // Played counts from the start of the test, so 1 means that this call, with level 8 again,
    // added nothing.
    EXPECT_EQ(Played("level_up"), 1);
}

TEST_F(LevelBar, StartsFromTheKnownLevelAndFollowsLevelUpsIntoTheAppsRecord) {
    // The record has to be in place before Make, because the bar reads it when it starts and no
    // message is sent to fill it.
    auto known = std::make_shared<SlotUserInfo>();
    known->Level = "3", known->LevelPercent = "40", known->Xp = "1700", known->EndPoints = "3000";
    known->LoyaltyTier = "Gold", known->LoyaltyImg = "tiers/gold.png";
    UserProperty::UserLevel = known;
    Make();
    EXPECT_EQ(Text("level"), "LEVEL 3");
    EXPECT_FLOAT_EQ(Fill(), 0.4f);

    // Items of another kind and level-ups without a percentage are passed over.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LevelXp, Args{Value(std::string("4")), Value()});
    // An empty lvlp makes the bar pass over the whole message: neither its text nor the shared
    // record takes the new level 9.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LevelXp, LevelUp(R"({"lvl": "9", "lvlp": ""})"));
    EXPECT_EQ(Text("level"), "LEVEL 3");
    EXPECT_EQ(UserProperty::UserLevel->Level, "3");

    BroadcastManager::BroadcastMessage(BroadcastKeys::LevelXp,
                                       LevelUp(R"({"lvl": "4", "lvlp": "2", "xp": "3010", "endpt": "5000"})"));
    EXPECT_EQ(Text("level"), "LEVEL 4");
    EXPECT_EQ(Text("xp"), "XP - [73BDE1FF]3010[FFFFFF] / 5000 ([73BDE1FF]2%[FFFFFF])");
    EXPECT_EQ(Played("level_up"), 1);
    // Taken from UserProperty again after the message and not through known, so the checks hold
    // whether the slider changes the record in place or puts a new one there.
    const auto& level = *UserProperty::UserLevel;
    EXPECT_EQ(level.Level, "4");
    EXPECT_EQ(level.LevelPercent, "2");
    EXPECT_EQ(level.Xp, "3010");
    EXPECT_EQ(level.EndPoints, "5000");
    EXPECT_EQ(level.LoyaltyImg, "tiers/gold.png") << "a level-up without a tier picture keeps the known one";
    EXPECT_EQ(level.LoyaltyTier, "Gold");

    // A destroyed bar no longer listens; one made later starts from the figures kept, silently.
    DestroyNow(bar);
    BroadcastManager::BroadcastMessage(BroadcastKeys::LevelXp, LevelUp(R"({"lvl": "5", "lvlp": "1"})"));
    EXPECT_EQ(UserProperty::UserLevel->Level, "4");
    Make();
    EXPECT_EQ(Text("level"), "LEVEL 4");
    // Still the one clip from before: starting at a known level does not count as a change of
    // level.
    EXPECT_EQ(Played("level_up"), 1);
}

TEST_F(LevelBar, ALevelUpWithoutAKnownRecordStartsOne) {
    // The record is static and outlives a bar, so it is cleared here to be sure that nothing is
    // known when the bar starts.
    UserProperty::UserLevel = nullptr;
    Make();
    EXPECT_EQ(Text("level"), "") << "nothing known, nothing shown";
    BroadcastManager::BroadcastMessage(BroadcastKeys::LevelXp,
                                       LevelUp(R"({"lvl": "2", "lvlp": "10", "img": "t.png"})"));
    ASSERT_TRUE(UserProperty::UserLevel);
    EXPECT_EQ(UserProperty::UserLevel->Level, "2");
    EXPECT_EQ(UserProperty::UserLevel->LoyaltyImg, "t.png");
}

TEST(LevelBarPicture, TheTierBarIsTheTierPictureCutAtItsLastDot) {
    EXPECT_EQ(LevelSlider::BarImage("http://host/art/tier3.png"), "http://host/art/tier3_bar.png");
    // The folder has a dot of its own, so cutting at the first dot would lose the file name. The
    // picture's extension is replaced as well: an svg still gives a png bar.
    EXPECT_EQ(LevelSlider::BarImage("http://host/v1.2/tier3.svg"), "http://host/v1.2/tier3_bar.png");
    EXPECT_EQ(LevelSlider::BarImage("tier3"), "") << "no extension, no bar picture";
}

TEST(ProfileLevel, ReadsTheLevelBlockWithItsNumbersAndTierStart) {
    EXPECT_FALSE(UserLevel::Parse(""));
    EXPECT_FALSE(UserLevel::Parse("not json"));
    // Numbers are read both from quoted strings and from a bare number, as endpt is here. Several
    // fields are named differently from their keys: tstl fills tierLevel, lylc fills
    // LyltPtCurCount and rank fills UserRank.
    auto level = UserLevel::Parse(R"({"lvl": "7", "lvlp": "45", "stpt": "1000", "endpt": 2000, "xp": "1450",
        "startLyltPnt": "100", "endLyltPnt": "900", "lylc": "340", "lylt": "Gold", "img": "gold.png", "db": "5%",
        "dbName": "Daily bonus", "tstl": "5", "rank": "12", "desc": "Gold tier"})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->lvl, "7");
    EXPECT_FLOAT_EQ(level->stpt, 1000);
    EXPECT_DOUBLE_EQ(level->endpt, 2000);
    EXPECT_DOUBLE_EQ(level->xp, 1450);
    EXPECT_FLOAT_EQ(level->tierLevel, 5);
    EXPECT_EQ(level->startLyltPt, "100");
    EXPECT_EQ(level->LyltPtCurCount, "340");
    EXPECT_EQ(level->UserRank, "12");
    EXPECT_EQ(level->Desc, "Gold tier");
    EXPECT_EQ(level->dbName, "Daily bonus");
    // A level alone is enough for a record; numbers left out read as 0 and texts as empty.
    auto bare = UserLevel::Parse(R"({"lvl": "1"})");
    ASSERT_TRUE(bare);
    EXPECT_FLOAT_EQ(bare->tierLevel, 0) << "no tier start given";
    EXPECT_EQ(bare->lylt, "");

    auto top = MaxTier::Parse(R"({"title": "Diamond for good", "desc": "You hold the top tier."})");
    EXPECT_EQ(top->Title, "Diamond for good");
    EXPECT_EQ(top->Description, "You hold the top tier.");
    EXPECT_EQ(MaxTier::Parse(R"({"title": "Diamond"})")->Description, "");
}

} // namespace hv::test
