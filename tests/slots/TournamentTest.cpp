// Tournament records, the side panel against the real back end, its rows and pop-ups, and the spin meter.
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenColor.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/WidgetFixture.h"
#include "media/images/LazyLoader.h"
#include "messages/StatusDialog.h"
#include "messages/payloads/events/ClassicPlayerRank.h"
#include "slots/SlotBackend.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/tournament/CharmMeterSpritehandler.h"
#include "slots/tournament/CharmsData.h"
#include "slots/tournament/CharmsMeterHandler.h"
#include "slots/tournament/CharmsMeterObj.h"
#include "slots/tournament/CharmsMeterSpriteHandlerWithFillAmount.h"
#include "slots/tournament/ClassicLeaderBoardItemHandler.h"
#include "slots/tournament/GlobalLeaderBoardHandler.h"
#include "slots/tournament/GlobalLeaderBoardList.h"
#include "slots/tournament/GlobalLeaderboardData.h"
#include "slots/tournament/GlobalLeaderboardItemHandler.h"
#include "slots/tournament/LeaderBoardData.h"
#include "slots/tournament/LeaderBoardItemHandler.h"
#include "slots/tournament/SlotLeaderBoard.h"
#include "slots/tournament/SlotLeaveTournamentPopupHandler.h"
#include "slots/tournament/SlotTournamentHandler.h"
#include "slots/tournament/SlotTournamentWinnersItemHandler.h"
#include "slots/tournament/SlotTournamentWinnersPopupHandler.h"
#include "slots/tournament/SlotTournamentWonPopupHandler.h"
#include "slots/tournament/TournamentData.h"
#include "slots/tournament/TournamentWinnersResponse.h"
#include "store/balance/BalanceInfo.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {
namespace {

/// Stands in for the notification manager that fills a pop-up.
class PopupOwner final : public Component, public INotificationPopupListener {
public:
    // Counts the releases, so that a test can tell that a closing pop-up let go of its owner
    // exactly once.
    void ReleaseViewController() override { ++released; }
    void PopupClosed(NotificationType) override {}
    int released = 0;
};
HV_COMPONENT(PopupOwner);

/// Every chip balance sent on the bus: the wallet's figure, and whether a flight's start came with it.
class WalletWatch final : public Component, public IBroadcastListner {
public:
    // Messages without a BalanceUpdate are skipped. Each update adds one entry to all three lists,
    // so the same index in balances, hinted and timed speaks of the same message.
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        auto update = datas ? datas->FirstAs<BalanceUpdate>() : nullptr;
        if (!update) return;
        balances.push_back(update->balance);
        hinted.push_back(update->flight != nullptr);
        timed.push_back(update->receivedTime > 0);
    }
    std::vector<std::string> balances;
    std::vector<bool> hinted;
    std::vector<bool> timed;
};
HV_COMPONENT(WalletWatch);

// Builds the message a pop-up is filled from: the given JSON becomes its data, and the detail is a
// fixed card with one content entry and one button. The entry's title, "Royal Gems", is what the
// heading is later compared with, not the outer title "Winners".
std::shared_ptr<NotificationMessage> TournamentNotification(const char* data) {
    auto message = std::make_shared<NotificationMessage>();
    message->notifType = NotificationType::Explicit;
    message->data = Value(Json::Parse(data));
    message->detail = NotificationDetail::Parse(Json::Parse(
        R"({"title":["Winners"],"cont":[{"title":["Royal Gems"],"msg":["Well played"],"btn":[{"name":"Great","cmd":"CLOSE"}]}]})"));
    return message;
}

std::string LabelText(const Ref<Object>& root, std::string_view name) {
    auto object = root->FindDeep(name, true);
    auto label = object ? object->GetInChildren<Label>(true) : Ref<Label>();
    return label ? label->Text() : "<none>";
}

TEST(TournamentRecords, EmptyListsAndMissingKeysReadAsTheServerMeantThem) {
    auto data = TournamentData::Parse(Json::Parse(R"({"tourActvStatus":"false","remainDur":"0","msg":"Soon",
                                                      "payPerc":[],"tipTitle":[]})"));
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->tourActvStatus);
    EXPECT_EQ(data->msg, "Soon");
    ASSERT_TRUE(data->payPercent) << "an empty share table is a table";
    EXPECT_TRUE(data->payPercent->empty());
    EXPECT_FALSE(data->tipTitle) << "an empty title list is no list";
    EXPECT_FALSE(TournamentData::Parse(Json::Parse("{}")));
    // One unknown key is enough to make a record. The missing share table then stays null, which
    // differs from the empty table that "payPerc":[] gives above.
    EXPECT_FALSE(TournamentData::Parse(Json::Parse(R"({"TourName":"T"})"))->payPercent);

    // The payload's own flag reaches one row further than the line: with mlindex 2 the first three
    // rows are flagged and the fourth is not. The panels' tests below expect only the rows above
    // the line to count as paid.
    LeaderBoardData board(
        Json::Parse(R"({"mlindex":"2","ranks":[{"rank":"1"},{"rank":"2"},{"rank":"3"},{"rank":"4"}]})"));
    ASSERT_TRUE(board.HasRows());
    std::vector<bool> paid;
    for (auto& row : *board.Ranks)
        paid.push_back(row->IsUnderMoneyLine);
    EXPECT_EQ(paid, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(LeaderBoardData(Json::Parse(R"({"ranks":[]})")).Ranks);

    // Page 2 of 2, so nothing more is to be asked for. The empty second entry still takes up a
    // place in the list.
    auto page = GlobalLeaderBoardList::ParseGlobalData(R"({"cp":"2","tp":"2","ranks":[{"name":"A"},{}]})");
    ASSERT_TRUE(page && page->LeaderBoardList);
    ASSERT_EQ(page->LeaderBoardList->size(), 2u);
    EXPECT_EQ((*page->LeaderBoardList)[0]->index, 0);
    EXPECT_EQ((*page->LeaderBoardList)[1]->index, 0) << "an empty row is a blank row at 0";
    EXPECT_FALSE(page->HasMore()) << "the last page asks for no more";

    // The number 7 and the text "x" stand where records belong. They are dropped, not kept as null
    // entries, so one winner remains of three elements.
    auto winners = TournamentWinnersResponse::Parse(
        Json::Parse(R"({"balance":"900","winnerList":{"ranks":[7,{"rank":"1","name":"A"},"x"]}})"));
    ASSERT_TRUE(winners && winners->WinnersList);
    EXPECT_EQ(winners->WinnersList->size(), 1u) << "a winner that is not a record leaves no hole in the list";
    auto noList = TournamentWinnersResponse::Parse(Json::Parse(R"({"balance":"900"})"));
    ASSERT_TRUE(noList);
    EXPECT_EQ(noList->balance, "900");
    EXPECT_FALSE(noList->WinnersList);
}

// Base for the tests that need templates but no back end. The engine has to be set up first; then
// the texts and the theme are loaded, so that labels and sprites have their real contents when a
// template is instantiated.
class TournamentScreens : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
    }
};

