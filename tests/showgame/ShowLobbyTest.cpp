// The show lobby's card, carousel and header against answers and pushes made up here, and the lobby's arrival when
// the show has no service to ask.
#include "app/config/ApplicationConfig.h"
#include "app/config/EditionSettings.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "showgame/lobby/BRIXGameHeaderHandler.h"
#include "showgame/lobby/BRIXLobbyBodyHandler.h"
#include "showgame/lobby/BRIXLobbyManager.h"
#include "support/EngineFixture.h"
#include "ui/timers/CountDownTimer.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

// The "#" names point at ids lower in the same markup. _PageTypes and _PageTemplates are matched
// by position, so SOON and PRIZE each get showgame/ShowPage, and a type left out of the list gets
// no page. Pages already holds "00", which is why added pages start at "01". The live button, the
// clock and both arrows start inactive, so a test that finds one shown knows that the handler
// switched it on.
constexpr const char* kBody = R"(<Object name="Body"><Canvas/>
  <BRIXLobbyBodyHandler _PlayLive="#live" _CountDown="#clock" _GoLumenhall="#slots" popupGrid="#pages" gridDot="#dots"
                        leftArrow="#left" rightArrow="#right" prefDot="showgame/ShowDot" _PageTypes="SOON;PRIZE"
                        _PageTemplates="showgame/ShowPage;showgame/ShowPage" _InactiveDot="showgame/dot_off"
                        _ActiveDot="showgame/dot_on"/>
  <Object id="live" name="PlayLive" active="false"/>
  <Object id="clock" name="Clock" active="false"><CountDownTimer label="#time" format="HMS"/>
    <Object id="time" name="Time"><Label/></Object></Object>
  <Object id="slots" name="Slots"><Image/><Button/></Object>
  <Object name="Viewport"><Object id="pages" name="Pages"><Object name="00"/></Object></Object>
  <Object id="dots" name="Dots"/>
  <Object id="left" name="Left" active="false"/>
  <Object id="right" name="Right" active="false"/>
</Object>)";

// Only the streak and entries labels are wired. There is no season label, and the last check of
// the header test depends on that.
constexpr const char* kHeader = R"(<Object name="Header"><Canvas/>
  <BRIXGameHeaderHandler _StreakLabel="#streak" _EntriesLabel="#entries"/>
  <Object id="streak" name="Streak"><Label/></Object>
  <Object id="entries" name="Entries"><Label/></Object>
</Object>)";

/// The client's time, which runs with the frames in tests.
int64_t NowMs() { return GorvikUtils::GetCurrentTimeInMilliseconds(); }

// Builds one episode as the service would send it, with flags and numbers written as JSON text:
// Game("Y", true, "0", 0, 30) yields "playLive":"true" and "gameRemainDuration":"30". The status
// and date go in unescaped, so they may be nonsense such as "not a date" but must not contain a
// quote.
std::string Game(const std::string& status, bool live, const std::string& date, int total = 0, int remain = 0) {
    return R"({"gameShowId":"ep-1","status":")" + status + R"(","playLive":")" + (live ? "true" : "false") +
           R"(","date":")" + date + R"(","gameDuration":")" + std::to_string(total) + R"(","gameRemainDuration":")" +
           std::to_string(remain) + R"("})";
}

// Loads the theme and texts before a test builds its markup, since the handlers take their page
// templates, dots and captions from there.
class ShowLobby : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme();
        E().GetTexts().Load();
    }
    // Parses the markup, instantiates it and returns the component of type T found on the root
    // object, so T has to be placed directly under the outermost Object.
    template <class T> Ref<T> Make(const char* xml) {
        return E().GetAssets().Instantiate(*Assets::ParseText(xml, "test"))->Get<T>();
    }
    std::shared_ptr<BRIXGameList> List(const std::string& json) { return BRIXGameList::Parse(json); }
    static bool Shown(const Ref<Object>& object) { return object->ActiveSelf(); }
};

