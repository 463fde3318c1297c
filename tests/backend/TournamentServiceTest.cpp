/*
 * Runs tournaments end to end against a back end that each test starts for itself, from the first
 * ranking to the prize in the ledger, and then checks the global leaderboard. Players act over
 * HTTP, while rankings and results come back on a socket, which must be logged in before the step
 * whose pushes a test wants to see. The control routes set the tournament's rhythm, the clock and
 * a player's level points. Some tests hold the clock and move it by hand, which makes times exact;
 * the others run on the machine's clock and wait or allow a tolerance. Reading a push consumes it,
 * so the tests ask for pushes in the order they are sent.
 */
#include "backend/Store.h"
#include "backend/TestBackend.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string_view>
#include <thread>
#include <vector>

namespace hv {

namespace {

/// The next pushed notification of that key, skipping the others (the spin meter's among them).
Json NextPush(FrameClient& socket, std::string_view key) {
    // The bound keeps a stream of other pushes from holding the test for good. What is skipped is
    // lost: asking for TOURNAMENT_RESULT first would swallow the TOURNAMENT_END sent before it.
    for (int i = 0; i < 20; ++i) {
        Json message = socket.Receive();
        // Nothing more came, so the caller gets an empty value, which it tests with IsPresent.
        if (!message.IsPresent()) return Json();
        Json notif = message["params"]["response"]["notif"];
        if (notif["key"].Text() == key) return notif;
    }
    return Json();
}

// The player's balance as the server holds it now, read from the answer to loading a classic game,
// so no spin changes it on the way.
int64_t Chips(HttpClient& http, const GuestPlayer& player) {
    return http.Post("/casino/classic-game", WithToken(player, R"({"gameId":"1","provider":"HVN"})"))
        .json["chipBal"]
        .Int();
}

/// The keys of the tournament's notifications pushed to the player before a marker that is pushed now: all that the
/// back end pushed before this call, without waiting for what might come.
std::vector<std::string> PushedSoFar(HttpClient& http, FrameClient& socket, const GuestPlayer& player) {
    // The marker travels on the same socket as the other pushes and so arrives behind them.
    // Reading up to it shows that a push is absent without waiting for a timeout.
    Json mark = MakeJson(R"({"notif":{"key":"MARK"}})");
    mark.SetText("user", player.id);
    // The marker has to reach exactly one socket, so the player must be logged in on one before
    // this helper is called.
    EXPECT_EQ(http.Post("/control/push", mark).json["delivered"].Text(), "1");
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) {
        Json message = socket.Receive();
        if (!message.IsPresent()) break;
        std::string key = message["params"]["response"]["notif"]["key"].Text();
        if (key == "MARK") return keys;
        // Pushes of other kinds are dropped here, and they are consumed as well: a later NextPush
        // will not find them.
        if (key.starts_with("TOURNAMENT_")) keys.push_back(key);
    }
    ADD_FAILURE() << "the marker did not come";
    return keys;
}

bool Has(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

/// Gives the player that many level points.
void SetXp(HttpClient& http, const GuestPlayer& player, int xp) {
    // A fatal check inside a helper leaves the helper only; the test that called it goes on and is
    // still marked as failed.
    Json body = MakeJson("{}");
    body.SetText("id", player.id).SetText("xp", std::to_string(xp));
    ASSERT_EQ(http.Post("/control/account", body).status, 200);
}

/// Starts a minute's tournament with a pause of thirty seconds, in which the player asks for it and spins once.
void JoinAndSpin(HttpClient& http, const GuestPlayer& player, const char* bet, const char* lines) {
    // The control call comes first so that the asking and the spin both fall into the new minute.
    // Each of the two pushes a ranking, so a caller finds two TOURNAMENT_RANK messages waiting.
    http.Post("/control/tournament", MakeJson(R"({"run":"60","pause":"30"})"));
    http.Post("/casino/tournament-start-data", WithToken(player, R"({"gameId":"1","gameType":"TOURNAMENT"})"));
    Json spin = WithToken(player, R"({"gameId":"1","gameType":"TOURNAMENT"})");
    spin.SetText("betAmt", bet).SetText("linesBet", lines);
    // The new balance in the answer is the sign that the spin was played.
    ASSERT_TRUE(http.Post("/casino/slot-game-tournament", spin).json.Has("chipBal"));
}

} // namespace

TEST(BackendTournament, OnAHeldClockTheRhythmAndItsPushesComeWithTheClocksMovesOnly) {
    // The second argument holds the clock: time stands still until /control/clock moves it. MoveTo
    // names the point to reach in milliseconds, not a distance to add.
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(ann.token)["success"].Text(), "true");
    JoinAndSpin(http, ann, "10000", "20");
    EXPECT_EQ(PushedSoFar(http, socket, ann), (std::vector<std::string>{"TOURNAMENT_RANK", "TOURNAMENT_RANK"}))
        << "the ranking on asking and after the spin";

