// The daily bonus's result pop-up against the real back end: the streak's track of tiles, and a collect that
// fails or loses its answer on the way leaves a collect that works, and the bonus paid exactly once.
#include "app/config/ApplicationConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "base/NumberFormat.h"
#include "bonus/BonusRewardManager.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/HourlyBonusCollected.h"
#include "bonus/daily/DailyBonusDayPrefabHandler.h"
#include "bonus/daily/DailyBonusHandler.h"
#include "bonus/daily/DailyBonusPopupHandler.h"
#include "bonus/daily/DailyBonusWithWheelGameHandler.h"
#include "bonus/daily/HVDailyBonusResultHandler.h"
#include "bonus/daily/HVDailyBonusWheelSpinHandler.h"
#include "bonus/daily/SorrelDailyBonusHandler.h"
#include "bonus/daily/YouWonPopupHandler.h"
#include "bonus/wheel/WheelCasino.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "lobby/LobbyBackend.h"
#include "lobby/scene/SlotLobbyManagerV3.h"
#include "messages/AlertDialog.h"
#include <functional>

namespace hv::test {

namespace {

/// The bus keys heard, in order.
struct KeysHeard final : Component, IBroadcastListner {
    // Kept in arrival order with repeats, so a test that compares the whole list also fails on a
    // key sent twice or in another order.
    std::vector<BroadcastKeys> keys;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>&) override { keys.push_back(key); }
};

// Builds a reply whose counts are JSON strings, while `special` is pasted unquoted into the
// `soDays` array: "2,5" becomes [2,5] and "" leaves the array empty. `from`, `today` and `last` go
// in as the streak's default, consecutive and maximum days.
std::shared_ptr<DailyBonusInfo> Streak(int from, int today, int last, std::string_view special) {
    return DailyBonusInfo::JSONToDailyBonus(R"({"chipsOffered":"1500","loginBns":{"defaultDays":")" +
                                            std::to_string(from) + R"(","consecutiveDays":")" + std::to_string(today) +
                                            R"(","max":")" + std::to_string(last) +
                                            R"(","coinsOffered":"2000"},"soDays":[)" + std::string(special) + "]}");
}

class DailyBonusResult : public LobbyBackendTest {
protected:
    // Opens the result pop-up on the shared screen and hands it the reply. The screen is made on
    // the first call and reused by later ones in the same test, so a caller that opens several
    // pop-ups has to destroy each one itself.
    Ref<HVDailyBonusResultHandler> Open(const std::shared_ptr<DailyBonusInfo>& reply) {
        if (!screen)
            screen =
                E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/></Object>)", "t"));
        auto popup = E().GetAssets().Instantiate("bonus/DailyBonusResult", screen);
        auto handler = popup->Get<HVDailyBonusResultHandler>();
        handler->SetAsset(Value(), Args{Value(reply)});
        // Two frames pass before the handler is returned, so callers look at a pop-up that has
        // already run and been laid out.
        Frames(2);
        return handler;
    }
    /// The tile template on each holder of the track, by its name; "-" for an empty holder.
    static std::vector<std::string> Tiles(const HVDailyBonusResultHandler& result) {
        std::vector<std::string> names;
        // One name is added per holder, empty ones too, so the result's length is the number of
        // holders and an index in it is a place on the track.
        for (const auto& holder : result.tileHolders)
            names.push_back(holder->ChildCount() ? holder->Child(0)->Name() : "-");
        return names;
    }
    Ref<Object> screen;
};

} // namespace

// In the first case days 1 and 2 lie before today (3) and are done, day 5 is in the special list
// and day 7 is the last. In the 1..9 case only seven tiles come out, so the last day is cut off
// and no holder shows DayTileLast.
TEST_F(DailyBonusResult, TheTrackShowsEachDayOfTheStreakByItsKind) {
    struct Case {
        int from, today, last;
        const char* special;
        std::vector<std::string> tiles;
    } cases[] = {
        {1,
         3,
         7,
         "5",
         {"DayTileDone", "DayTileDone", "DayTileToday", "DayTileFuture", "DayTileSpecial", "DayTileFuture",
          "DayTileLast"}},
        // Today's special offer shows as special; one passed shows as done.
        {1,
         5,
         7,
         "2,5",
         {"DayTileDone", "DayTileDone", "DayTileDone", "DayTileDone", "DayTileSpecial", "DayTileFuture",
          "DayTileLast"}},
        // A track longer than the holders shows the days it has room for.
        {1,
         1,
         9,
         "",
         {"DayTileToday", "DayTileFuture", "DayTileFuture", "DayTileFuture", "DayTileFuture", "DayTileFuture",
          "DayTileFuture"}},
    };
    // Set before the loop, so it covers all three cases and not just the one that logs.
    allowErrors = true; // the longer track is logged
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.today << " of " << c.from << ".." << c.last);
        auto result = Open(Streak(c.from, c.today, c.last, c.special));
        EXPECT_EQ(Tiles(*result), c.tiles);
        // The pop-up is removed at once, so the next case opens on an empty screen.
        DestroyNow(result->Owner());
    }
}

