// The native reel machines: game loads and spins. Every outcome is drawn here; the client only shows it.
//
// A machine has reel strips, a pay table and paylines (the same geometry the client's scene draws, which a client
// test compares with the table sent in the load answer). A line pays when its cells, from the first reel on, show
// the same symbol on at least kMinRun reels (all reels on a three-reel machine); the pay is a multiple of the line
// bet. The strips and pays are chosen so that a spin returns about 95 % of its bet over time.
//
// The ledger is the account's chip balance: a spin takes the total bet (bet times lines) and adds the win in one
// step, and is refused with alert 1071 when the bet is above the balance. Resting positions are kept per account and
// machine, so a game loads where it stopped.
//
// Every other game of the lobby (provider kWebProvider, or the partner studio's kPartnerProvider) is the web slot page:
// its load answers the page's address with the player's session, and the page plays against the pages service. A spin
// in tournament mode counts for the game's running tournament.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Catalogue.h"
#include "backend/Levels.h"
#include "backend/Profiles.h"
#include "backend/Quests.h"
#include "backend/Random.h"
#include "backend/ReelMachines.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/SocketServer.h"
#include "backend/Store.h"
#include "backend/Tournaments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace hv {

namespace {

constexpr std::string_view kNotEnoughChips = "1071";
constexpr const char* kProvider = catalogue::kNativeProvider;
using catalogue::kPartnerProvider;
using catalogue::kWebProvider;
constexpr const char* kTournamentPath = "/casino/slot-game-tournament";
constexpr const char* kWebPage = "/pages/slot";
/// The web page's settings as its load answers them; the client reloads the page when they change.
constexpr const char* kWebPageConfig = "reels=3";
constexpr const char* kTournamentMode = "TOURNAMENT";
/// Spins counted by the spin-progress meter before it starts again.
constexpr int64_t kMeterTarget = 20;
constexpr int64_t kLevelCoins = 50; // a new level's reward: this many loyalty coins a level
constexpr int kLevelPopupEvery = 5; // every fifth level is told as a pop-up, the others as a toast
constexpr const char* kMeterShown = "CHARMS_SHOW";
constexpr const char* kMeterMoved = "SPIN_METER";
constexpr int64_t kQuestSpins = 25; // the spin quest of every machine: this many spins, then it starts again

using reels::Evaluate;
using reels::FindMachine;
using reels::Machine;
using reels::SmallestTotalBet;
using reels::StripLength;
using reels::Win;

Json CellJson(int row, int reel) {
    Json cell = Json::MakeObject();
    cell.SetText("row", std::to_string(row)).SetText("col", std::to_string(reel));
    return cell;
}

Json LineCells(const std::vector<int>& rows) {
    Json cells = Json::MakeArray();
    for (size_t reel = 0; reel < rows.size(); ++reel)
        cells.Push(CellJson(rows[reel], static_cast<int>(reel) + 1));
    return cells;
}

Json PaylineTable(const Machine& machine) {
    Json pl = Json::MakeArray();
    for (size_t i = 0; i < machine.paylines.size(); ++i) {
        Json line = Json::MakeObject();
        line.SetText("plId", std::to_string(i + 1));
        line.Set("payline", LineCells(machine.paylines[i]));
        pl.Push(line);
    }
    Json group = Json::MakeObject();
    group.SetText("plgrpid", "1").SetText("paystg", "LTR").Set("pl", pl);
    Json table = Json::MakeArray();
    table.Push(group);
    return table;
}

Json Texts(const std::vector<std::string>& texts) {
    Json array = Json::MakeArray();
    for (auto& text : texts)
        array.PushText(text);
    return array;
}

class SlotService final : public Service {
public:
    explicit SlotService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/casino/classic-game", [this](const Request& r) { return Load(r); });
        // Loads for tournament play and every spin share one address: a spin is told by its bet.
        router.Post(kTournamentPath, [this](const Request& r) { return r.json.Has("betAmt") ? Spin(r) : Load(r); });
        router.Post("/casino/slot-game-reload", [this](const Request& r) { return Load(r); });
        // Requests that name no service of their own: the load of a machine played without a choice of mode.
        router.Post("/casino/play", [this](const Request& r) { return Load(r); });
    }

private:
    /// The account's state of this service: {"GAME ID": [stop, ...]}.
    static Json SlotState(Account& account) {
        if (!account.data["slots"].IsObject()) account.data.Set("slots", Json::MakeObject());
        return account.data["slots"];
    }