    // The rankings are pushed every five seconds of the clock's time, at the move that reaches them.
    ASSERT_EQ(http.Post("/control/clock", MoveTo(4999)).status, 200);
    // One millisecond short of the fifth second, so no ranking is due; the next move, to 5000,
    // reaches it.
    EXPECT_TRUE(PushedSoFar(http, socket, ann).empty());
    http.Post("/control/clock", MoveTo(5000));
    EXPECT_EQ(PushedSoFar(http, socket, ann), std::vector<std::string>{"TOURNAMENT_RANK"});
    Json details = http.Post("/casino/tournament-start-data", WithToken(ann, R"({"gameId":"1"})")).json;
    EXPECT_EQ(details["remainDur"].Text(), "55") << "exactly: the clock stood still since the move";

    // One jump from 5 to 60 seconds crosses the end of the run. The test then looks for the three
    // closing messages among the pushes instead of comparing the whole list, because rankings may
    // come with them.
    Json state = http.Post("/control/clock", MoveTo(60'000)).json;
    EXPECT_EQ(state["ms"].Text(), "60000");
    const auto ended = PushedSoFar(http, socket, ann);
    EXPECT_TRUE(Has(ended, "TOURNAMENT_END") && Has(ended, "TOURNAMENT_RESULT") && Has(ended, "TOURNAMENT_WINNERS"))
        << "the end is settled by the move, before its answer";
    details = http.Post("/casino/tournament-start-data", WithToken(ann, R"({"gameId":"1"})")).json;
    EXPECT_EQ(details["tourActvStatus"].Text(), "false");
    // The clock stands exactly at the end of the run, so the whole pause of 30 seconds is still
    // ahead.
    EXPECT_EQ(details["remainDur"].Text(), "30");

    // A target in the past and a body without a target are both refused, and the reading after
    // them shows that neither moved the clock.
    EXPECT_EQ(http.Post("/control/clock", MoveTo(59'000)).status, 400) << "the clock does not go back";
    EXPECT_EQ(http.Post("/control/clock", MakeJson("{}")).status, 400);
    EXPECT_EQ(http.Get("/control/clock").json["ms"].Text(), "60000");
}

TEST(BackendTournament, TheMachinesClockCannotBeMovedByTheControlRoute) {
    // Without the second argument the back end runs on the machine's clock. A move is then
    // refused, and the state still reports 0 milliseconds.
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    EXPECT_EQ(http.Post("/control/clock", MoveTo(1000)).status, 400);
    Json state = http.Get("/control/clock").json;
    EXPECT_EQ(state["held"].Text(), "false");
    EXPECT_EQ(state["ms"].Text(), "0");
}

TEST(BackendTournament, StartDetailsFollowTheRhythmAndTheControlRouteSetsIt) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    // "remain" places the present moment inside the run: 30 of 60 seconds left means halfway
    // through.
    Json state = http.Post("/control/tournament", MakeJson(R"({"run":"60","pause":"20","remain":"30"})")).json;
    EXPECT_EQ(state["tourActvStatus"].Text(), "true");

    Json details =
        http.Post("/casino/tournament-start-data", WithToken(ann, R"({"gameId":"1","gameType":"TOURNAMENT"})")).json;
    EXPECT_EQ(details["tourActvStatus"].Text(), "true");
    // The machine's clock runs on between the two requests, so the answer may be a second off.
    EXPECT_NEAR(static_cast<double>(details["remainDur"].Int()), 30, 1);
    EXPECT_EQ(details["tourIntDur"].Text(), "20");
    EXPECT_EQ(details["payPerc"].Count(), 5u);
    EXPECT_FALSE(details["tipMsg"].Elements().empty());

    // Between tournaments the time left is the time to the next start.
    http.Post("/control/tournament", MakeJson(R"({"run":"60","pause":"20","remain":"0"})"));
    details = http.Post("/casino/tournament-start-data", WithToken(ann, R"({"gameId":"1"})")).json;
    EXPECT_EQ(details["tourActvStatus"].Text(), "false");
    // With 0 seconds of the run remaining the pause has just begun, so the 20 seconds reported are
    // the pause's.
    EXPECT_NEAR(static_cast<double>(details["remainDur"].Int()), 20, 1);

    // A run of no length is refused. The request after it carries no player, and is answered with
    // a command to log in again.
    EXPECT_EQ(http.Post("/control/tournament", MakeJson(R"({"run":"0"})")).status, 400);
    EXPECT_EQ(AlertCommand(http.Post("/casino/tournament-start-data", MakeJson(R"({"gameId":"1"})")).json),
              "AUTOLOGIN");
}

TEST(BackendTournament, ATournamentSpinIsRankedLiveAndTheEndPaysThePrizeIntoTheLedger) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    GoalsMet(http, ann);
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(ann.token)["success"].Text(), "true");
    // The run is short because this test waits for its end in real time, and every step up to the
    // last spin has to fit into the three seconds. The long pause keeps the next tournament from
    // starting during the checks.
    http.Post("/control/tournament", MakeJson(R"({"run":"3","pause":"30"})"));

    // Asking for the tournament in tournament play pushes its ranking at once: the rivals, before any spin.
    http.Post("/casino/tournament-start-data", WithToken(ann, R"({"gameId":"1","gameType":"TOURNAMENT"})"));
    Json first = NextPush(socket, "TOURNAMENT_RANK");
    ASSERT_TRUE(first.IsPresent());
    EXPECT_FALSE(first["data"]["prizepool"].Text().empty());
    // Nine rivals and no row for the player, who has not spun yet; the tournament spin below makes
    // it ten.
    ASSERT_EQ(first["data"]["ranks"].Count(), 9u);
    for (const Json& row : first["data"]["ranks"].Elements())
        EXPECT_EQ(row["currentuser"].Text(), "false");

    // A classic spin does not count; a tournament spin ranks the player among the rivals with the money line.
    Json spin = WithToken(ann, R"({"gameId":"1","betAmt":"10000","linesBet":"20","gameType":"CLASSIC"})");
    ASSERT_TRUE(http.Post("/casino/slot-game-tournament", spin).json.Has("chipBal"));
    // The same body goes to the same route again, so the game type alone decides whether a spin
    // counts.
    spin.SetText("gameType", "TOURNAMENT");
    // Both spins are paid for by now, which makes this balance the base for the sums after the
    // prizes.
    int64_t afterSpin = http.Post("/casino/slot-game-tournament", spin).json["chipBal"].Int();
    Json rank = NextPush(socket, "TOURNAMENT_RANK");
    ASSERT_TRUE(rank.IsPresent());
    EXPECT_EQ(rank["typ"].Text(), "1");
    const Json data = rank["data"];
    EXPECT_EQ(data["tourName"].Text(), "Royal Gems");
    EXPECT_EQ(data["mlindex"].Text(), "5");
    ASSERT_EQ(data["ranks"].Count(), 10u);
    // An index from 0, with -1 for not found; the place shown to the player is one higher.
    int mine = -1;
    for (size_t i = 0; i < data["ranks"].Count(); ++i) {
        // Places run from 1 without gaps or shared numbers, whatever the scores.
        EXPECT_EQ(data["ranks"][i]["rank"].Int(), static_cast<int64_t>(i) + 1);
        if (data["ranks"][i]["currentuser"].Text() == "true") mine = static_cast<int>(i);
    }
    ASSERT_GE(mine, 0);
    EXPECT_EQ(data["ranks"][mine]["id"].Text(), ann.id);

    // The end: the end, the winners and the balance after the prizes, which the ledger holds.
    ASSERT_TRUE(NextPush(socket, "TOURNAMENT_END").IsPresent());
    Json result = NextPush(socket, "TOURNAMENT_RESULT");
    ASSERT_TRUE(result.IsPresent());
    EXPECT_EQ(result["data"]["ranks"].Count(), 5u);
    // A prize brings its own pop-up first; every player then gets the winners with the balance after the prizes.
    int64_t prize = mine < 5 ? std::array<int64_t, 5>{2'000'000, 1'250'000, 750'000, 500'000, 500'000}[mine] : 0;
    // Read straight from the socket and not through NextPush, so that anything pushed between the
    // result and these messages fails the test. For index 2 the prize is 750,000: TOURNAMENT_WON
    // must come first, and both messages must show afterSpin + 750,000.
    Json next = socket.Receive()["params"]["response"]["notif"];
    if (prize > 0) {
        EXPECT_EQ(next["key"].Text(), "TOURNAMENT_WON");
        EXPECT_EQ(next["typ"].Text(), "0");
        EXPECT_EQ(next["data"]["balance"].Int(), afterSpin + prize);
        next = socket.Receive()["params"]["response"]["notif"];
    }
    ASSERT_EQ(next["key"].Text(), "TOURNAMENT_WINNERS");
    EXPECT_EQ(next["typ"].Text(), "0");
    EXPECT_EQ(next["vtyp"].Text(), "T1");
    EXPECT_EQ(next["data"]["balance"].Int(), afterSpin + prize);
    EXPECT_EQ(next["data"]["winnerList"]["ranks"].Count(), 5u);
    // The prize is display text with thousands separators, unlike the balance, which is read as a
    // number.
    EXPECT_EQ(next["data"]["winnerList"]["ranks"][0]["pays"].Text(), "2,000,000");
    ASSERT_EQ(next["detail"]["cont"][0]["btn"].Count(), 1u);
    // Asked from the server afresh: the pushed balance must be the one the account really has.
    EXPECT_EQ(Chips(http, ann), afterSpin + prize);
}

// The end comes while another program holds the database: the prizes cannot be paid then, the back end goes on
// and pays them once the database is free again.
TEST(BackendTournament, AnEndThatCannotBePaidIsPaidLaterAndTheServerGoesOn) {
    // The test names the data folder itself because it opens the database file there later.
    // Declared before the back end, the folder is destroyed after it.
    TempDir dir;
    TestBackend backend(dir.Path());
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    GoalsMet(http, ann);
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(ann.token)["success"].Text(), "true");
    http.Post("/control/tournament", MakeJson(R"({"run":"3","pause":"30"})"));
    // Wins above what the fastest rival scores in the whole run place the player among the prizes.
    Json spin = WithToken(ann, R"({"gameId":"1","betAmt":"10000","linesBet":"20","gameType":"TOURNAMENT"})");
    // Adds up the wins until they pass 30,000, in at most 40 spins. Wins of 20,000 and 15,000, for
    // example, make 35,000 and stop the loop after the second spin.
    int64_t score = 0;
    for (int i = 0; i < 40 && score <= 30000; ++i)
        score += http.Post("/casino/slot-game-tournament", spin).json["totWinAmt"].Int();
    // Wins differ from run to run. Without enough of them no prize is certain, and the check for
    // more chips at the end would mean nothing.
    ASSERT_GT(score, 30000);
    // Taken after the last spin, so that the spins' own bets and wins are already in it.
    const int64_t before = Chips(http, ann);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / Store::kFileName).c_str(), &db), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would wait for the first
    // statement and block nobody.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::this_thread::sleep_for(std::chrono::seconds(5)); // the end passes, and a try of its payment times out
    EXPECT_EQ(http.Get("/control/clock").status, 200) << "the back end is still there";
    // Gives up the lock with nothing written, so the back end can pay on a later try.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // Waiting for this push also orders the next check: the balance is read after the payment.
    EXPECT_TRUE(NextPush(socket, "TOURNAMENT_END").IsPresent()) << "told once paid";
    EXPECT_GT(Chips(http, ann), before);
    // The try that failed must not leave half a booking behind in the ledger.
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendTournament, AWebGameLoadedForTheTournamentCountsThePagesSpinsThere) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(ann.token)["success"].Text(), "true");
    http.Post("/control/tournament", MakeJson(R"({"run":"60","pause":"30"})"));

    // The same game is loaded through both routes. Only the tournament route may add the
    // tournament mark to the page's address.
    const char* load = R"({"gameId":"101","provider":"HVW"})";
    EXPECT_EQ(http.Post("/casino/classic-game", WithToken(ann, load)).json["gameUrl"].Text().find("tournament"),
              std::string::npos);
    const std::string url = http.Post("/casino/slot-game-tournament", WithToken(ann, load)).json["gameUrl"].Text();
    EXPECT_NE(url.find("&game=101&name=Dragon%20Gold&tournament=1"), std::string::npos) << url;
    const std::string odd = http.Post("/casino/classic-game", WithToken(ann, R"({"gameId":"1&x=2","provider":"HVW"})"))
                                .json["gameUrl"]
                                .Text();
    EXPECT_NE(odd.find("&game=1%26x%3D2"), std::string::npos) << "the game id cannot add to the address: " << odd;

    // The page's spin goes to a route of its own and carries the mark from the address in its
    // body; that is what makes it count in the tournament.
    ASSERT_TRUE(http.Post("/pages/slot/spin", WithToken(ann, R"({"bet":"1000","game":"101","tournament":"1"})"))
                    .json.Has("balance"));
    Json rank = NextPush(socket, "TOURNAMENT_RANK");
    ASSERT_TRUE(rank.IsPresent());
    EXPECT_EQ(rank["data"]["tourName"].Text(), "Dragon Gold") << "the game's name in the lobby";
}