// Each pop-up goes through three broken collects and then a good one. The same pop-up and the same
// reply serve all four, so the server has to recognise the repeats as one collect.
TEST_F(DailyBonusResult, ACollectThatFailsOrLosesItsAnswerLeavesACollectThatWorksAndPaysOnce) {
    // The operator edition's result and the Sorrel edition's pop-up, each on a day of its own.
    struct Popup {
        const char* name;
        // The two handlers are reached by their own types for the button and the click, so each
        // entry brings its own accessors; the reply is handed over through their common
        // AbstractDailyBonus.
        std::function<Ref<Button>(const Ref<Object>&)> collectButton;
        std::function<void(const Ref<Object>&)> collect;
    } popups[] = {
        {"bonus/DailyBonusResult",
         [](const Ref<Object>& o) { return o->Get<HVDailyBonusResultHandler>()->collectButton; },
         [](const Ref<Object>& o) { o->Get<HVDailyBonusResultHandler>()->OnClickCollect(); }},
        {"bonus/SorrelDailyBonus",
         [](const Ref<Object>& o) { return o->Get<SorrelDailyBonusHandler>()->collectButton; },
         [](const Ref<Object>& o) { o->Get<SorrelDailyBonusHandler>()->OnClickCollect(); }},
    };
    screen = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/></Object>)", "t"));
    auto heard = E().GetWorld().Create("Listener")->Add<KeysHeard>();
    BroadcastManager::AddListener(
        Ref<Component>(heard.Get()),
        {BroadcastKeys::ChipBalance, BroadcastKeys::LoyaltyBalance, BroadcastKeys::LobbyReady});
    for (const Popup& p : popups) {
        SCOPED_TRACE(p.name);
        // Posted again for each pop-up: the first one's bonus is already collected by the time the
        // second asks for its offer.
        ASSERT_EQ(Call("POST", "/control/calendar", Json::Parse(R"({"days":"1"})")).status, 200);
        HTTPResponse offer = SendAndWait(CollectBonusRequest::GetDailyBonus({}));
        auto reply = DailyBonusInfo::JSONToDailyBonus(offer.responseData);
        ASSERT_TRUE(reply) << offer.responseData;
        // Read before the first collect and never refreshed. Every later balance is compared with
        // this one figure, so a second payment would show as twice the offer above it.
        const int64_t before = std::stoll(ServerChips());
        Ref<Object> popup = E().GetAssets().Instantiate(p.name, screen);
        popup->Get<AbstractDailyBonus>()->SetAsset(Value(), Args{Value(reply)});
        Frames(2);
        const Ref<Button> button = p.collectButton(popup);
        ASSERT_TRUE(button);
        // The listener outlives the loop's turns, so the messages of the first pop-up's successful
        // collect have to be dropped before the second is judged.
        heard->keys.clear();

        // A refusal pays nothing; an answer cut short or held past the client's time-out comes after the route has
        // paid.
        struct Fault {
            const char* kind;
            // The order matters. "fail" runs first, while nothing has been paid, and expects the
            // starting balance. "truncate" pays, and "stall" then expects the same single payment,
            // which shows that repeating a paid collect adds nothing. With "fail" after "truncate"
            // its expected balance would be wrong.
            bool paid;
        } faults[] = {{"fail", false}, {"truncate", true}, {"stall", true}};
        for (const Fault& f : faults) {
            SCOPED_TRACE(f.kind);
            AddFault(std::string(R"({"kind":")") + f.kind + R"(","path":"/bonus/collect-daily-bonus","ms":"50000"})");
            p.collect(popup);
            // Checked before any frame runs, so the button has to be locked within the click
            // itself and not when the request goes out or returns.
            EXPECT_FALSE(button->interactable) << "one collect at a time";
            // The button becoming usable again marks the end of the failed collect; the pop-up,
            // the alert and the balance are looked at only after that.
            ASSERT_TRUE(Pump([&] { return button->interactable; }, 30));
            EXPECT_TRUE(popup) << "the pop-up stays for another try";
            // The alert may be on screen or still waiting its turn, and either counts as telling
            // the player.
            EXPECT_TRUE(AlertDialog::IsActive() || AlertDialog::QueuedCount() > 0) << "the failure is said";
            // Without this an alert left from one fault would satisfy the check for the next.
            AlertDialog::ClearAllAlerts();
            EXPECT_EQ(std::stoll(ServerChips()), before + (f.paid ? static_cast<int64_t>(reply->ChipsOffered) : 0));
            // This holds even for the faults where the server has paid: the client never got a
            // usable answer, so it must not tell the header of a new balance.
            EXPECT_TRUE(heard->keys.empty()) << "nothing announced";
        }

        // No fault is added for this fourth collect, so it gets its answer, and the pop-up's
        // removal is the sign that it is complete.
        p.collect(popup);
        ASSERT_TRUE(Pump([&] { return !popup; }));
        EXPECT_EQ(std::stoll(ServerChips()), before + static_cast<int64_t>(reply->ChipsOffered)) << "paid once";
        // The full list is compared: the balances are announced first, LobbyReady comes last, and
        // each is heard once although the collect was pressed four times.
        EXPECT_EQ(heard->keys, (std::vector<BroadcastKeys>{BroadcastKeys::ChipBalance, BroadcastKeys::LoyaltyBalance,
                                                           BroadcastKeys::LobbyReady}));
    }
    // Asked once after both pop-ups, so the ledger has to balance over the failed, repeated and
    // successful collects together.
    EXPECT_EQ(Json::Parse(Call("GET", "/control/ledger").body)["balanced"].Text(), "true");
}

} // namespace hv::test