TEST_F(TournamentScreens, EveryWinnerBelowTheMedalsWearsANumberedBadgeAndTheLevelReadsAsOneText) {
    // One row is filled again for each case, as a list does when it recycles rows. So each rank
    // must also switch off the badge the rank before it left on.
    auto row = E().GetAssets().Instantiate("slots/TournamentWinnerRow");
    auto handler = row->Get<SlotTournamentWinnersItemHandler>();
    auto shown = [&](const char* id) { return row->FindDeep(id, true)->ActiveSelf(); };
    // Ranks 1 to 3 have a medal of their own, and from 4 on they share the "fourth" badge, which
    // carries the number as text. A rank that is no number gets no badge at all.
    const struct {
        const char* rank;
        const char* badge; // nullptr: none
    } cases[] = {{"1", "first"}, {"3", "third"}, {"4", "fourth"}, {"5", "fourth"}, {"12", "fourth"}, {"-", nullptr}};
    for (const auto& c : cases) {
        handler->SetAsset({}, Args{Value(PlayerRank::Parse(
                                  Json::Parse(std::string(R"({"name":"P","lvl":"7","rank":")") + c.rank + R"("})")))});
        for (const char* badge : {"first", "second", "third", "fourth"})
            EXPECT_EQ(shown(badge), c.badge && std::string(c.badge) == badge) << "rank " << c.rank << " " << badge;
        if (c.badge && std::string(c.badge) == "fourth")
            EXPECT_EQ(row->FindDeep("rankNumber", true)->Get<Label>()->Text(), c.rank);
        EXPECT_EQ(row->FindDeep("Level", true)->Get<Label>()->Text(), "Level 7") << "no gap between word and number";
    }
}

TEST_F(TournamentScreens, TheLeaveTextCountsWholeMinutesAndSeconds) {
    // Minutes and seconds are whole parts, and a part that is zero is left out: 330 is 5 x 60 +
    // 30, 300 leaves no seconds to name, 45.7 is cut to 45 and not rounded up to 46, and 0 leaves
    // neither part.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{330, "Only 5 minutes 30 seconds left!"},
                 {300, "Only 5 minutes left!"},
                 {45.7, "Only 45 seconds left!"},
                 {0, "Only left!"}};
    for (const auto& c : cases)
        EXPECT_EQ(SlotLeaveTournamentPopupHandler::LeaveText(c.seconds), c.text) << c.seconds;
}

TEST_F(TournamentScreens, RankingRowsTakeTheirFrameClampedToTheFramesThereAre) {
    // The last segment of the address is replaced by the version folder and a frame's name. Place
    // 1 takes rank1, 7 takes the common "other", and the current user's flag wins over place 2.
    // With an empty version the address comes back unchanged.
    EXPECT_EQ(LeaderBoardItemHandler::FrameAddress("http://x/frames/a.png", "v2", 1, false),
              "http://x/frames/v2/rank1.png");
    EXPECT_EQ(LeaderBoardItemHandler::FrameAddress("http://x/frames/a.png", "v2", 7, false),
              "http://x/frames/v2/other.png");
    EXPECT_EQ(LeaderBoardItemHandler::FrameAddress("http://x/frames/a.png", "v2", 2, true),
              "http://x/frames/v2/currentuser.png");
    EXPECT_EQ(LeaderBoardItemHandler::FrameAddress("http://x/a.png", "", 2, false), "http://x/a.png");

    // The row template has four medals, the last a plain one: rank 7 wears it, a rank that is no number none. The
    // top three sit on their tier's star and bar; the others on the plain disc and the default bar.
    auto row = E().GetAssets().Instantiate("slots/LeaderBoardRow");
    auto handler = row->Get<LeaderBoardItemHandler>();
    auto shown = [&](const char* id) { return row->FindDeep(id, true)->ActiveSelf(); };
    auto sprite = [&](const char* id) { return row->FindDeep(id, true)->Get<Image>()->sprite.name; };
    // Fills the same row again and again with no target object, which this handler accepts; the
    // classic row's handler further down does nothing without one.
    auto fill = [&](const std::string& json) {
        handler->SetAsset({}, Args{Value(PlayerRank::Parse(Json::Parse(json)))});
    };
    const struct {
        const char* rank;
        const char* medal; // nullptr: none
        const char* star;  // nullptr: no star behind the avatar
        const char* bar;
    } ranks[] = {
        {"1", "gold", "slots/rank_star_gold", "slots/rank_bar_gold"},
        {"3", "bronze", "slots/rank_star_bronze", "slots/rank_bar_bronze"},
        {"7", "plain", nullptr, "slots/rank_bar_default"},
        {"-", nullptr, nullptr, "slots/rank_bar_default"},
    };
    // The row passes from rank 1 to 3, to 7 and to "-", so each step proves that the medal, star
    // and bar of the step before are taken back. Star and disc exclude each other.
    for (const auto& c : ranks) {
        fill(std::string(R"({"name":"P","rank":")") + c.rank + R"("})");
        for (const char* medal : {"gold", "silver", "bronze", "plain"})
            EXPECT_EQ(shown(medal), c.medal && std::string(c.medal) == medal) << "rank " << c.rank << " " << medal;
        EXPECT_EQ(shown("Star"), c.star != nullptr) << "rank " << c.rank;
        if (c.star) EXPECT_EQ(sprite("Star"), c.star);
        EXPECT_EQ(shown("Disc"), c.star == nullptr) << "the plain disc stands in for the star";
        EXPECT_EQ(sprite("NameBar"), c.bar) << "rank " << c.rank;
    }

    // A paid place keeps the prize's colour; one below the money line fades it.
    auto tween = row->FindDeep("Pays", true)->Get<TweenColor>();
    for (bool paid : {false, true}) {
        // The flag is set by hand because it is not read from a single row's JSON here; a ranking
        // decides it from the money line.
        auto rank = PlayerRank::Parse(Json::Parse(R"({"rank":"2","name":"P","score":"10"})"));
        rank->IsUnderMoneyLine = paid;
        handler->SetAsset({}, Args{Value(rank)});
        // Jumps to the end of the colour change, so that the label can be read at once, without
        // running frames.
        tween->Finish();
        EXPECT_EQ(row->FindDeep("Pays", true)->Get<Label>()->color, paid ? tween->from : tween->to) << paid;
    }

    // This row keeps nine characters of a long name, the space included, before the two dots:
    // "Somebody " and "..". The classic row below cuts one character earlier.
    fill(R"({"rank":"7","name":"Somebody Long Named","score":"1234567"})");
    EXPECT_EQ(LabelText(row, "Name"), "Somebody ..");
    EXPECT_EQ(LabelText(row, "Pays"), "1,234,567");
    // The player's own row says "You" in place of the name, and it does so even where the rank is
    // no number.
    fill(R"({"rank":"-","name":"B","currentuser":"true"})");
    EXPECT_EQ(LabelText(row, "Name"), "You");
    EXPECT_TRUE(row->FindDeep("Me", true)->ActiveSelf());
}

TEST_F(TournamentScreens, ARecycledRankingRowLetsGoOfTheLastPlayersPicturesAndWearsItsFrameWithoutARankLabel) {
    auto row = E().GetAssets().Instantiate("slots/LeaderBoardRow");
    auto handler = row->Get<LeaderBoardItemHandler>();
    auto fill = [&](const std::string& json) {
        handler->SetAsset({}, Args{Value(PlayerRank::Parse(Json::Parse(json)))});
    };
    fill(R"({"rank":"1","name":"A","imgurl":"http://127.0.0.1:9/a.png","vipImg":"http://127.0.0.1:9/v.png"})");
    // Read straight after the fill, with no frame in between: it is enough that a load was
    // started, and the pictures need not arrive. Without this check the NONE expected below could
    // also mean that nothing was ever loaded.
    ASSERT_NE(handler->sprtImg->LoaderStatus, ImageLoadStatus::NONE);
    ASSERT_NE(handler->vipLoyaltyImg->LoaderStatus, ImageLoadStatus::NONE);
    fill(R"({"rank":"2","name":"B"})");
    // Both the status and the sprite are looked at, because a loader set back to NONE could still
    // leave the old picture on the image.
    for (auto* loader : {&handler->sprtImg, &handler->vipLoyaltyImg}) {
        EXPECT_EQ((*loader)->LoaderStatus, ImageLoadStatus::NONE) << "the last player's picture is dropped";
        EXPECT_TRUE((*loader)->_image->sprite.name.empty());
    }

    // A template without the rank's label still shows the rank's medal and tier backgrounds.
    handler->lblRank = nullptr;
    fill(R"({"rank":"1","name":"A"})");
    EXPECT_TRUE(row->FindDeep("gold", true)->ActiveSelf());
    EXPECT_EQ(row->FindDeep("NameBar", true)->Get<Image>()->sprite.name, "slots/rank_bar_gold");
}

TEST_F(TournamentScreens, TappingARankingRowOpensAnotherPlayersCardOrTheOwnEmojis) {
    auto row = E().GetAssets().Instantiate("slots/LeaderBoardRow");
    auto handler = row->Get<LeaderBoardItemHandler>();
    std::string told; // without a scene the not-yet-available notice goes to the log
    // The sink holds a reference to the local text, so it has to be taken off before the test
    // ends; otherwise a later log line would write to a string that is gone.
    log::SetSink([&](LogLevel, std::string_view, std::string_view text) { told += std::string(text) + "\n"; });
    // Makes "ext-9" the player's own id, so that the third row is recognised by its id alone. The
    // property is static and outlives the test, which is why it is emptied again at the end.
    UserProperty::UDID_EXTERNAL("ext-9");
    const struct {
        const char* json;
        const char* feature;
    } cases[] = {
        {R"({"rank":"2","name":"B","id":"ext-1"})", "Player cards"},
        {R"({"rank":"1","name":"A","id":"ext-2","currentuser":"true"})", "Emojis"},
        {R"({"rank":"3","name":"C","id":"ext-9"})", "Emojis"}, // the own account, though the row is not flagged
    };
    for (const auto& c : cases) {
        // Without this an "Emojis" line left from the second case would satisfy the third.
        told.clear();
        handler->SetAsset({}, Args{Value(PlayerRank::Parse(Json::Parse(c.json)))});
        handler->OnClickPlayerItem();
        EXPECT_NE(told.find(std::string(c.feature) + ": not available yet"), std::string::npos) << c.json << told;
    }
    log::SetSink(nullptr);
    UserProperty::UDID_EXTERNAL("");
}

TEST_F(TournamentScreens, GlobalRowsAlternateTheirBackgroundGroupTheChipsAndRingFriendsApart) {
    auto row = E().GetAssets().Instantiate("slots/GlobalLeaderBoardRow");
    auto handler = row->Get<GlobalLeaderboardItemHandler>();
    auto sprite = [&](const char* id) { return row->FindDeep(id, true)->Get<Image>()->sprite.name; };
    // The background follows the index given to Parse, not the rank in the text: index 0 wears
    // row_odd and index 1 row_even. The friend flag decides the ring on its own.
    const struct {
        const char* json;
        int index;
        const char* background;
        const char* ring;
    } rows[] = {
        {R"({"rank":"7","score":"1234567","friend":"true"})", 0, "slots/row_odd", "slots/avatar_ring_friend"},
        {R"({"rank":"8","score":"12","friend":"false"})", 1, "slots/row_even", "slots/avatar_ring"},
    };
    for (const auto& c : rows) {
        handler->SetAsset({}, Args{Value(GlobalLeaderboardData::Parse(c.json, c.index))});
        EXPECT_EQ(sprite("background"), c.background) << c.json;
        EXPECT_EQ(sprite("Ring"), c.ring) << c.json;
    }
    // The row still shows the last case of the loop, rank 8.
    EXPECT_EQ(LabelText(row, "Rank"), "#8");
    handler->SetAsset({}, Args{Value(GlobalLeaderboardData::Parse(R"({"score":"1234567"})", 0))});
    EXPECT_EQ(LabelText(row, "Chips"), "1,234,567");

    // Recycled for a player without pictures, the row lets go of the last player's.
    handler->getAvatarOutlineLocal = false;
    handler->SetAsset({}, Args{Value(GlobalLeaderboardData::Parse(
                              R"({"imgurl":"http://127.0.0.1:9/a.png","vipImg":"http://127.0.0.1:9/v.png",
                                  "avOutLine":"http://127.0.0.1:9/o.png"})",
                              0))});
    // Pointers to the handler's fields, so each check reads what the field holds at that moment. A
    // template may lack one of the loaders; such a null one is passed over.
    auto loaders = {&handler->_GlobalLeaderImage, &handler->_loyaltyIcon, &handler->_avatarOutline};
    for (auto* loader : loaders)
        if (*loader) ASSERT_NE((*loader)->LoaderStatus, ImageLoadStatus::NONE);
    handler->SetAsset({}, Args{Value(GlobalLeaderboardData::Parse(R"({"score":"5"})", 1))});
    for (auto* loader : loaders)
        if (*loader) EXPECT_EQ((*loader)->LoaderStatus, ImageLoadStatus::NONE);
}