    static void KeepStops(Account& account, const Machine& machine, const std::vector<int>& stops) {
        Json array = Json::MakeArray();
        for (int stop : stops)
            array.PushText(std::to_string(stop));
        SlotState(account).Set(machine.id, array);
    }

    /// Where the machine's reels rest for this account; drawn on its first load.
    std::vector<int> StopsOf(Account& account, const Machine& machine) {
        std::vector<int> stops;
        for (const Json& stop : SlotState(account)[machine.id].Elements())
            stops.push_back(static_cast<int>(stop.Int()));
        if (static_cast<int>(stops.size()) == machine.reels) return stops;
        stops.clear();
        for (int reel = 0; reel < machine.reels; ++reel)
            stops.push_back(static_cast<int>(mContext.random.Below(StripLength(machine))));
        KeepStops(account, machine, stops);
        return stops;
    }

    Answer Load(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string provider = request.json["provider"].Text();
        if (provider == kWebProvider || provider == kPartnerProvider) return LoadWebGame(request, *account);
        const Machine* machine = FindMachine(request.json["gameId"].Text());
        if (!machine) return Answer::Alert(alertcode::kSystemFail, "This game is not available.");
        if (account->Chips() < SmallestTotalBet(*machine))
            return Answer::Alert(kNotEnoughChips, "You need more chips to play " + machine->name + ".");
        tournaments::NameGame(machine->id, machine->name);
        SendMeter(*account, machine->id, MeterCount(*account), kMeterShown);
        std::vector<int> stops = StopsOf(*account, *machine);
        mContext.store.Save();
        Json reels = Json::MakeArray();
        for (int reel = 0; reel < machine->reels; ++reel) {
            Json info = Json::MakeObject();
            info.SetText("id", std::to_string(reel + 1)).SetText("rows", std::to_string(machine->rows));
            info.Set("symbols", Texts(machine->strips[reel]));
            info.SetText("miindex", std::to_string(stops[reel]));
            reels.Push(info);
        }
        Json sl = Json::MakeObject();
        sl.SetText("gameName", machine->name).SetText("gameId", machine->id).SetText("provider", kProvider);
        sl.SetText("reels", std::to_string(machine->reels)).SetText("rows", std::to_string(machine->rows));
        sl.SetText("themeId", machine->id).SetText("paylines", std::to_string(machine->paylines.size()));
        sl.SetText("noOfSym", std::to_string(machine->symbolCounts.size()));
        sl.Set("cv", Texts(machine->bets)).Set("lb", Texts(machine->lines));
        sl.Set("rlInfo", reels).Set("plInfo", PaylineTable(*machine));
        Json body = Json::MakeObject();
        body.SetText("chipBal", std::to_string(account->Chips())).Set("sl", sl);
        return Answer::Ok(body);
    }

    /// The lobby's name of a web game; a game the lobby does not list goes by its id.
    static std::string WebGameName(const std::string& gameId) {
        std::string name = catalogue::GameName(gameId);
        return name.empty() ? gameId : name;
    }

    /// A web game: the page's address with the player's session, and the balance.
    Answer LoadWebGame(const Request& request, const Account& account) {
        std::string gameId = request.json["gameId"].Text();
        if (gameId.empty()) return Answer::Alert(alertcode::kSystemFail, "This game is not available.");
        std::string token = request.json["ZentToken"].Text();
        Json sl = Json::MakeObject();
        sl.SetText("gameId", gameId).SetText("provider", request.json["provider"].Text());
        const std::string name = WebGameName(gameId);
        sl.SetText("gameName", name);
        tournaments::NameGame(gameId, name);
        SendMeter(account, gameId, MeterCount(account), kMeterShown);
        // The page is told its game and, when loaded for tournament play, that its spins count for the tournament.
        std::string url = mContext.BaseUrl() + kWebPage + "?ZentToken=" + QueryText(token) +
                          "&game=" + QueryText(gameId) + "&name=" + QueryText(name);
        if (request.path == kTournamentPath) url += "&tournament=1";
        Json body = Json::MakeObject();
        body.SetText("gameUrl", url);
        body.SetText("iosegqp", kWebPageConfig).SetText("chipBal", std::to_string(account.Chips())).Set("sl", sl);
        return Answer::Ok(body);
    }