namespace hv::test {

// Follows the whole path of the wheel game: the reply is set, the wheel spins, the you-won pop-up
// appears by itself, and its collect pays and takes both pop-ups away.
TEST_F(DailyBonusResult, ThePlainWheelGamesYouWonCollectsTheDayOnceAndClosesBothPopups) {
    ASSERT_EQ(Call("POST", "/control/calendar", Json::Parse(R"({"days":"1"})")).status, 200);
    auto reply = DailyBonusInfo::JSONToDailyBonus(SendAndWait(CollectBonusRequest::GetDailyBonus({})).responseData);
    ASSERT_TRUE(reply);
    const int64_t before = std::stoll(ServerChips());
    auto heard = E().GetWorld().Create("Listener")->Add<KeysHeard>();
    // LoyaltyBalance is not subscribed to here, which is why two keys are expected below and not
    // the three of the collect test above.
    BroadcastManager::AddListener(Ref<Component>(heard.Get()), {BroadcastKeys::ChipBalance, BroadcastKeys::LobbyReady});
    screen = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/></Object>)", "t"));
    auto game = E().GetAssets().Instantiate("bonus/DailyBonusWheelGame", screen);
    game->Get<DailyBonusWithWheelGameHandler>()->SetAsset(Value(), Args{Value(reply)});
    game->GetInChildren<WheelCasino>(true)->SpinCasinoWheel();
    Ref<YouWonPopupHandler> youWon;
    // The assignment inside the condition is intended: each try stores what was found, and the
    // wait ends once the reference is set.
    ASSERT_TRUE(Pump([&] { return bool(youWon = E().GetWorld().FindComponent<YouWonPopupHandler>()); }));
    // The amount is read only after another 120 frames, when its label is expected to show the
    // final, grouped figure.
    Frames(120);
    EXPECT_EQ(youWon->Owner()->FindDeep("YouWonAmount")->Get<Label>()->Text(), FormatGrouped(reply->ChipsOffered));
    youWon->CollectBonusWithAnim();
    // Both references turn false when their objects are destroyed, so the wait covers the you-won
    // pop-up and the wheel game behind it.
    ASSERT_TRUE(Pump([&] { return !youWon && !game; }));
    EXPECT_EQ(std::stoll(ServerChips()), before + static_cast<int64_t>(reply->ChipsOffered));
    EXPECT_EQ(heard->keys, (std::vector<BroadcastKeys>{BroadcastKeys::ChipBalance, BroadcastKeys::LobbyReady}));
}

} // namespace hv::test