TEST_F(TournamentScreens, ClassicRowsShowThePlayerPulseANewLevelAndOpenTheRightProfile) {
    auto row = E().GetAssets().Instantiate("slots/ClassicLeaderBoardRow");
    auto handler = row->Get<ClassicLeaderBoardItemHandler>();
    // This handler wants the row itself as its target and takes the player from the second
    // argument; the first one is filled with a text to show that it is not looked at.
    auto fill = [&](const std::string& json) {
        handler->SetAsset(Value(row),
                          Args{Value(std::string("ignored")), Value(ClassicPlayerRank::Parse(Json::Parse(json)))});
    };
    // The pulse plays only when a level rises above one already shown. The steps below go through
    // a first 7, a repeated 7 and then 8, and only the last starts it.
    auto pulse = row->FindDeep("Level", true)->Get<TweenScale>();
    auto like = row->FindDeep("Like", true)->Get<Button>();

    handler->SetAsset({}, Args{Value(ClassicPlayerRank::Parse(Json::Parse(R"({"name":"Nobody"})")))});
    EXPECT_EQ(handler->playerId, "") << "nothing happens without a target";

    // Eight characters of the name are kept here before the two dots, and the balance is written
    // in groups of three.
    fill(
        R"({"id":"u7","name":"Somebody Long","lvl":"7","balance":"1234567","friend":"true","imgurl":"http://m/a.png"})");
    EXPECT_EQ(LabelText(row, "Name"), "Somebody..");
    EXPECT_EQ(LabelText(row, "Chips"), "1,234,567");
    EXPECT_EQ(LabelText(row, "Level"), "7");
    EXPECT_FALSE(pulse->IsPlaying()) << "a first level is no level-up";
    EXPECT_TRUE(row->FindDeep("Friend", true)->ActiveSelf());
    EXPECT_TRUE(like->interactable);
    EXPECT_EQ(handler->playerId, "u7");

    // A record may carry only some fields. The friend mark follows this one and goes out, while
    // the missing name leaves the label alone.
    fill(R"({"id":"u7","lvl":"7","friend":"false"})");
    EXPECT_FALSE(pulse->IsPlaying()) << "the same level again";
    EXPECT_FALSE(row->FindDeep("Friend", true)->ActiveSelf());
    EXPECT_EQ(LabelText(row, "Name"), "Somebody..") << "a row without a name keeps the one shown";
    fill(R"({"id":"u7","lvl":"8"})");
    EXPECT_TRUE(pulse->IsPlaying()) << "up a level";
    EXPECT_EQ(LabelText(row, "Level"), "8");

    std::vector<std::string> lines;
    // Gathers each log line, since the taps are told apart by what they log. The sink refers to
    // the local list and is removed before the picture checks, once no more lines are needed.
    log::SetSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    auto said = [&](const std::string& what) {
        return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(what) != std::string::npos; });
    };
    // Both profiles are asked of the server, each its own way: the rows lead to a real pop-up, not to a notice.
    handler->OnClickProfile();
    EXPECT_TRUE(said("profile of u7")) << "another player's profile";
    EXPECT_FALSE(said("not available yet"));
    // A like can be given once: the tap itself switches the button off, before any answer. It
    // comes back when the row is filled for another player, as the end of this test checks.
    handler->OnClickLike();
    EXPECT_FALSE(like->interactable);
    EXPECT_TRUE(said("OnClickLike : u7"));

    // Drops the lines of the other player's profile, so that the checks below hear only what the
    // own row says.
    lines.clear();
    fill(R"({"id":"me","name":"Me","currentuser":"true"})");
    EXPECT_TRUE(handler->Currentuser);
    EXPECT_FALSE(like->interactable) << "no likes for oneself";
    handler->OnClickProfile();
    EXPECT_FALSE(said("profile of me")) << "the player's own profile, not another's";
    EXPECT_FALSE(said("not available yet"));
    EXPECT_FALSE(said("Player profiles"));
    log::SetSink(nullptr);

    // Recycled for another player without a picture: the like comes back and the last face goes.
    auto avatar = row->FindDeep("Avatar", true)->Get<LazyLoader>();
    ASSERT_TRUE(avatar);
    fill(R"({"id":"u9","name":"Other","imgurl":"http://127.0.0.1:9/b.png"})");
    // Makes sure that a picture was on its way, so that the NONE after the next fill really shows
    // it being dropped.
    ASSERT_NE(avatar->LoaderStatus, ImageLoadStatus::NONE);
    fill(R"({"id":"u8","name":"Another"})");
    EXPECT_TRUE(like->interactable);
    EXPECT_EQ(avatar->LoaderStatus, ImageLoadStatus::NONE);
}