    /// A query value: letters, digits, '-', '_' and '.' as they are, every other byte percent-encoded.
    static std::string QueryText(const std::string& text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        return out;
    }

    Answer Spin(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const Machine* machine = FindMachine(request.json["gameId"].Text());
        const std::string betText = request.json["betAmt"].Text();
        const std::string linesText = request.json["linesBet"].Text();
        if (!machine || std::find(machine->bets.begin(), machine->bets.end(), betText) == machine->bets.end() ||
            std::find(machine->lines.begin(), machine->lines.end(), linesText) == machine->lines.end())
            return Answer::Alert(alertcode::kSystemFail, "This bet is not offered.");
        int64_t bet = std::stoll(betText);
        int lines = std::stoi(linesText);
        int64_t totalBet = bet * lines;
        if (totalBet > account->Chips())
            return Answer::Alert(kNotEnoughChips, "You do not have enough chips for this bet.");

        std::vector<int> stops;
        stops.reserve(static_cast<size_t>(machine->reels));
        for (int reel = 0; reel < machine->reels; ++reel)
            stops.push_back(static_cast<int>(mContext.random.Below(StripLength(*machine))));
        std::vector<Win> wins = Evaluate(*machine, stops, lines, bet);
        int64_t totalWin = 0;
        for (auto& win : wins)
            totalWin += win.amount;
        mContext.store.PostSpin(*account, totalBet, totalWin);
        profiles::CountSpin(*account, totalBet, totalWin);
        KeepStops(*account, *machine, stops);
        if (request.json["gameType"].Text() == kTournamentMode)
            tournaments::CountSpin(*account, machine->id, machine->name, totalWin);
        PushMeter(*account, machine->id);
        PushQuest(*account, *machine);
        PushLevel(*account, totalBet);
        // The spin answers the balance the spin left; a goal it reached pays after it, and its pop-up brings the
        // header the balance with the reward.
        const int64_t balance = account->Chips();
        quests::CountSpin(mContext, *account, totalBet, totalWin);
        mContext.store.Save(); // with the meter's and the quests' counts and the points
        return Answer::Ok(SpinBody(*machine, stops, wins, bet, totalBet, totalWin, balance));
    }

    /// The spin-progress meter counts every spin and starts again when it is full; the count is pushed as
    /// SPIN_METER {gameId, cp, endcp}.
    void PushMeter(Account& account, const std::string& gameId) {
        int64_t count = MeterCount(account) + 1;
        account.data.SetText("meter", std::to_string(count));
        SendMeter(account, gameId, count, kMeterMoved);
    }

    /// The meter's spins so far, from nought again once it was full.
    static int64_t MeterCount(const Account& account) { return account.data["meter"].Int() % kMeterTarget; }

    /// Tells the player's game where the meter stands: as CHARMS_SHOW while a game opens (the header keeps it for
    /// the screen that is on its way, so it never shows an empty count before the first spin), as SPIN_METER after
    /// a spin.
    void SendMeter(const Account& account, const std::string& gameId, int64_t count, const char* key) {
        Json data = Json::MakeObject();
        data.SetText("gameId", gameId)
            .SetText("cp", std::to_string(count))
            .SetText("endcp", std::to_string(kMeterTarget));
        PushPassedOn(account, key, data, "meter-");
    }

    /// Each machine has a spin quest: kQuestSpins spins on it, counted per account and begun again once done. The
    /// progress is pushed after every spin as SLOT_SPIN_COUNT {id, gameId, complete, total, msg}.
    void PushQuest(Account& account, const Machine& machine) {
        const std::string key = "quest." + machine.id;
        int64_t done = account.data[key].Int() % kQuestSpins + 1;
        account.data.SetText(key, std::to_string(done));
        Json data = Json::MakeObject();
        data.SetText("id", "spin-" + machine.id)
            .SetText("gameId", machine.id)
            .SetText("complete", std::to_string(done))
            .SetText("total", std::to_string(kQuestSpins))
            .SetText("msg", "Spin " + std::to_string(kQuestSpins) + " times on " + machine.name);
        PushPassedOn(account, "SLOT_SPIN_COUNT", data, "quest-");
    }