namespace hv::test {

// Calls DayTypes directly with hand-made days, so it needs neither the engine nor the back end.
// The result has one type per day, in the same order.
TEST(SorrelDays, TodayIsCurrentEveryDayBeforeItIsDoneAndTheDaysAfterItHaveTheirOwnKind) {
    const auto day = [](bool current, bool special, bool last) {
        auto d = std::make_shared<LoginDays>();
        d->isCurrentDay = current, d->isSpecialDay = special, d->isMaxDay = last;
        return d;
    };
    using T = DailyBonusDayType;
    struct Case {
        std::vector<std::shared_ptr<LoginDays>> days;
        std::vector<T> types;
    } cases[] = {
        {{day(false, false, false), day(false, true, false), day(true, false, false), day(false, false, false),
          day(false, true, false), day(false, false, true)},
         {T::Completed, T::Completed, T::Current, T::Future, T::Special, T::Maxday}},
        // Without today every day counts as done, a special or last one included.
        {{day(false, false, false), day(false, true, true)}, {T::Completed, T::Completed}},
    };
    // In the first case today is the third entry. The special day before it is still Completed,
    // while the special day after it is Special and the final one Maxday, so the position relative
    // to today is decided before a day's own flags.
    for (const Case& c : cases)
        EXPECT_EQ(SorrelDailyBonusHandler::DayTypes(c.days), c.types);
}

} // namespace hv::test

namespace hv::test {

namespace {
/// The LobbyReady values heard, in order.
struct ReadyHeard final : Component, IBroadcastListner {
    std::vector<bool> values;
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        // A message without arguments, or whose first argument is no bool, is recorded as false,
        // so each message heard adds one entry.
        values.push_back(datas && datas->At<bool>(0).value_or(false));
    }
};
} // namespace

// The daily bonus's openers hand its pop-up today's reply: the lobby before it asks for its games (and the lobby is
// ready only when the pop-up closes), and a template's request button to the wheel game.
TEST_F(DailyBonusResult, TheOpenersHandThePopupTodaysReplyAndTheLobbyWaitsForIt) {
    ASSERT_EQ(Call("POST", "/control/calendar", Json::Parse(R"({"days":"1"})")).status, 200);
    auto ready = E().GetWorld().Create("Listener")->Add<ReadyHeard>();
    // Registered before the lobby exists, so the first LobbyReady it sends is caught too.
    BroadcastManager::AddListener(BroadcastKeys::LobbyReady, Ref<Component>(ready.Get()));
    // The flag lives in a shared instance and makes the lobby ask for the daily bonus when its
    // view is updated. The lobby clears it again, which is checked below.
    BonusRewardManager::Instance().IsDailyBonusEnabled = true;
    // A lobby cut down to what this path needs: the "#games" and "#rows" references tie the
    // manager to its games list and the list to its rows.
    auto root = E().GetAssets().Instantiate(*Assets::ParseText(
        R"(<Object name="Lobby"><Canvas/><SlotLobbyManagerV3 _slotLobbyGames="#games"/>
             <Object id="games" name="Games"><SlotLobbyGamesV3 _ListViewManager="#rows"/></Object>
             <Object id="rows" name="Rows"/></Object>)",
        "test"));
    auto lobby = root->Get<SlotLobbyManagerV3>();
    lobby->UpdateView(ApplicationConfig::Instance().LobbyScreen(), {});
    Ref<HVDailyBonusWheelSpinHandler> wheel;
    ASSERT_TRUE(Pump([&] { return bool(wheel = E().GetWorld().FindComponent<HVDailyBonusWheelSpinHandler>()); }));
    EXPECT_TRUE(wheel->dbInfObj && wheel->dbInfObj->SlotGameSpinResponse) << "the reply itself";
    EXPECT_FALSE(BonusRewardManager::Instance().IsDailyBonusEnabled) << "asked once";
    // Waited for so that the lobby's request for its games is already in the journal when it is
    // read.
    ASSERT_TRUE(Pump([&] { return lobby->mIsReloadLobbyGameDataListenerAdded; }));
    const auto journal = Json::Parse(Call("GET", "/control/requests").body)["requests"].Elements();
    std::vector<std::string> paths;
    // The prefix lets through any request under "/bonus/daily", so a second or unexpected one
    // would show up as an extra entry, while requests that have nothing to do with this order are
    // passed over.
    for (const Json& entry : journal)
        if (entry["path"].Text().starts_with("/bonus/daily") || entry["path"].Text() == "/casino/casino-lobby")
            paths.push_back(entry["path"].Text());
    EXPECT_EQ(paths, (std::vector<std::string>{"/bonus/daily-bonus", "/casino/casino-lobby"}));
    EXPECT_EQ(ready->values, std::vector<bool>{false}) << "not ready while the daily bonus is open";
    DestroyNow(root); // the pop-up with it: the test's lobby has no pop-up canvas

    // The second opener, with the lobby gone: the request button stands alone in the world, and
    // its reply has to bring up the wheel game.
    auto button = E().GetWorld().Create("Button")->Add<DailyBonusHandler>();
    button->RequestDailyBonus("");
    Ref<DailyBonusWithWheelGameHandler> game;
    ASSERT_TRUE(Pump([&] { return bool(game = E().GetWorld().FindComponent<DailyBonusWithWheelGameHandler>()); }));
    EXPECT_TRUE(game->dbInfObj && game->dbInfObj->LoginBonus) << "the reply, not a slot game's answer";
}

} // namespace hv::test