TEST_F(ShowLobby, TheCardFollowsTheEpisodeFromIdleToScheduledToLiveToEnded) {
    auto body = Make<BRIXLobbyBodyHandler>(kBody);
    // The handler's field refers to the timer component; what the card shows or hides is the
    // object that owns it.
    const Ref<Object> clock = body->_CountDown->Owner();

    // The start is a minute ahead, so the lower-case status alone keeps the clock hidden.
    body->FillData(List(R"({"currentGame":)" + Game("y", false, std::to_string(NowMs() + 60'000)) + "}"));
    EXPECT_FALSE(Shown(clock)) << "a lower-case y is no scheduled episode";
    EXPECT_FALSE(Shown(body->_PlayLive));

    // Same shape with an exact "Y" and a start two seconds ahead: the clock runs and the live
    // button has to wait for it.
    body->FillData(List(R"({"currentGame":)" + Game("Y", false, std::to_string(NowMs() + 2'000)) + "}"));
    EXPECT_TRUE(Shown(clock));
    EXPECT_TRUE(body->_CountDown->IsRunning());
    EXPECT_FALSE(Shown(body->_PlayLive));
    // Sixty frames make a second, so this is four seconds, well past the two-second countdown. No
    // new list arrives in between; the switch comes from the timer ending.
    Frames(60 * 4);
    EXPECT_TRUE(Shown(body->_PlayLive)) << "the countdown's end opens the episode";
    EXPECT_FALSE(Shown(clock));

    body->FillData(List(R"({"currentGame":)" + Game("Y", false, "not a date") + "}"));
    EXPECT_TRUE(Shown(body->_PlayLive)) << "a date that is no number lies in the past";

    // On air with no known length: the button stays. With only the whole length known, it goes when that runs out.
    body->FillData(List(R"({"currentGame":)" + Game("Y", true, "0", 0, 0) + "}"));
    // With both lengths zero there is nothing to count down. Reading zero as "no time left" would
    // hide the button during these five seconds.
    Frames(60 * 5);
    EXPECT_TRUE(Shown(body->_PlayLive));
    body->FillData(List(R"({"currentGame":)" + Game("Y", true, "0", 120, 0) + "}"));
    // A remaining time of 0 falls back on the total of 120 seconds, so at 119 seconds the button
    // must still be there.
    Frames(60 * 119);
    EXPECT_TRUE(Shown(body->_PlayLive));
    // Two more seconds make 121, just past the 120.
    Frames(60 * 2);
    EXPECT_FALSE(Shown(body->_PlayLive)) << "the episode has left the air";

    // A pushed start moves the card; a push that is no game clears it.
    BroadcastManager::BroadcastMessage(BroadcastKeys::BRIXGameStartInfo,
                                       Args{Value(Json::Parse(Game("Y", true, "0", 0, 30)))});
    // The button had gone when the time ran out, so only the pushed game, with 30 seconds
    // remaining, can have brought it back.
    EXPECT_TRUE(Shown(body->_PlayLive));
    // The argument is plain text where a JSON object is expected. Unlike a push without arguments,
    // this counts as news and takes the button away.
    BroadcastManager::BroadcastMessage(BroadcastKeys::BRIXGameStartInfo, Args{Value(std::string("junk"))});
    EXPECT_FALSE(Shown(body->_PlayLive));
    BroadcastManager::BroadcastMessage(BroadcastKeys::BRIXGameStartInfo, Args{});
    // A game is still held at this point, so neither the junk push nor the empty one leaves the
    // handler without a game object.
    EXPECT_TRUE(body->CurrentGame()) << "an empty push changes nothing";
}

TEST_F(ShowLobby, TheSlotsButtonIsOpenUnlessTheListClosesIt) {
    auto body = Make<BRIXLobbyBodyHandler>(kBody);
    // The list says nothing about LHEnabled, which leaves the button open. The chips entry is
    // there because an empty object would not parse into a list.
    body->FillData(List(R"({"chips":{"balance":"1"}})"));
    EXPECT_TRUE(body->_GoLumenhall->IsInteractable());
    body->FillData(List(R"({"LHEnabled":false})"));
    EXPECT_FALSE(body->_GoLumenhall->IsInteractable());
}

TEST_F(ShowLobby, CarouselPagesAreNumberedAfterTheFirstAndTheirDotsAndHintsFollowTheCentredPage) {
    auto body = Make<BRIXLobbyBodyHandler>(kBody);
    body->FillData(List(R"({"chips":{"balance":"1"}})"));
    EXPECT_EQ(body->popupGrid->Children().size(), 1u) << "no carousel, no pages and no dots";
    EXPECT_TRUE(body->gridDot->Children().empty());

    // Three entries, of which the middle one has a type that kBody gives no template.
    body->FillData(List(R"({"homeCarousel":{"imageBaseUrl":"http://h/","popupList":[
        {"popupType":"SOON","title":"One"},{"popupType":"NOPE","title":"Skipped"},{"popupType":"PRIZE"}]}})"));
    const auto& pages = body->popupGrid->Children();
    ASSERT_EQ(pages.size(), 3u) << "a page type without a template takes no page";
    // Numbers follow the pages made, not the entries sent: PRIZE is the third entry but becomes
    // "02", because the skipped one uses up no number.
    EXPECT_EQ(pages[1]->Name(), "01");
    EXPECT_EQ(pages[2]->Name(), "02");
    // The page "00" that was there from the start gets a dot too, which makes three for two added
    // pages.
    ASSERT_EQ(body->gridDot->Children().size(), 3u);
    // Looks the dot up again on each call, so it reads the sprite as it is after the latest
    // centring.
    auto sprite = [&](size_t i) { return body->gridDot->Children()[i]->Get<Image>()->sprite.name; };
    EXPECT_EQ(sprite(0), "showgame/dot_on");
    EXPECT_TRUE(Shown(body->leftArrow));

    // Centring is reported by hand here. The middle page shows neither arrow; the left one belongs
    // to the first page and the right one to the last.
    body->OnCenterChild(pages[1]);
    EXPECT_EQ(sprite(1), "showgame/dot_on");
    EXPECT_EQ(sprite(0), "showgame/dot_off");
    EXPECT_FALSE(Shown(body->leftArrow));
    EXPECT_FALSE(Shown(body->rightArrow));
    body->OnCenterChild(pages[2]);
    EXPECT_FALSE(Shown(body->leftArrow));
    EXPECT_TRUE(Shown(body->rightArrow));
    EXPECT_EQ(sprite(1), "showgame/dot_off");
}

TEST_F(ShowLobby, TheHeaderTakesOnlyBroadcastsItCanRead) {
    auto header = Make<BRIXGameHeaderHandler>(kHeader);
    // One broadcast may carry several values, as text or as a BalanceUpdate. The blank is passed
    // over, 1200 is taken and then 1500 replaces it.
    BroadcastManager::BroadcastMessage(
        BroadcastKeys::ChipBalance,
        Args{Value(std::string("  ")), Value(BalanceUpdate::Of("1200")), Value(std::string("1500"))});
    EXPECT_EQ(header->ChipsBalance(), "1500") << "the last readable balance wins";
    EXPECT_EQ(UserProperty::ChipBalance, "1500");

    // A known value is set first, so that the unreadable "lots" has something to leave untouched.
    header->SuitCase(40);
    BroadcastManager::BroadcastMessage(BroadcastKeys::LoyaltyBalance, Args{Value(std::string("lots"))});
    EXPECT_EQ(header->SuitCase(), 40);
    // The balance travels as text and is stored as a number, both in the header and in
    // UserProperty.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LoyaltyBalance, Args{Value(BalanceUpdate::Of("75"))});
    EXPECT_EQ(header->SuitCase(), 75);
    EXPECT_EQ(UserProperty::LoyaltyChipBalance, 75);

    header->CurrentStreak("4");
    // Each field is judged by itself: the empty streak is ignored while the entries from the same
    // message are taken and written to their label.
    auto streak = StreakInfo::Parse(Json::Parse(R"({"currentStreak":"","userEntries":"3"})"));
    BroadcastManager::BroadcastMessage(BroadcastKeys::BRIXStreakInfo, Args{Value(streak)});
    EXPECT_EQ(header->CurrentStreak(), "4") << "an empty streak leaves the one shown";
    EXPECT_EQ(header->Entry(), "3");
    EXPECT_EQ(header->_EntriesLabel->Text(), "3");

    BroadcastManager::BroadcastMessage(BroadcastKeys::BRIXUserSeasonScore, Args{Value(std::string("250"))});
    EXPECT_EQ(UserProperty::SeasonScore, "250") << "kept for the player even without a season label";
}

TEST_F(ShowLobby, WithoutAServiceTheLobbyOpensEmptyAndSaysSoInsteadOfWaitingBehindTheBusyDialog) {
    // Must be cleared before the lobby's view is updated, so that its request for the games list
    // has no address to go to.
    const_cast<EditionSettings&>(EditionSettings::Current()).TvGameServerUrl.clear();
    ApplicationConfig::UpdateMode(ApplicationConfig::Mode::BRIX);
    auto manager = Make<BRIXLobbyManager>(R"(<Object name="Lobby"><Canvas/><BRIXLobbyManager/></Object>)");
    // The view reports Complete even though no list will come; otherwise the player would be held
    // behind the busy dialog.
    EXPECT_EQ(manager->UpdateView(&ZENTGameState::BRIXLobby().BRIXLobbyView, Value()), UpdateViewStatus::Complete);
    Frames(60); // the busy dialog's fade
    EXPECT_FALSE(StatusDialog::pIsActive());
    // The alert may be on screen already or still be waiting in the queue, and either one tells
    // the player.
    EXPECT_TRUE(AlertDialog::IsActive() || AlertDialog::QueuedCount() > 0);
    // The manager answers only for its own view; one that belongs to another lobby is refused.
    EXPECT_EQ(manager->UpdateView(&ZENTGameState::SlotLobby().SlotLobbyView, Value()), UpdateViewStatus::Failed);
}

} // namespace
} // namespace hv::test
