// Slot tournaments.
//
// Every game has a tournament in one shared rhythm: a tournament runs kDefaultRunSeconds, a pause of
// kDefaultPauseSeconds follows, then the next one starts. A player's score is the sum of the wins of the spins they
// play in tournament mode while it runs. Nine simulated rivals per game score at steady rates of their own (drawn
// afresh for every tournament), so the ranking moves even between the player's spins. The prize pool goes to the
// first kPaidRanks places by the share table; a prize is credited to the ledger when the tournament ends.
//
// Pushed to a playing account over the socket, as notifications the client broadcasts on its bus:
//   TOURNAMENT_RANK    the ranking, after each tournament spin and every kRankPushSeconds while it runs;
//   TOURNAMENT_END     the tournament has ended;
//   TOURNAMENT_RESULT  the winners, for the panel;
//   TOURNAMENT_WON     a pop-up for a player who won a prize, with the balance after it;
//   TOURNAMENT_WINNERS a pop-up with the winners and the player's balance after the prizes.
// A control route sets the rhythm, so that tests need not wait five minutes. The time is the server's clock: on a
// held one, the rhythm follows its moves (see ServerClock) and the clock's ticks come with each move.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Leaderboard.h"
#include "backend/Levels.h"
#include "backend/Log.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/SocketServer.h"
#include "backend/Store.h"
#include "backend/Tournaments.h"

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hv {

namespace {

constexpr double kDefaultRunSeconds = 300;
constexpr double kDefaultPauseSeconds = 60;
constexpr double kRankPushSeconds = 5;
constexpr int64_t kPrizePool = 5'000'000;
constexpr int kPaidRanks = 5;
constexpr std::array<int, kPaidRanks> kSharePercent = {40, 25, 15, 10, 10};
constexpr int kRivals = 9;
constexpr int64_t kSlowestRival = 300;  // chips a second
constexpr int64_t kFastestRival = 9000; // chips a second
constexpr int kBadRequest = 400;
constexpr const char* kNotification = "Notification";
constexpr const char* kImplicit = "1";
constexpr const char* kPopup = "0";
constexpr const char* kPopupLayout = "T1";
constexpr const char* kCurrency = "🪙"; // chips, never money: the coin the balance shows
constexpr const char* kTournamentMode = "TOURNAMENT";

std::string Text(int64_t value) { return std::to_string(value); }
std::string Seconds(double value) { return Text(static_cast<int64_t>(std::ceil(value))); }

using leaderboard::Mix;
using leaderboard::Row;

/// One tournament of one game: its number in the rhythm and the players' scores by account.
struct Board {
    std::string gameName;
    std::map<int64_t, int64_t> scores;
    bool settled = false;
    std::string prizeReference; // what the ledger knows its prizes by, so that it pays them once
};

class TournamentService;
TournamentService* gService = nullptr;

} // namespace

namespace {

class TournamentService final : public Service {
public:
    explicit TournamentService(ServiceContext& context)
        : mContext(context), mStart(context.clock.Now()), mLastPush(context.clock.Now()),
          mRunName(std::to_string(context.clock.EpochMs())) {
        gService = this;
        mContext.clock.OnMove([this] { Moved(); });
    }
    ~TournamentService() override {
        if (gService == this) gService = nullptr;
    }

    void Register(Router& router) override {
        router.Post("/casino/tournament-start-data", [this](const Request& r) { return StartData(r); });
        router.Post("/control/tournament", [this](const Request& r) { return Control(r); });
    }

    void Shutdown() override {
        mStopped = true;
        if (mTimer) mTimer->cancel();
    }

    void CountSpin(Account& account, const std::string& gameId, const std::string& gameName, int64_t win) {
        Phase phase = Now();
        if (!phase.running) return;
        Board& board = mBoards[{phase.index, gameId}];
        if (board.prizeReference.empty())
            board.prizeReference = "tournament " + mRunName + "." + std::to_string(++mBoardsMade) + " " + gameId;
        board.gameName = gameName;
        board.scores[account.id] += win;
        PushRanking(account.id, phase, gameId, board);
        Arm();
    }

private:
    struct Phase {
        int64_t index = 0; // the tournament's number in the rhythm
        bool running = false;
        double elapsed = 0; // seconds since this tournament started (while running)
        double remain = 0;  // running: seconds to its end; else: seconds to the next start
    };

    Phase Now() const { return At(mContext.clock.Now()); }

    Phase At(ServerClock::TimePoint when) const {
        double cycle = mRun + mPause;
        double t = std::chrono::duration<double>(when - mStart).count();
        Phase phase;
        phase.index = static_cast<int64_t>(std::floor(t / cycle));
        double inCycle = t - static_cast<double>(phase.index) * cycle;
        phase.running = inCycle < mRun;
        phase.elapsed = phase.running ? inCycle : mRun;
        phase.remain = phase.running ? mRun - inCycle : cycle - inCycle;
        return phase;
    }

    static std::string TournamentName(const std::string& gameName) {
        return gameName.empty() ? std::string("Golden Hour") : gameName;
    }

    // ---- start details ----------------------------------------------------------------------------------------

    Answer StartData(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Phase phase = Now();
        std::string gameId = request.json["gameId"].Text();
        auto found = mBoards.find({phase.index, gameId});
        std::string name = found != mBoards.end() ? found->second.gameName : mGameNames[gameId];
        // A player who comes to a running tournament sees its ranking at once, not only after a first spin.
        if (phase.running && request.json["gameType"].Text() == kTournamentMode) {
            Board board = found != mBoards.end() ? found->second : Board{name, {}, false};
            PushRanking(account->id, phase, gameId, board);
        }
        Json body = Json::MakeObject();
        body.SetText("tourName", TournamentName(name));
        body.SetText("tourActvStatus", phase.running ? "true" : "false");
        body.SetText("remainDur", Seconds(phase.remain));
        body.SetText("tourDur", Seconds(mRun)).SetText("tourIntDur", Seconds(mPause));
        body.SetText("msg", "");
        Json titles = Json::MakeArray();
        titles.PushText("How to play");
        body.Set("tipTitle", titles);
        Json rules = Json::MakeArray();
        for (const char* line : {"Spin in tournament mode: every win adds to your score.",
                                 "The top five share the prize pool when the clock runs out.",
                                 "A new tournament starts after a short pause."})
            rules.PushText(line);
        body.Set("tipMsg", rules);
        Json shares = Json::MakeArray();
        for (int rank = 0; rank < kPaidRanks; ++rank) {
            Json share = Json::MakeObject();
            share.SetText("rank", Text(rank + 1)).SetText("winPerc", Text(kSharePercent[rank]) + "%");
            shares.Push(share);
        }
        body.Set("payPerc", shares);
        Arm();
        return Answer::Ok(body);
    }

    // ---- rankings ---------------------------------------------------------------------------------------------

    std::vector<Row> Ranking(const Phase& phase, const std::string& gameId, const Board& board) {
        std::vector<Row> rows;
        uint64_t salt = Mix(static_cast<uint64_t>(phase.index), std::hash<std::string>{}(gameId));
        for (int i = 0; i < kRivals; ++i) {
            int64_t rate = kSlowestRival + static_cast<int64_t>(Mix(salt, i) % (kFastestRival - kSlowestRival));
            std::string id = leaderboard::RivalId(gameId, i);
            rows.push_back({id, leaderboard::RivalName(i),
                            static_cast<int64_t>(static_cast<double>(rate) * phase.elapsed), false,
                            leaderboard::RivalLevel(id)});
        }
        for (auto& [accountId, score] : board.scores) {
            Account* account = mContext.store.Find(accountId);
            rows.push_back({account ? account->Id() : Text(accountId), account ? account->displayName : "Player", score,
                            true, account ? levels::Of(*account).level : 1});
        }
        leaderboard::SortByScore(rows);
        return rows;
    }

    static int64_t Prize(size_t position) {
        return position < kSharePercent.size() ? kPrizePool * kSharePercent[position] / 100 : 0;
    }

    /// The index of the account's row, or the number of rows when it has none.
    static size_t OwnPlace(const std::vector<Row>& rows, int64_t accountId) {
        const auto mine = std::find_if(rows.begin(), rows.end(),
                                       [accountId](const Row& r) { return r.player && r.id == Text(accountId); });
        return static_cast<size_t>(mine - rows.begin());
    }

    /// The first `limit` places, and the player's own place after them when it is further down.
    Json LeaderBoardData(const std::vector<Row>& rows, int64_t forAccount, const std::string& name, size_t limit) {
        Json ranks = Json::MakeArray();
        const size_t own = OwnPlace(rows, forAccount);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i >= limit && i != own) continue;
            const Row& row = rows[i];
            Json rank = Json::MakeObject();
            rank.SetText("rank", Text(static_cast<int64_t>(i) + 1)).SetText("name", row.name);
            rank.SetText("score", Text(row.score)).SetText("pays", Text(Prize(i))).SetText("id", row.id);
            rank.SetText("imgurl", mContext.BaseUrl() + "/media/avatar/" + (row.player ? "player" : row.id) + ".svg");
            rank.SetText("vipImg", leaderboard::VipPicture(mContext.BaseUrl(), row));
            rank.SetText("lvl", Text(row.level));
            rank.SetText("currentuser", row.player && row.id == Text(forAccount) ? "true" : "false");
            ranks.Push(rank);
        }
        Json data = Json::MakeObject();
        // The pool is shown as sent: grouped for reading.
        data.SetText("tourName", TournamentName(name)).SetText("prizepool", Grouped(kPrizePool));
        data.SetText("cs", kCurrency).SetText("pc", Text(static_cast<int64_t>(rows.size())));
        data.SetText("mlindex",
                     Text(std::min<int64_t>(kPaidRanks, static_cast<int64_t>(std::min(rows.size(), limit)))));
        data.Set("ranks", ranks);
        return data;
    }

    void Push(int64_t accountId, const char* key, const Json& data) {
        Json notif = Json::MakeObject();
        notif.SetText("key", key).SetText("typ", kImplicit).Set("data", data);
        Json response = Json::MakeObject();
        response.Set("notif", notif).SetText("uuid", Sessions::NewToken());
        mContext.sockets.Push(accountId, kNotification, response);
    }

    /// A pop-up notification: the data, and the titles, lines and button that the pop-up shows.
    void PushPopup(int64_t accountId, const char* key, const Json& data, const std::string& title,
                   const std::string& heading, const std::string& line, const std::string& button) {
        Json block = Json::MakeObject();
        Json headings = Json::MakeArray(), lines = Json::MakeArray(), buttons = Json::MakeArray();
        headings.PushText(heading);
        lines.PushText(line);
        Json close = Json::MakeObject();
        close.SetText("name", button).SetText("txt", button).SetText("cmd", "CLOSE");
        buttons.Push(close);
        block.Set("title", headings).Set("msg", lines).Set("btn", buttons);
        Json titles = Json::MakeArray(), blocks = Json::MakeArray();
        titles.PushText(title);
        blocks.Push(block);
        Json detail = Json::MakeObject();
        detail.Set("title", titles).Set("cont", blocks);
        Json notif = Json::MakeObject();
        notif.SetText("key", key).SetText("typ", kPopup).SetText("vtyp", kPopupLayout).Set("data", data);
        notif.Set("detail", detail);
        Json response = Json::MakeObject();
        response.Set("notif", notif).SetText("uuid", Sessions::NewToken());
        mContext.sockets.Push(accountId, kNotification, response);
    }

    void PushWon(int64_t accountId, const std::string& gameName, size_t place, const std::string& balance) {
        Json data = Json::MakeObject();
        data.SetText("balance", balance);
        PushPopup(accountId, "TOURNAMENT_WON", data, "You won!", TournamentName(gameName),
                  "You finished " + Ordinal(place + 1) + " and won " + Grouped(Prize(place)) + " chips.", "Collect");
    }

    /// The paid places with their prizes grouped for reading, and the player's balance after the prizes.
    void PushWinners(int64_t accountId, const Json& result, const std::string& gameName, const std::string& balance) {
        Json ranks = Json::MakeArray();
        for (const Json& rank : result["ranks"].Elements()) {
            Json row = rank;
            row.SetText("pays", Grouped(rank["pays"].Int())).SetText("score", Grouped(rank["score"].Int()));
            ranks.Push(row);
        }
        Json winners = Json::MakeObject();
        winners.Set("ranks", ranks);
        Json data = Json::MakeObject();
        data.SetText("balance", balance).Set("winnerList", winners);
        PushPopup(accountId, "TOURNAMENT_WINNERS", data, "Tournament winners", TournamentName(gameName),
                  "Your balance: " + Grouped(std::stoll(balance)) + " chips", "Great");
    }

    static std::string Grouped(int64_t value) {
        std::string digits = Text(value < 0 ? -value : value);
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<size_t>(i), ",");
        return value < 0 ? "-" + digits : digits;
    }

    static std::string Ordinal(size_t n) {
        const char* suffix = (n % 100 >= 11 && n % 100 <= 13) ? "th"
                             : n % 10 == 1                    ? "st"
                             : n % 10 == 2                    ? "nd"
                             : n % 10 == 3                    ? "rd"
                                                              : "th";
        return Text(static_cast<int64_t>(n)) + suffix;
    }

    void PushRanking(int64_t accountId, const Phase& phase, const std::string& gameId, const Board& board) {
        Push(accountId, "TOURNAMENT_RANK",
             LeaderBoardData(Ranking(phase, gameId, board), accountId, board.gameName, kRivals + 1));
    }

    // ---- the clock --------------------------------------------------------------------------------------------

    /// Ticks while some tournament has players: pushes rankings and settles ended tournaments. A held clock ticks
    /// at its moves instead (see Moved).
    void Arm() {
        if (mStopped || mArmed) return;
        if (mContext.clock.Held()) {
            mArmed = true;
            return;
        }
        if (!mContext.io) return;
        if (!mTimer) mTimer = std::make_unique<boost::asio::steady_timer>(*mContext.io);
        mArmed = true;
        mTimer->expires_after(std::chrono::milliseconds(static_cast<int>(kRankPushSeconds * 1000 / 5)));
        mTimer->async_wait([this](boost::system::error_code error) {
            mArmed = false;
            if (error || mStopped) return;
            if (Tick()) Arm();
        });
    }

    /// A held clock has moved: the tick that a timer would have made.
    void Moved() {
        if (!mArmed || mStopped) return;
        mArmed = false;
        if (Tick()) Arm();
    }

    /// One step of the clock; true while there is more to do.
    bool Tick() {
        Phase phase = Now();
        bool busy = false;
        const ServerClock::TimePoint now = mContext.clock.Now();
        double sincePush = std::chrono::duration<double>(now - mLastPush).count();
        bool pushRanks = sincePush >= kRankPushSeconds;
        if (pushRanks) mLastPush = now;
        for (auto& [key, board] : mBoards) {
            if (board.settled) continue;
            const auto& [index, gameId] = key;
            if (index == phase.index && phase.running) {
                busy = true;
                if (pushRanks)
                    for (auto& [accountId, score] : board.scores)
                        PushRanking(accountId, phase, gameId, board);
                continue;
            }
            if (!Settle(index, gameId, board)) busy = true; // tried again at the next tick
        }
        return busy;
    }

    /// Pays the prizes of a tournament that has ended and tells its players; false, with nothing paid nor told,
    /// when the payment could not be kept (a busy database): the board then waits for another try.
    bool Settle(int64_t index, const std::string& gameId, Board& board) {
        Phase final;
        final.index = index;
        final.elapsed = mRun;
        std::vector<Row> rows = Ranking(final, gameId, board);
        try {
            Store::Scope paying(mContext.store);
            for (size_t i = 0; i < rows.size(); ++i) {
                if (!rows[i].player) continue;
                Account* account = mContext.store.Find(std::stoll(rows[i].id));
                if (!account) continue;
                if (Prize(i) > 0)
                    mContext.store.Post(*account, {.amount = Prize(i),
                                                   .kind = ledger::kPrize,
                                                   .reference = board.prizeReference + " " + account->Id(),
                                                   .once = true});
            }
            paying.Commit();
        } catch (const std::exception& error) {
            Log::Line("TOURNAMENT {} of game {} could not pay its prizes: {}", index, gameId, error.what());
            return false;
        }
        board.settled = true;
        Log::Line("TOURNAMENT {} of game {} ended for {} player(s)", index, gameId, board.scores.size());
        for (auto& [accountId, score] : board.scores) {
            Push(accountId, "TOURNAMENT_END", Json::MakeObject());
            Json result = LeaderBoardData(rows, accountId, board.gameName, kPaidRanks);
            Push(accountId, "TOURNAMENT_RESULT", result);
            Account* account = mContext.store.Find(accountId);
            if (!account) continue;
            const std::string balance = Text(account->Chips());
            const size_t place = OwnPlace(rows, accountId);
            if (place < rows.size() && Prize(place) > 0) PushWon(accountId, board.gameName, place, balance);
            PushWinners(accountId, result, board.gameName, balance);
        }
        return true;
    }

    // ---- control ----------------------------------------------------------------------------------------------

    /// {"run": seconds, "pause": seconds, "remain": seconds}: a new rhythm whose current tournament has `remain`
    /// seconds left (the whole run when absent). Answers the state as the start details give it.
    Answer Control(const Request& request) {
        double run = request.json.Has("run") ? static_cast<double>(request.json["run"].Int()) : mRun;
        double pause = request.json.Has("pause") ? static_cast<double>(request.json["pause"].Int()) : mPause;
        if (run <= 0 || pause < 0) return Answer::Error(kBadRequest, "run must be above 0, pause 0 or more");
        double remain = request.json.Has("remain") ? static_cast<double>(request.json["remain"].Int()) : run;
        for (auto& [key, board] : mBoards)
            if (!board.settled) Settle(key.first, key.second, board);
        mBoards.clear();
        mRun = run;
        mPause = pause;
        mStart = mContext.clock.Now() - std::chrono::milliseconds(static_cast<int64_t>((run - remain) * 1000));
        Json body = Json::MakeObject();
        Phase phase = Now();
        body.SetText("tourActvStatus", phase.running ? "true" : "false").SetText("remainDur", Seconds(phase.remain));
        return Answer::Ok(body);
    }

public:
    /// Names the tournament of a game before anyone has scored in it.
    void NameGame(const std::string& gameId, const std::string& gameName) { mGameNames[gameId] = gameName; }

private:
    ServiceContext& mContext;
    ServerClock::TimePoint mStart;
    ServerClock::TimePoint mLastPush;
    double mRun = kDefaultRunSeconds;
    double mPause = kDefaultPauseSeconds;
    std::map<std::pair<int64_t, std::string>, Board> mBoards;
    std::map<std::string, std::string> mGameNames;
    std::unique_ptr<boost::asio::steady_timer> mTimer;
    const std::string mRunName; // this run of the back end, among the runs on the same data folder
    int64_t mBoardsMade = 0;
    bool mArmed = false;
    bool mStopped = false;
};

const ServiceRegistration<TournamentService> kRegistration("tournaments");

} // namespace

void tournaments::CountSpin(Account& account, const std::string& gameId, const std::string& gameName, int64_t win) {
    if (gService) gService->CountSpin(account, gameId, gameName, win);
}

void tournaments::NameGame(const std::string& gameId, const std::string& gameName) {
    if (gService) gService->NameGame(gameId, gameName);
}

} // namespace hv