    /// Every spin earns experience points; the level block is pushed after it as LEVEL_UP, whether or not the
    /// level changed, so that the level bar follows. A new level pays loyalty coins, once per level, and is told
    /// with the reward and the new coin balance: as a toast, or every kLevelPopupEvery levels as a pop-up that the
    /// player collects.
    void PushLevel(Account& account, int64_t totalBet) {
        const int before = levels::Of(account).level;
        const int reached = levels::AddSpin(account, totalBet).level;
        Json block = levels::Block(account, mContext.BaseUrl());
        PushPassedOn(account, "LEVEL_UP", block, "level-");
        if (reached <= before) return;
        const int64_t reward = kLevelCoins * reached;
        const bool paid = mContext.store.Post(account, {.unit = Unit::Coins,
                                                        .amount = reward,
                                                        .kind = ledger::kLevel,
                                                        .reference = account.Id() + "-" + std::to_string(reached),
                                                        .once = true});
        if (!paid) return;
        Json coins = Json::MakeObject();
        coins.SetText("balance", std::to_string(account.Coins())).SetText("purchased", std::to_string(reward));
        block.Set("coins", coins);
        Json notif = Json::MakeObject();
        const bool popup = reached % kLevelPopupEvery == 0;
        notif.SetText("key", "LEVEL_UP")
            .SetText("typ", popup ? "0" : "2")
            .SetText("vtyp", popup ? "T1" : "T2")
            .Set("data", block);
        Json response = Json::MakeObject();
        response.Set("notif", notif).SetText("uuid", "levelup-" + std::to_string(mSpinCount));
        mContext.sockets.Push(account.id, "Notification", response);
    }

    /// A notification the client only passes on inside itself (typ 1), one per spin under its own uuid.
    void PushPassedOn(const Account& account, const char* key, const Json& data, const std::string& uuidPrefix) {
        Json notif = Json::MakeObject();
        notif.SetText("key", key).SetText("typ", "1").Set("data", data);
        Json response = Json::MakeObject();
        response.Set("notif", notif).SetText("uuid", uuidPrefix + std::to_string(mSpinCount));
        mContext.sockets.Push(account.id, "Notification", response);
    }

    /// Anticipation on the last reel when the reels before it already line up on a played line.
    static bool Anticipates(const Machine& machine, const std::vector<Win>& wins, int reel) {
        if (reel != machine.reels - 1 || machine.reels < 3) return false;
        return std::any_of(wins.begin(), wins.end(), [&](const Win& w) { return w.run >= machine.reels - 1; });
    }

    Json SpinBody(const Machine& machine, const std::vector<int>& stops, const std::vector<Win>& wins, int64_t bet,
                  int64_t totalBet, int64_t totalWin, int64_t balance) {
        Json reels = Json::MakeArray();
        for (int reel = 0; reel < machine.reels; ++reel) {
            Json info = Json::MakeObject();
            info.SetText("id", std::to_string(reel + 1)).SetText("rows", std::to_string(machine.rows));
            info.SetText("miindex", std::to_string(stops[reel]));
            info.SetText("anti", Anticipates(machine, wins, reel) ? "true" : "false");
            reels.Push(info);
        }
        Json paylines = Json::MakeArray();
        for (auto& win : wins) {
            std::string highlight(machine.reels, '0');
            std::fill(highlight.begin(), highlight.begin() + win.run, '1');
            Json line = Json::MakeObject();
            line.SetText("plId", std::to_string(win.line)).SetText("betAmt", std::to_string(bet));
            line.SetText("totAmt", std::to_string(win.amount));
            line.Set("payline", LineCells(machine.paylines[win.line - 1])).SetText("highlight", highlight);
            paylines.Push(line);
        }
        Json body = Json::MakeObject();
        body.SetText("spinId", std::to_string(++mSpinCount)).SetText("nextState", "BASE");
        body.Set("rlInfo", reels).Set("paylines", paylines);
        body.SetText("totWinAmt", std::to_string(totalWin)).SetText("totBetAmt", std::to_string(totalBet));
        body.SetText("chipBal", std::to_string(balance));
        return body;
    }

    ServiceContext& mContext;
    int64_t mSpinCount = 0;
};

const ServiceRegistration<SlotService> kRegistration("slots");

} // namespace

} // namespace hv