TEST_F(TournamentScreens, TheMeterWritesTheCountAndIgnoresAnEmptyTarget) {
    auto panel = E().GetAssets().Instantiate("slots/LeaderBoardPanel");
    auto meter = panel->Get<CharmsMeterHandler>();
    // The handler listens for UpdateCharms by itself; the test never calls it directly but only
    // sends the message and lets two frames pass.
    ASSERT_TRUE(meter);
    BroadcastManager::BroadcastMessage(
        BroadcastKeys::UpdateCharms,
        Args{Value(std::make_shared<CharmsData>(Json::Parse(R"({"cp":"0","endcp":"0"})")))});
    Frames(2);
    // The count is turned into a percentage of endcp, so a target of 0 would mean a division by
    // zero. The message is ignored, and not even the animator is made.
    EXPECT_FALSE(meter->Animator()) << "a target of 0 is no percentage";
    BroadcastManager::BroadcastMessage(
        BroadcastKeys::UpdateCharms,
        Args{Value(std::make_shared<CharmsData>(Json::Parse(R"({"cp":"30","endcp":"120"})")))});
    Frames(2);
    // Both meters get the text "cp/endcp", whichever of the two is on show, so switching the mode
    // needs no new message.
    EXPECT_EQ(LabelText(panel, "SoloCount"), "30/120");
    EXPECT_EQ(LabelText(panel, "TourneyCount"), "30/120");
}

TEST_F(TournamentScreens, TheWinnersPopupListsTheWinnersAndSendsTheBalanceOnceWhateverIsTapped) {
    auto owner = W().Create("manager")->Add<PopupOwner>();
    auto watch = W().Create("watch")->Add<WalletWatch>();
    // Registered before the pop-up exists, so that no balance it sends can be missed.
    BroadcastManager::AddListener(BroadcastKeys::ChipBalance, Ref<Component>(watch));
    auto popup = E().GetAssets().Instantiate("slots/TournamentWinnersPopup");
    auto handler = popup->Get<SlotTournamentWinnersPopupHandler>();
    // The owner travels as a plain Component in the first value and the notification in the
    // arguments. The pop-up reports its release back to that owner.
    handler->SetAsset(Value(Ref<Component>(owner.Get())),
                      Args{Value(TournamentNotification(R"({"balance":"1500","winnerList":{"ranks":[
                          {"rank":"1","name":"Ann","pays":"2,000,000","currentuser":"true"},{"rank":"2","name":"Bo"}]}})"))});
    Frames(2);
    ASSERT_TRUE(handler->_ListViewManager->ListViewData());
    EXPECT_EQ(handler->_ListViewManager->ListViewData()->size(), 2u);
    EXPECT_EQ(LabelText(popup, "Heading"), "Royal Gems");
    EXPECT_TRUE(popup->FindDeep("Shine", true)->ActiveSelf());

    // The first tap sends the balance with the flight's start and waits; the second does nothing.
    handler->OnClickActionButton(0, 0, ActionType::Button);
    handler->OnClickActionButton(0, 0, ActionType::Button);
    EXPECT_EQ(watch->balances, std::vector<std::string>{"1500"});
    EXPECT_EQ(watch->hinted, std::vector<bool>{true});
    EXPECT_EQ(watch->timed, std::vector<bool>{true}) << "timed when made: a resend with an earlier time is dropped";
    // The wait counted in frames, sixty to a second. The checks stand five frames on either side
    // of it: for a wait of one second the pop-up must be there after 55 frames and gone after 65.
    const int stays = static_cast<int>(SlotTournamentWinnersPopupHandler::kAnimationSeconds * 60);
    Frames(stays - 5);
    EXPECT_TRUE(popup) << "the pop-up stays while the chips set off";
    Frames(10);
    // A Ref reads as false once its object is destroyed, so this tells that the pop-up has closed.
    EXPECT_FALSE(popup) << "and closes within a second of the press";
    EXPECT_LE(SlotTournamentWinnersPopupHandler::kAnimationSeconds, 1.0);
    EXPECT_EQ(owner->released, 1);
    // Closing sends the same wallet again, which a header that has it already drops by its time.
    ASSERT_EQ(watch->balances.size(), 2u);

    // A template that lists the balance twice sends it twice.
    auto twice = E().GetAssets().Instantiate("slots/TournamentWinnersPopup");
    auto twiceHandler = twice->Get<SlotTournamentWinnersPopupHandler>();
    // Keys and messages are two lists read side by side, so both have to grow together. The
    // template already lists the balance once, which makes two.
    twiceHandler->_BroadcastKeys.push_back(BroadcastKeys::ChipBalance);
    twiceHandler->_BroadcastMessages.emplace_back();
    twiceHandler->SetAsset(Value(Ref<Component>(owner.Get())),
                           Args{Value(TournamentNotification(R"({"balance":"42"})"))});
    // The watcher still holds the first pop-up's balances, so only the difference is compared.
    const size_t sent = watch->balances.size();
    twiceHandler->OnClickActionButton(0, 0, ActionType::Button);
    EXPECT_EQ(watch->balances.size(), sent + 2);
    // Removed while it is still waiting for its chips, so that no later frame can close it and mix
    // another 42 into the balances checked next.
    DestroyNow(twice);

    // Without animations the button acts at once, and the pop-up sends nothing of its own.
    auto plain = E().GetAssets().Instantiate("slots/TournamentWinnersPopup");
    auto plainHandler = plain->Get<SlotTournamentWinnersPopupHandler>();
    // Set before the pop-up is filled. The press then closes it at once, and the one balance that
    // goes out carries no flight.
    plainHandler->isAnimationEnabled = false;
    plainHandler->SetAsset(Value(Ref<Component>(owner.Get())),
                           Args{Value(TournamentNotification(R"({"balance":"9"})"))});
    plainHandler->OnClickActionButton(0, 0, ActionType::Button);
    Frames(1);
    EXPECT_FALSE(plain);
    EXPECT_EQ(watch->balances.back(), "9");
    // The last entry belongs to the 9 just sent, since the three lists grow together.
    EXPECT_EQ(watch->hinted.back(), false);

    // The won pop-up hands its balance over when it closes.
    auto won = E().GetAssets().Instantiate("slots/TournamentWonPopup");
    won->Get<SlotTournamentWonPopupHandler>()->SetAsset(Value(Ref<Component>(owner.Get())),
                                                        Args{Value(TournamentNotification(R"({"balance":"777"})"))});
    // Taken just before the press, to show that this pop-up sends its balance exactly once.
    const size_t before = watch->balances.size();
    won->Get<SlotTournamentWonPopupHandler>()->OnClickActionButton(0, 0, ActionType::Button);
    EXPECT_EQ(watch->balances.size(), before + 1);
    EXPECT_EQ(watch->balances.back(), "777");
}