namespace hv::test {

/// The balance of each collected-bonus message heard.
struct CollectedHeard final : Component, IBroadcastListner {
    std::vector<std::string> balances;
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        // Missing arguments, an empty list or a payload of another type all give null here. The
        // marker text is then recorded, so a wrong message fails the comparison instead of going
        // unnoticed.
        auto collected = datas && datas->Size() > 0 ? (*datas)[0].As<HourlyBonusCollected>() : nullptr;
        balances.push_back(collected ? collected->balance : "not a collected bonus");
    }
};

// The older pop-up: a reply alone changes nothing; given the pop-up's object it marks today and names tomorrow by
// the streak's count, and its collect removes it half a second later, telling the header its balance.
TEST_F(DailyBonusResult, TheOlderPopupMarksTodayAndTomorrowAndItsCollectClosesItHalfASecondLater) {
    std::string rows;
    // Each of the ten rows starts with "Today" hidden and "Other" shown, so marking a day means
    // swapping the two.
    for (int i = 1; i <= 10; ++i)
        rows += "<Object id=\"row" + std::to_string(i) + "\"><Object name=\"Today\" active=\"false\"/>" +
                "<Object name=\"Other\"><Label/></Object></Object>";
    std::string list;
    // Joins the references with semicolons and none in front of the first, giving "#row1;#row2"
    // and so on up to "#row10".
    for (int i = 1; i <= 10; ++i)
        list += (i > 1 ? ";#row" : "#row") + std::to_string(i);
    auto popup = E().GetAssets().Instantiate(*Assets::ParseText(
        "<Object name=\"Older\"><DailyBonusPopupHandler daysList=\"" + list + "\" _FirstFive=\"#first\"/>" + rows +
            "<Object id=\"first\" name=\"First\" active=\"false\"/></Object>",
        "test"));
    auto handler = popup->Get<DailyBonusPopupHandler>();
    auto reply = DailyBonusInfo::JSONToDailyBonus(R"({"chipsOffered":"9000","chips":{"balance":"1234"}})");
    // The JSON above carries no login bonus, so the count is set by hand: 3 makes row3 today and
    // row4 tomorrow.
    reply->ConseqDays = 3;
    auto heard = E().GetWorld().Create("Listener")->Add<CollectedHeard>();
    BroadcastManager::AddListener(BroadcastKeys::HourlyBonus, Ref<Component>(heard.Get()));

    handler->SetAsset(Value(), Args{Value(reply)});
    handler->OnClickClose();
    // Sixty frames are a full second, twice the closing delay, so a close that had been accepted
    // would have removed the pop-up by now.
    Frames(60);
    EXPECT_TRUE(popup) << "without its object the pop-up cannot be closed";
    EXPECT_FALSE(popup->FindDeep("First")->ActiveSelf()) << "nor filled";

    // The same reply again, this time with the pop-up's object as second argument; that argument
    // alone makes the difference from the first call.
    handler->SetAsset(Value(), Args{Value(reply), Value(popup)});
    EXPECT_TRUE(popup->FindDeep("First")->ActiveSelf());
    EXPECT_TRUE(popup->Find("row3/Today")->ActiveSelf());
    EXPECT_FALSE(popup->Find("row3/Other")->ActiveSelf());
    EXPECT_EQ(popup->Find("row4/Other")->GetInChildren<Label>(true)->Text(), "TOMORROW");
    handler->OnClickCollect();
    // Twenty frames are a third of a second, still inside the half-second wait.
    Frames(20);
    EXPECT_TRUE(popup) << "it waits half a second";
    ASSERT_TRUE(Pump([&] { return !popup; }));
    EXPECT_EQ(heard->balances, std::vector<std::string>{"1234"})
        << "the header hears the balance as the server wrote it";
    // The tracking request may arrive after the pop-up has gone, so it is waited for; the count
    // has to be exactly one.
    ASSERT_TRUE(Pump([&] { return Received("/bonus/dailybonus/tracking").size() == 1; })) << "the tap is noted";
}

} // namespace hv::test