TEST(BackendTournament, TheGlobalLeaderboardPagesEveryPlayerByChipsAndMarksTheSignedInOne) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    // Without a page number in the body the first page is answered.
    Json first = http.Post("/leaderboard/global-leader-board", WithToken(ann, "{}")).json;
    EXPECT_EQ(first["cp"].Text(), "1");
    // Ten places, and the player's own one (further down) for the fixed row.
    ASSERT_EQ(first["ranks"].Count(), 11u);
    EXPECT_EQ(first["ranks"][10]["currentuser"].Text(), "true");
    EXPECT_GT(first["ranks"][10]["rank"].Int(), 10);
    int pages = static_cast<int>(first["tp"].Int());
    ASSERT_GT(pages, 1);
    // Starts at the largest value so that the first row passes; from then on no score may be
    // higher than the one before, across page borders too.
    int64_t previous = INT64_MAX;
    // The row count also runs on across pages: after ten places on page 1, the first row of page 2
    // must have rank 11.
    int mine = 0, rows = 0;
    for (int page = 1; page <= pages; ++page) {
        Json body = WithToken(ann, "{}");
        body.SetText("cp", std::to_string(page));
        Json answer = http.Post("/leaderboard/global-leader-board", body).json;
        auto pageRows = answer["ranks"].Elements();
        // Left in, the repeated row would break the count of ranks and count the player twice.
        if (page == 1) pageRows.pop_back(); // the player's own place, repeated
        for (const Json& row : pageRows) {
            EXPECT_LE(row["score"].Int(), previous);
            previous = row["score"].Int();
            EXPECT_EQ(row["rank"].Int(), ++rows);
            if (row["currentuser"].Text() == "true") ++mine;
        }
    }
    EXPECT_EQ(mine, 1);
}