// The pop-ups wait for the reels, so a spin's answer may come after the push: then its balance is the newer, and
// the one shown and sent; a balance that came before the push is older than the push's.
TEST_F(TournamentScreens, ThePopupsShowAndSendTheNewerOfThePushedBalanceAndTheLastSpins) {
    auto owner = W().Create("manager")->Add<PopupOwner>();
    auto watch = W().Create("watch")->Add<WalletWatch>();
    BroadcastManager::AddListener(BroadcastKeys::ChipBalance, Ref<Component>(watch));
    // The push is stamped 10.0 below. A spin answered at 5.0 is older, so the pushed 944900 is
    // shown and sent; one answered at 15.0 is newer, so the spin's 944800 wins although the push
    // names another figure.
    struct Case {
        double spinAnsweredAt;
        const char* shown;
        const char* sent;
    };
    for (const Case& c :
         {Case{5.0, "Your balance: 944,900 chips", "944900"}, Case{15.0, "Your balance: 944,800 chips", "944800"}}) {
        SCOPED_TRACE(c.spinAnsweredAt);
        // Puts the spin's balance and its time into the shared user property, as the newest the
        // client knows. It has to be there before the pop-up is filled, because the text is
        // written then.
        UserProperty::TakeChipBalance(Decimal(944800), c.spinAnsweredAt);
        auto pushed = TournamentNotification(R"({"balance":"944900"})");
        // The time is set by hand, so that the comparison depends on the table and not on when the
        // test runs.
        pushed->ReceivedTime = 10.0;
        auto popup = E().GetAssets().Instantiate("slots/TournamentWinnersPopup");
        auto handler = popup->Get<SlotTournamentWinnersPopupHandler>();
        handler->SetAsset(Value(Ref<Component>(owner.Get())), Args{Value(pushed)});
        Frames(1);
        EXPECT_EQ(LabelText(popup, "Line1"), c.shown);
        handler->OnClickActionButton(0, 0, ActionType::Button);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(watch->balances.empty());
        EXPECT_EQ(watch->balances.back(), c.sent);
        // Destroyed at once, so that its delayed closing cannot send a balance during the next
        // part.
        DestroyNow(popup);

        auto won = E().GetAssets().Instantiate("slots/TournamentWonPopup");
        // The same message is used a second time, so both pop-ups are judged on the same balance
        // and time.
        won->Get<SlotTournamentWonPopupHandler>()->SetAsset(Value(Ref<Component>(owner.Get())), Args{Value(pushed)});
        won->Get<SlotTournamentWonPopupHandler>()->OnClickActionButton(0, 0, ActionType::Button);
        EXPECT_EQ(watch->balances.back(), c.sent);
        DestroyNow(won);
    }
    // The balance and its time are static and would otherwise be compared with the pushes of later
    // tests.
    UserProperty::ClearUserPropertyWhenSwitchToLogin();
}

// Each ranking list of the tournament panels, at the size its screen gives the panel, shows whole rows only: no
// row peeks in cut at the list's edge.
using PanelLooks = test::WidgetTest;

TEST_F(PanelLooks, EveryRankingListOfThePanelsShowsWholeRowsOnly) {
    const struct {
        const char* panel;
        Vec2 size; // as the machines' and the web game's screens place it
        const char* list;
    } cases[] = {{"slots/LeaderBoardPanel", {272, 500}, "Ranking"},
                 {"slots/LeaderBoardPanel", {272, 500}, "List"},
                 {"slots/TournamentPanel", {272, 620}, "Ranking"},
                 {"slots/TournamentPanel", {272, 620}, "List"}};
    // Gives the lower and upper edge of an object in canvas units, so that a row and its list can
    // be compared although they have different parents. Sorting the two values keeps the pair in
    // order whichever way the object's own y axis runs.
    auto span = [](const Object& o) {
        const Rect r = o.LocalRect();
        const float a = o.ToCanvas().Apply({r.x, r.y}).y, b = o.ToCanvas().Apply({r.x, r.y + r.h}).y;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.list);
        auto panel = E().GetAssets().Instantiate(c.panel, canvas);
        // Works on a copy of the placement, so only the size changes, and it is set before the
        // list gets its rows.
        Placement place = panel->Place();
        place.size = c.size;
        panel->SetPlacement(place);
        auto list = panel->FindDeep(c.list, true)->Get<ListViewManager>();
        ASSERT_TRUE(list);
        // A list may sit in a part of the panel that is switched off in its first state.
        // Everything from the list up to the panel is switched on, or no rows would be laid out to
        // measure.
        for (auto o = list->Owner(); o && o != panel; o = o->Parent())
            o->SetActive(true);
        auto rows = std::make_shared<ListItems>();
        for (int rank = 1; rank <= 6; ++rank)
            rows->push_back(PlayerRank::Parse(Json::Parse(R"({"rank":")" + std::to_string(rank) + R"(","name":"P"})")));
        // Filled directly, without a tournament or back end; two frames then let the list make and
        // place its rows.
        list->SetList(rows);
        Frames(2);
        const auto [bottom, top] = span(*list->Owner());
        std::vector<Ref<LeaderBoardItemHandler>> shown;
        list->Owner()->GetAllInChildren<LeaderBoardItemHandler>(shown);
        // Without rows the loop below would check nothing and pass.
        ASSERT_GE(shown.size(), 2u);
        for (const auto& row : shown) {
            const auto [rowBottom, rowTop] = span(*row->Owner());
            // Half a unit is allowed for rounding. In a list from 0 to 200 a row from 140 to 200
            // is inside and one from 200 to 260 is outside, but one from -20 to 40 is neither and
            // fails as cut.
            const bool inside = rowBottom >= bottom - 0.5f && rowTop <= top + 0.5f;
            const bool outside = rowTop <= bottom + 0.5f || rowBottom >= top - 0.5f;
            EXPECT_TRUE(inside || outside)
                << "a row from " << rowBottom << " to " << rowTop << " in a list from " << bottom << " to " << top;
        }
        DestroyNow(panel);
    }
}

using MeterLooks = test::WidgetTest;