namespace hv::test {

TEST_F(DailyBonusResult, ADayTileShowsItsNumberOrItsRecordsDescriptionAndValue) {
    // The record's three fields differ from one another, so the texts below show which field went
    // where: "DAY 3" is the description plus the day, "x3" the multiplier and a bare "3" the day.
    auto record = std::make_shared<LoginDays>();
    record->DayDescription = "DAY";
    record->DayMultiplier = "x3";
    record->Day = 3;
    struct Case {
        // Pasted as attributes into the tile's tag; an empty string leaves the handler's defaults.
        const char* flags;
        // Holds a plain number, a record, or both. With both, as in Value(7) and the record, the
        // tile shows "DAY" and "3": the record's values win and the 7 appears nowhere.
        Args data;
        const char* dayStr;
        const char* dayValue;
    } cases[] = {
        {"", Args{Value(5)}, "5", ""},
        {R"(isFillValue="true")", Args{Value(5)}, "5", "0"}, // the empty record's day
        {R"(isAddDayInLabel="true")", Args{Value(record)}, "DAY 3", "x3"},
        {R"(isFillValue="true")", Args{Value(7), Value(record)}, "DAY", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        auto tile = E().GetAssets().Instantiate(*Assets::ParseText(
            std::string(R"(<Object name="Tile"><DailyBonusDayPrefabHandler dayStr="#str" dayValue="#value" )") +
                c.flags + R"(/><Object id="str" name="Str"><Label/></Object>)" +
                R"(<Object id="value" name="Value"><Label/></Object></Object>)",
            "test"));
        tile->Get<DailyBonusDayPrefabHandler>()->SetAsset(Value(), c.data);
        EXPECT_EQ(tile->Find("Str")->Get<Label>()->Text(), c.dayStr);
        EXPECT_EQ(tile->Find("Value")->Get<Label>()->Text(), c.dayValue);
        DestroyNow(tile);
    }
}

} // namespace hv::test

namespace hv::test {

// Samples the backdrop's opacity at two points with the same x, (600, 720) over the header and
// (600, 300) below it, before and during the collect.
TEST_F(DailyBonusResult, TheSorrelPopupOpensAWindowOverTheHeaderOnlyWhileTheBalancesFly) {
    ASSERT_EQ(Call("POST", "/control/calendar", Json::Parse(R"({"days":"1"})")).status, 200);
    auto reply = DailyBonusInfo::JSONToDailyBonus(SendAndWait(CollectBonusRequest::GetDailyBonus({})).responseData);
    ASSERT_TRUE(reply);
    auto heard = E().GetWorld().Create("Listener")->Add<KeysHeard>();
    // ChipBalance is the only key subscribed to, so the first entry heard marks the moment when
    // the balances start to fly.
    BroadcastManager::AddListener(Ref<Component>(heard.Get()), {BroadcastKeys::ChipBalance});
    screen = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/></Object>)", "t"));
    Ref<Object> popup = E().GetAssets().Instantiate("bonus/SorrelDailyBonus", screen);
    auto handler = popup->Get<SorrelDailyBonusHandler>();
    handler->SetAsset(Value(), Args{Value(reply)});
    Frames(2);
    const Ref<ImageBorder> backdrop = handler->imageBorder;
    ASSERT_TRUE(backdrop && backdrop->HasTexture());
    EXPECT_GT(backdrop->AlphaAt(600, 720), 0) << "the header is dimmed while the pop-up waits";
    handler->OnClickCollect();
    ASSERT_TRUE(Pump([&] { return !heard->keys.empty(); }));
    // This point was opaque before the collect and the one below still is, so a window has been
    // cut in the backdrop rather than the whole of it faded.
    EXPECT_EQ(backdrop->AlphaAt(600, 720), 0) << "the header shows through while the chips fly";
    EXPECT_GT(backdrop->AlphaAt(600, 300), 0) << "the rest stays dimmed";
    ASSERT_TRUE(Pump([&] { return !popup; }));
}

} // namespace hv::test