TEST(BackendTournament, RankingsShowEachPlayersLevelAndTheWinnersAlsoThePlayersOwnPlace) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    SetXp(http, ann, 30'000); // level 10
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(ann.token)["success"].Text(), "true");
    // The smallest bet: a minute of the rivals' play leaves the player below the paid places.
    JoinAndSpin(http, ann, "100", "1");
    // Moves straight to the end of the minute, so the rivals play their whole run and the result
    // does not hang on real time.
    http.Post("/control/clock", MoveTo(60'000));
    Json winners = NextPush(socket, "TOURNAMENT_WINNERS");
    ASSERT_TRUE(winners.IsPresent());
    const Json ranks = winners["data"]["winnerList"]["ranks"];
    ASSERT_EQ(ranks.Count(), 6u) << "the five paid places and the player's own";
    // The paid rows must all be rivals; the player's own row is added behind them at index 5.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ranks[i]["currentuser"].Text(), "false");
        EXPECT_GT(ranks[i]["lvl"].Int(), 1) << "a rival sits at a level of its own";
        EXPECT_LE(ranks[i]["name"].Text().size(), 10u) << "the side panel shows ten characters of a name";
    }
    EXPECT_EQ(ranks[5]["currentuser"].Text(), "true");
    // Last of nine rivals and the player. The row keeps the true rank, although it stands sixth in
    // the list.
    EXPECT_EQ(ranks[5]["rank"].Text(), "10");
    EXPECT_EQ(ranks[5]["pays"].Text(), "0");
    EXPECT_EQ(ranks[5]["lvl"].Text(), "10") << "the level the header shows";
}