TEST_F(MeterLooks, TheMeterFillsItsTubeToTheCountAndKeepsItsWidth) {
    auto screen = canvas;
    auto panel = E().GetAssets().Instantiate("slots/LeaderBoardPanel", screen);
    auto animator = E().GetAssets().Instantiate("slots/CharmsMeterAnimator", screen)->Get<CharmMeterSpritehandler>();
    // The animator is a template of its own and knows no panel; it moves the two meters it is
    // handed, the solo one first and the tournament one second.
    auto solo = panel->FindDeep("SoloMeter", true)->Get<CharmsMeterObj>();
    solo->Owner()->Parent()->SetActive(true); // classic play: the solo meter is the one shown
    auto tourney = panel->FindDeep("TourneyMeter", true)->Get<CharmsMeterObj>();
    animator->SetAsset({}, Args{Value(solo), Value(tourney)});
    Frames(2);
    const float tube = solo->heightRef->Size().x;
    // The liquid is expected to be 6 narrower than the tube, so a tube that has not been laid out
    // yet would make the width check meaningless.
    ASSERT_GT(tube, 6);
    animator->AnimateCharms(50);
    Frames(90);
    // Asserts that the ninety frames were enough, since the sizes below are only right once the
    // movement is over.
    EXPECT_FALSE(animator->IsAnimating());
    // The count is a percentage of the tube's height, rounded to a whole unit: for a height of 125
    // half is 62.5, which nearbyint takes to the even 62 in the default rounding mode.
    EXPECT_FLOAT_EQ(solo->liquidFillSprite->Size().y, std::nearbyint(solo->heightRef->Size().y / 2));
    EXPECT_FLOAT_EQ(solo->liquidFillSprite->Size().x, tube - 6) << "the liquid stays inside its tube";
    EXPECT_FLOAT_EQ(tourney->liquidFillSprite->Size().y, 0) << "the hidden meter is not moved";
}

TEST_F(MeterLooks, TheFillAmountMeterResetsThroughFullAndEmptyWithItsCaptionsWhenANewCountBegins) {
    auto panel = E().GetAssets().Instantiate("slots/TournamentPanel", canvas);
    auto animator = E().GetAssets()
                        .Instantiate("slots/CharmsMeterFillAnimator", canvas)
                        ->Get<CharmsMeterSpriteHandlerWithFillAmount>();
    auto solo = panel->FindDeep("SoloMeter", true)->Get<CharmsMeterObj>();
    auto tourney = panel->FindDeep("TourneyMeter", true)->Get<CharmsMeterObj>();
    solo->Owner()->Parent()->SetActive(true);
    animator->SetAsset({}, Args{Value(solo), Value(tourney)});
    Frames(30); // the captions settle as the panel shows
    // This animator leaves the size alone and sets the image's fill amount, a share from 0 to 1,
    // so 60 percent is read as 0.6.
    auto liquid = solo->liquidFillSprite->Get<Image>();
    auto earn = solo->earnCasesTween->Owner()->GetInChildren<Label>(true);
    auto use = solo->useCasesTween->Owner()->GetInChildren<Label>(true);
    // The captions fade and are not switched off, so it is their alpha that tells which one can be
    // seen.
    auto visible = [](const Ref<Label>& label) { return label->color.a > 0.5f; };
    EXPECT_FALSE(visible(earn));
    EXPECT_TRUE(visible(use));

    animator->AnimateCharms(60);
    Frames(90);
    EXPECT_FLOAT_EQ(liquid->fillAmount, 0.6f);

    // A lower count while idle: full, then the earn caption while it drains, then the new count.
    animator->AnimateCharms(20);
    // The full tube and the earn caption last only for some of the frames, so each flag stays set
    // once it has been seen. The limit of 300 frames ends the loop if the animation never stops.
    bool wasFull = false, earnShown = false;
    for (int frame = 0; frame < 300 && animator->IsAnimating(); ++frame) {
        Frames(1);
        wasFull = wasFull || liquid->fillAmount == 1.0f;
        earnShown = earnShown || visible(earn);
    }
    EXPECT_TRUE(wasFull);
    EXPECT_TRUE(earnShown);
    // The captions are still fading back after the fill has settled, so they get half a second
    // more before they are read.
    Frames(30);
    EXPECT_FLOAT_EQ(liquid->fillAmount, 0.2f);
    EXPECT_FALSE(visible(earn));
    EXPECT_TRUE(visible(use));
    EXPECT_FLOAT_EQ(tourney->liquidFillSprite->Get<Image>()->fillAmount, 0) << "the hidden meter is not moved";
}

// ---- the panel against the back end ------------------------------------------------------------------------

class TournamentPanel : public test::SlotBackendTest {
protected:
    void SetUp() override {
        SlotBackendTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
    }
    // Opens the machines' panel against the back end. The rhythm is posted and the game loaded
    // there first, because SetGame makes the panel ask for its tournament. Returns once the answer
    // has arrived. A value is returned, so EXPECT is used: ASSERT works only in functions
    // returning void.
    Ref<Object> OpenPanel(const char* rhythm, SlotGamePlayMode mode = SlotGamePlayMode::Tournament,
                          const char* gameId = "1") {
        Post("/control/tournament", Json::Parse(rhythm));
        LedgerBalance(gameId); // the game is loaded before its panel asks
        auto panel = E().GetAssets().Instantiate("slots/LeaderBoardPanel");
        board = panel->Get<SlotLeaderBoard>();
        auto game = std::make_shared<SlotGameResponse>();
        game->gameId = gameId;
        game->provider = "HVN";
        game->GameType = mode;
        board->SetGame(game);
        EXPECT_TRUE(Pump([&] { return board->Tournament() != nullptr; }));
        return panel;
    }
    // Listeners act within the broadcast itself, which is why the tests can read the rows right
    // after a push without running frames.
    static void Push(BroadcastKeys key, const char* json) {
        BroadcastManager::BroadcastMessage(key, Args{Value(std::make_shared<LeaderBoardData>(Json::Parse(json)))});
    }
    // Turns the live ranking into words: "row" for a player, and for a special line its own type,
    // such as "ML" for the money line. With no live ranking the list is empty.
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        if (board->LiveRows())
            for (auto& row : *board->LiveRows())
                types.push_back(row->lType.empty() ? "row" : row->lType);
        return types;
    }
    Ref<SlotLeaderBoard> board;
};

TEST_F(TournamentPanel, ARunningTournamentCountsDownAndRanksWithTheMoneyLineWhereTheServerSaysOnly) {
    auto panel = OpenPanel(R"({"run":"90","pause":"30"})");
    EXPECT_TRUE(board->Tournament()->tourActvStatus);
    EXPECT_TRUE(panel->FindDeep("LiveClock", true)->ActiveSelf());
    EXPECT_EQ(LabelText(panel, "TourName"), "Royal Gems");

    const char* rows = R"("ranks":[{"rank":"1","name":"A"},{"rank":"2","name":"B"},{"rank":"3","name":"C"}])";
    // The rows above the line are the paid ones (the payload's own flag also counts the row just below it).
    const struct {
        std::string mlindex;
        std::vector<std::string> types;
        std::vector<bool> paid;
    } cases[] = {
        {"1", {"row", "ML", "row", "row"}, {true, false, false}},
        {"3", {"row", "row", "row", "ML"}, {true, true, true}},
        {"4", {"row", "row", "row", "ML"}, {true, true, true}}, // past the rows: the list stays as it was
        {"-1", {"row", "row", "row", "ML"}, {true, true, true}},
        {"0", {"ML", "row", "row", "row"}, {false, false, false}},
    };
    for (const auto& c : cases) {
        // The text is a temporary that lives until the end of this statement; that is long enough,
        // since Push parses it before it returns.
        Push(BroadcastKeys::LeaderBoard, (R"({"tourName":"Royal Gems Live","cs":"$","prizepool":"5000","mlindex":")" +
                                          c.mlindex + R"(",)" + rows + "}")
                                             .c_str());
        EXPECT_EQ(Types(), c.types) << "mlindex " << c.mlindex;
        std::vector<bool> paid;
        // The money line is an entry of the list but not a player, so it is skipped and three
        // flags remain for the three ranks.
        for (auto& row : *board->LiveRows())
            if (auto rank = std::dynamic_pointer_cast<PlayerRank>(row); rank && row->lType.empty())
                paid.push_back(rank->IsUnderMoneyLine);
        EXPECT_EQ(paid, c.paid) << "mlindex " << c.mlindex;
    }
    // The currency sign and the pool are joined as they came, without grouping the digits.
    EXPECT_EQ(LabelText(panel, "PrizePool"), "$5000");
    EXPECT_EQ(LabelText(panel, "TourName"), "Royal Gems Live") << "a ranking names its tournament";

    // The end of the tournament: the pause's countdown, then the winners with the live ranking gone.
    BroadcastManager::BroadcastMessage(BroadcastKeys::TournamentEnd);
    // Tournament() is read again and not kept, as the end message changes its state. The 30 is the
    // pause of the rhythm posted above, and no new answer is waited for.
    EXPECT_FALSE(board->Tournament()->tourActvStatus);
    EXPECT_EQ(board->Tournament()->remainDur, 30);
    EXPECT_TRUE(panel->FindDeep("NextClock", true)->ActiveSelf());
    Push(BroadcastKeys::TournamentResult,
         (std::string(R"({"tourName":"Royal Gems Live","pc":"10",)") + rows + "}").c_str());
    // The result replaces the live ranking: its rows are gone as soon as the winners' part shows.
    EXPECT_FALSE(board->LiveRows());
    EXPECT_TRUE(panel->FindDeep("Winners", true)->ActiveSelf());
    EXPECT_EQ(LabelText(panel, "Players"), "10");
    EXPECT_EQ(LabelText(panel, "TournamentName"), "Royal Gems Live");
}

TEST_F(TournamentPanel, ThePagesBusyDialogGoesWhenTheLeaderboardIsClosedWhileThePageIsOnItsWay) {
    W().Create("StatusDialogCanvas");
    auto popup = E().GetAssets().Instantiate("slots/GlobalLeaderBoard");
    // Asks for a page and returns with the answer still on its way, which is the moment the test
    // needs.
    popup->Get<GlobalLeaderBoardHandler>()->GetGlobalLeaderBoard(2);
    // Proves that the dialog did open, or its absence at the end would say nothing.
    ASSERT_TRUE(StatusDialog::pIsActive());
    // The one who asked is gone before the answer comes, so the dialog must not depend on it to be
    // closed.
    DestroyNow(popup);
    EXPECT_TRUE(Pump([] { return !StatusDialog::pIsActive(); }));
}

TEST_F(TournamentPanel, BetweenTournamentsTheNextOneCountsDown) {
    // With no time remaining the back end is already in the pause when the panel asks, so its
    // first answer describes the coming tournament.
    auto panel = OpenPanel(R"({"run":"90","pause":"30","remain":"0"})");
    EXPECT_FALSE(board->Tournament()->tourActvStatus);
    EXPECT_TRUE(panel->FindDeep("NextClock", true)->ActiveSelf());
    EXPECT_FALSE(panel->FindDeep("LiveClock", true)->ActiveSelf());
    EXPECT_EQ(LabelText(panel, "TourName"), "Royal Gems") << "the coming tournament is named";
}

TEST_F(TournamentPanel, ClassicPlayShowsTheLiveTournamentAndThenTheCountdownToTheNext) {
    // Only two seconds remain of the running tournament, so its clock runs out within the test.
    auto panel = OpenPanel(R"({"run":"90","pause":"30","remain":"2"})", SlotGamePlayMode::Classic);
    ASSERT_TRUE(board->Tournament());
    EXPECT_TRUE(panel->FindDeep("LiveTourney", true)->ActiveSelf());
    EXPECT_FALSE(panel->FindDeep("NextTourney", true)->ActiveSelf());
    EXPECT_FALSE(panel->FindDeep("Tournament", true)->ActiveSelf()) << "classic play keeps its own content";

    // The running one ends by its own clock: the next one's countdown takes the button's place.
    BroadcastManager::BroadcastMessage(BroadcastKeys::TournamentEnd);
    EXPECT_TRUE(board->Tournament()->tourActvStatus) << "classic play waits for the clock, not the message";
    // Nothing is sent here: the panel's own countdown has to reach zero and turn to the pause of
    // 30 seconds.
    ASSERT_TRUE(Pump([&] { return !board->Tournament()->tourActvStatus; }));
    EXPECT_EQ(board->Tournament()->remainDur, 30);
    EXPECT_FALSE(panel->FindDeep("LiveTourney", true)->ActiveSelf());
    EXPECT_TRUE(panel->FindDeep("NextTourney", true)->ActiveSelf());
    EXPECT_TRUE(panel->FindDeep("NextCounter", true)->ActiveSelf());
    // A retry would mean that the change to the next tournament had failed and was waiting to be
    // asked for again.
    EXPECT_FALSE(board->IsRetryPending());
}

TEST_F(TournamentPanel, AMachineOpenedWithoutAModeShowsTheWayIntoTheRunningTournament) {
    // The game was opened in neither tournament nor classic mode; the panel then shows the classic
    // part with the running tournament beside it.
    auto panel = OpenPanel(R"({"run":"90","pause":"30"})", SlotGamePlayMode::None, "3");
    ASSERT_TRUE(board->Tournament());
    EXPECT_FALSE(panel->FindDeep("Tournament", true)->ActiveSelf()) << "its spins do not count for the tournament";
    EXPECT_TRUE(panel->FindDeep("Classic", true)->ActiveSelf());
    EXPECT_TRUE(panel->FindDeep("LiveTourney", true)->ActiveSelf());
}

// ---- the web game's tournament panel -------------------------------------------------------------------------

class WebTournamentPanel : public TournamentPanel {
protected:
    // Unlike OpenPanel this does not wait for the answer, so a test can watch a failing one and
    // has to pump for Tournament() itself. It leaves board unset; use handler and HandlerTypes()
    // here, not Types().
    Ref<Object> Open(const char* rhythm, SlotGamePlayMode mode = SlotGamePlayMode::Tournament) {
        Post("/control/tournament", Json::Parse(rhythm));
        LedgerBalance("1");
        auto panel = E().GetAssets().Instantiate("slots/TournamentPanel");
        handler = panel->Get<SlotTournamentHandler>();
        Load(mode);
        return panel;
    }
    // Hands over a game built by hand. Open uses it once, and a test may call it again on the open
    // panel to stand for a reload or a change of mode.
    void Load(SlotGamePlayMode mode) {
        auto game = std::make_shared<SlotGameResponse>();
        game->gameId = "101";
        game->provider = "HVW";
        game->GameType = mode;
        handler->GetGameDetails(game);
    }
    // The number of times the back end was asked for the tournament; comparing it before and after
    // shows whether a step asked again.
    size_t Asked() { return Received("/casino/tournament-start-data").size(); }
    std::vector<std::string> HandlerTypes() const {
        std::vector<std::string> types;
        if (handler->LiveRows())
            for (auto& row : *handler->LiveRows())
                types.push_back(row->lType.empty() ? "row" : row->lType);
        return types;
    }
    Ref<SlotTournamentHandler> handler;
};