TEST(BackendTournament, TheGlobalLeaderboardShowsLevelsAndItsSimulatedPlayersMoveFromMinuteToMinute) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    SetXp(http, ann, 30'000); // level 10
    // Reads the first page into a map by player id, so two readings can be compared even if the
    // order changed. The level of each row is checked on every reading.
    auto scores = [&] {
        std::map<std::string, int64_t> byId;
        Json first = http.Post("/leaderboard/global-leader-board", WithToken(ann, "{}")).json;
        for (const Json& row : first["ranks"].Elements()) {
            if (row["currentuser"].Text() == "true")
                EXPECT_EQ(row["lvl"].Text(), "10");
            else
                EXPECT_GT(row["lvl"].Int(), 1);
            byId[row["id"].Text()] = row["score"].Int();
        }
        return byId;
    };
    const auto before = scores();
    // The clock is held, so both readings fall into the same minute.
    EXPECT_EQ(scores(), before) << "the same minute, the same ranking";
    http.Post("/control/clock", MoveTo(60'000));
    const auto after = scores();
    int moved = 0;
    // Only simulated players found in both readings count: the first page shows the top places,
    // which a player may enter or leave in between. The test with contains has to stand before
    // at(), which throws for an unknown id.
    for (const auto& [id, score] : after)
        if (id.starts_with("global-") && before.contains(id) && before.at(id) != score) ++moved;
    EXPECT_GT(moved, 0) << "a minute later the simulated players' chips have moved";
}

} // namespace hv