// A ranking whose money line falls outside its rows is not shown, and its rows are not kept either: a row looked up
// afterwards (for an emoji's flight, say) is the row that shows that player, not the place a new ranking gives them.
TEST_F(WebTournamentPanel, ARankingItCannotShowLeavesTheRowsShownAndLookedUpAsTheyWere) {
    Open(R"({"run":"90","pause":"30"})");
    ASSERT_TRUE(Pump([&] { return handler->Tournament() != nullptr; }));
    Push(BroadcastKeys::LeaderBoard,
         R"({"tourName":"Dragon Cup","mlindex":"1","ranks":[{"rank":"1","id":"7"},{"rank":"2","id":"8"}]})");
    ASSERT_EQ(HandlerTypes(), (std::vector<std::string>{"row", "ML", "row"}));
    // The line at 4 is past the three rows, so this ranking is refused. It also lists player 7
    // last and brings in player 9, so a lookup in the wrong rows would show.
    Push(BroadcastKeys::LeaderBoard, R"({"tourName":"Dragon Cup","mlindex":"4","ranks":[{"rank":"1","id":"9"},
        {"rank":"2","id":"8"},{"rank":"3","id":"7"}]})");
    EXPECT_EQ(HandlerTypes(), (std::vector<std::string>{"row", "ML", "row"}));
    auto found = handler->GetSenderAndReceiverDetailsFromLeaderBoard("7", "9");
    ASSERT_TRUE(found);
    // Player 7 is first in the ranking on show; in the refused one the same player would be third.
    EXPECT_EQ(found->sender, handler->_TournamentLeaderboardListView->GetItemAt(0));
    EXPECT_FALSE(found->receiver) << "a player the shown ranking does not have has no row";
}

TEST_F(WebTournamentPanel, ALiveTournamentRanksEndsIntoThePauseAndShowsItsWinners) {
    auto panel = Open(R"({"run":"90","pause":"30"})");
    ASSERT_TRUE(Pump([&] { return handler->Tournament() != nullptr; }));
    EXPECT_TRUE(panel->FindDeep("LiveClock", true)->ActiveSelf());
    EXPECT_EQ(LabelText(panel, "Status"), "Live");
    EXPECT_FALSE(panel->FindDeep("TournamentState", true)->ActiveInHierarchy()) << "no indicator in tournament play";

    const char* rows = R"("ranks":[{"rank":"1","name":"A","id":"7"},{"rank":"2","name":"B","id":"8"}])";
    // As with the machines' panel, the order counts: 3 and -2 are out of range for two rows and
    // expect what 2 left. A line at 2, equal to the number of rows, is still valid and stands at
    // the end.
    for (const auto& [mlindex, types] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"1", {"row", "ML", "row"}},
                                                                       {"2", {"row", "row", "ML"}},
                                                                       {"3", {"row", "row", "ML"}},
                                                                       {"-2", {"row", "row", "ML"}}}) {
        Push(BroadcastKeys::LeaderBoard,
             (R"({"tourName":"Dragon Cup","cs":"$","prizepool":"900","mlindex":")" + mlindex + R"(",)" + rows + "}")
                 .c_str());
        EXPECT_EQ(HandlerTypes(), types) << "mlindex " << mlindex;
    }
    EXPECT_EQ(LabelText(panel, "PrizePool"), "$900");
    EXPECT_TRUE(panel->FindDeep("Live", true)->ActiveSelf());

    BroadcastManager::BroadcastMessage(BroadcastKeys::TournamentEnd);
    // The end message alone turns the panel to the pause, with the 30 seconds of the rhythm and
    // before any new answer.
    EXPECT_FALSE(handler->Tournament()->tourActvStatus);
    EXPECT_EQ(handler->Tournament()->remainDur, 30);
    EXPECT_TRUE(panel->FindDeep("NextClock", true)->ActiveSelf());
    EXPECT_EQ(LabelText(panel, "Status"), "Coming up");
    EXPECT_FALSE(handler->LiveRows()) << "the live ranking goes with the tournament";
    BroadcastManager::BroadcastMessage(BroadcastKeys::TournamentEnd);
    EXPECT_EQ(handler->Tournament()->remainDur, 30) << "a second end while no countdown runs changes nothing";

    // A ranking may still arrive after the end. It would be valid by its money line, so it is the
    // finished tournament that keeps it off the panel.
    Push(BroadcastKeys::LeaderBoard, (std::string(R"({"tourName":"Late","mlindex":"1",)") + rows + "}").c_str());
    EXPECT_FALSE(handler->LiveRows()) << "ranks of a tournament that is over are not shown";
    Push(BroadcastKeys::TournamentResult, (std::string(R"({"tourName":"Dragon Cup",)") + rows + "}").c_str());
    EXPECT_TRUE(panel->FindDeep("Winners", true)->ActiveSelf());

    // A reload in the same screen keeps the tournament; classic play shows the indicator of the coming one.
    const size_t asked = Asked();
    Load(SlotGamePlayMode::Tournament);
    Load(SlotGamePlayMode::Classic);
    Frames(2);
    EXPECT_EQ(Asked(), asked);
    EXPECT_TRUE(panel->FindDeep("Classic", true)->ActiveSelf());
    EXPECT_TRUE(panel->FindDeep("TournamentState", true)->ActiveInHierarchy());
}

TEST_F(WebTournamentPanel, AFailedOrTimelessAnswerIsAskedAgainAfterFortySeconds) {
    // Has to be in place before Open, which already sends the question. A fault is used up by one
    // answer, as the later answers in this test show.
    AddFault(R"({"kind":"fail","path":"/casino/tournament-start-data"})");
    auto panel = Open(R"({"run":"90","pause":"30"})");
    ASSERT_TRUE(Pump([&] { return handler->IsRetryPending(); }));
    EXPECT_FALSE(handler->Tournament());
    EXPECT_FALSE(panel->FindDeep("Spinner", true)->ActiveSelf()) << "no spinner while waiting to ask again";

    // Running, but with no time left: no countdown, and again after 40 s.
    AddFault(R"({"kind":"answer","path":"/casino/tournament-start-data",
                 "body":{"tourActvStatus":"true","remainDur":"0","tourName":"Dragon Cup"}})");
    // Read a moment after the failure itself, so the time measured comes out slightly short of the
    // full wait; the check below allows one second for that.
    const double failedAt = E().GetClock().Time();
    // The limit is raised to 60, above the forty seconds the panel waits before it asks again.
    ASSERT_TRUE(Pump([&] { return handler->Tournament() != nullptr; }, 60));
    EXPECT_GE(E().GetClock().Time() - failedAt, SlotTournamentHandler::kRetrySeconds - 1);
    EXPECT_FALSE(panel->FindDeep("LiveClock", true)->ActiveSelf());
    EXPECT_EQ(LabelText(panel, "Status"), "");
    // An answer without time counts like a failed one: the record is kept, yet the panel plans to
    // ask again. With the faults used up, the third answer brings a real countdown.
    EXPECT_TRUE(handler->IsRetryPending());
    ASSERT_TRUE(Pump([&] { return handler->Tournament()->remainDur > 0; }, 60)) << "the next answer has a time";
    EXPECT_TRUE(panel->FindDeep("LiveClock", true)->ActiveSelf());
}

} // namespace
} // namespace hv
