// The daily bonus: once a day, from the day after an account is made, a player may spin the bonus wheel and collect
// what today's bonus pays: the wedge the wheel stops on, the login streak's chips and the VIP tier's, and loyalty
// coins for the streak. Days are the server clock's (UTC); the streak grows by one for each day in a row collected,
// starts again after seven, and falls back to day one after a day missed.
//
// The first ask of a day draws the wedge and keeps it ("daily": {"drawDay", "wedge", "wedges", "streakDay"}), so
// that asking again shows the same wheel and the collect pays exactly what was shown. A collect pays once a day (the
// ledger refuses a second row for the day); a repeat answers the balances and pays nothing.
#include "backend/DailyBonus.h"

#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Random.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"

#include <algorithm>
#include <array>
#include <string>

namespace hv {

namespace {

constexpr const char* kKey = "daily";
constexpr int kStreakDays = 7;
constexpr int kSpecialDay = 5;
constexpr int64_t kChipsPerStreakDay = 2000;
constexpr int64_t kVipChips = 1000;
constexpr int64_t kCoinsPerStreakDay = 5;
constexpr int kDefaultWedges = 10;
constexpr std::string_view kNothingToday = "1081";

/// What each wedge pays, in the order the wheel shows them: low and high prizes alternate. A wheel of n wedges uses
/// the first n.
constexpr std::array<int64_t, 16> kWedgeChips{5000, 50000, 2500, 10000, 7500, 100000, 3000,  20000,
                                              6000, 15000, 4000, 75000, 8000, 25000,  12000, 30000};
constexpr std::array<int, 4> kWedgeCounts{8, 10, 12, 16};

/// "2.5K", "100K": short enough for a narrow wedge.
std::string WedgeLabel(int64_t chips) {
    if (chips % 1000 == 0) return std::to_string(chips / 1000) + "K";
    return std::to_string(chips / 1000) + "." + std::to_string(chips % 1000 / 100) + "K";
}

Json Wallet(int64_t balance) {
    Json wallet = Json::MakeObject();
    wallet.SetText("balance", std::to_string(balance));
    return wallet;
}

Json State(Account& account) {
    if (!account.data[kKey].IsObject()) account.data.Set(kKey, Json::MakeObject());
    return account.data[kKey];
}

int64_t Joined(const Account& account) {
    // Accounts older than the daily bonus have no day of their own: they count as made long ago.
    return account.data[kKey].Has("joined") ? account.data[kKey]["joined"].Int() : -1;
}

int64_t LastCollected(const Account& account) {
    return account.data[kKey].Has("lastDay") ? account.data[kKey]["lastDay"].Int() : -1;
}

} // namespace

namespace dailybonus {

void MarkJoined(ServiceContext& context, Account& account) {
    State(account).SetText("joined", std::to_string(context.clock.Day()));
}

bool Waiting(const ServiceContext& context, const Account& account) {
    const int64_t today = context.clock.Day();
    return today > Joined(account) && today > LastCollected(account);
}

} // namespace dailybonus

class DailyBonusService final : public Service {
public:
    explicit DailyBonusService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/bonus/daily-bonus", [this](const Request& r) { return Offer(r); });
        router.Post("/bonus/collect-daily-bonus", [this](const Request& r) { return Collect(r); });
        router.Post("/bonus/dailybonus/tracking", [](const Request&) { return Answer::Empty(); });
        router.Post("/control/daily-bonus", [this](const Request& r) { return Control(r); });
    }

private:
    /// Today's draw: made at the first ask of the day and kept until the next day.
    Json Draw(Account& account) {
        Json state = State(account);
        const int64_t today = mContext.clock.Day();
        if (state.Has("drawDay") && state["drawDay"].Int() == today) return state;
        const bool inARow = LastCollected(account) == today - 1;
        const int64_t streak = inARow ? state["streakDay"].Int() % kStreakDays + 1 : 1;
        state.SetText("drawDay", std::to_string(today))
            .SetText("streakDay", std::to_string(streak))
            .SetText("wedges", std::to_string(mWedges))
            .SetText("wedge", std::to_string(mContext.random.Below(mWedges)));
        mContext.store.Save();
        return state;
    }

    struct Pay {
        int64_t wheel, login, vip, coins;
        int64_t Chips() const { return wheel + login + vip; }
    };
    static Pay PayOf(const Json& draw) {
        const int64_t streak = draw["streakDay"].Int();
        const size_t wedge = std::min<size_t>(static_cast<size_t>(draw["wedge"].Int()), kWedgeChips.size() - 1);
        return {kWedgeChips[wedge], kChipsPerStreakDay * streak, kVipChips, kCoinsPerStreakDay * streak};
    }

    static Json Wheel(const Json& draw, const Pay& pay) {
        Json symbols = Json::MakeArray();
        int64_t most = 0;
        for (int64_t j = 0; j < draw["wedges"].Int(); ++j) {
            symbols.PushText(WedgeLabel(kWedgeChips[static_cast<size_t>(j)]));
            most = std::max(most, kWedgeChips[static_cast<size_t>(j)]);
        }
        Json reel = Json::MakeObject();
        reel.Set("symbols", symbols).SetText("miindex", draw["wedge"].Text());
        Json reels = Json::MakeArray();
        reels.Push(reel);
        Json wheel = Json::MakeObject();
        wheel.Set("rlInfo", reels)
            .SetText("totWinAmt", std::to_string(pay.wheel))
            .SetText("maxWinAmt", std::to_string(most));
        return wheel;
    }

    static Json Streak(int64_t today) {
        Json days = Json::MakeArray();
        for (int day = 1; day <= kStreakDays; ++day) {
            Json entry = Json::MakeObject();
            entry.SetText("day", std::to_string(day))
                .SetText("desc", "DAY")
                .SetText("multiplier", "x" + std::to_string(day))
                .SetText("multiplierValue", std::to_string(day))
                .SetText("current", day == today ? "true" : "false")
                .SetText("max", day == kStreakDays ? "true" : "false")
                .SetText("specialOffer", day == kSpecialDay ? "true" : "false");
            days.Push(entry);
        }
        return days;
    }

    Answer Offer(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        // Nothing waiting reads as no bonus: the lobby goes on without one.
        if (!dailybonus::Waiting(mContext, *account)) return Answer::Empty();
        const Json draw = Draw(*account);
        const Pay pay = PayOf(draw);
        const int64_t streak = draw["streakDay"].Int();
        Json login = Json::MakeObject();
        login.SetText("coins", std::to_string(kChipsPerStreakDay))
            .SetText("coinsOffered", std::to_string(pay.login))
            .SetText("consecutiveDays", std::to_string(streak))
            .SetText("defaultDays", "1")
            .SetText("max", std::to_string(kStreakDays))
            .SetText("multiplier", "x" + std::to_string(streak))
            .Set("days", Streak(streak));
        Json vip = Json::MakeObject();
        vip.SetText("coins", std::to_string(kVipChips))
            .SetText("coinsOffered", std::to_string(pay.vip))
            .SetText("vipTier", "1");
        Json card = Json::MakeObject();
        card.SetText("coinsOffered", std::to_string(pay.coins)).SetText("hvRank", "");
        Json special = Json::MakeArray();
        special.PushText(std::to_string(kSpecialDay));
        Json body = Json::MakeObject();
        body.SetText("chipsOffered", std::to_string(pay.Chips()))
            .SetText("coinsOffered", std::to_string(pay.coins))
            .Set("chips", Wallet(account->Chips()))
            .Set("gameBns", Wheel(draw, pay))
            .Set("loginBns", login)
            .Set("lyltyBns", vip)
            .Set("lyltyCoinsBns", card)
            .Set("soDays", special)
            .SetText("desc", "Come back tomorrow for day " + std::to_string(streak % kStreakDays + 1) + "!");
        return Answer::Ok(body);
    }

    Answer Collect(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const int64_t today = mContext.clock.Day();
        Json state = State(*account);
        if (!state.Has("drawDay") || state["drawDay"].Int() != today)
            return Answer::Alert(kNothingToday, "There is no daily bonus to collect today.");
        const Pay pay = PayOf(state);
        const std::string day = account->Id() + " " + std::to_string(today);
        // A repeat of the day (an answer lost on the way) pays nothing and answers the balances as they are.
        mContext.store.Post(*account,
                            {.amount = pay.Chips(), .kind = ledger::kBonus, .reference = "daily " + day, .once = true});
        mContext.store.Post(*account, {.unit = Unit::Coins,
                                       .amount = pay.coins,
                                       .kind = ledger::kBonus,
                                       .reference = "daily coins " + day,
                                       .once = true});
        state.SetText("lastDay", std::to_string(today));
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.Set("chips", Wallet(account->Chips())).Set("coins", Wallet(account->Coins()));
        return Answer::Ok(body);
    }

    // {"wedges": "12"} sets how many wedges the next draws' wheels have (8, 10, 12 or 16).
    Answer Control(const Request& request) {
        const auto wedges = static_cast<int>(request.json["wedges"].Int());
        if (std::find(kWedgeCounts.begin(), kWedgeCounts.end(), wedges) == kWedgeCounts.end())
            return Answer::Error(400, "a wheel has 8, 10, 12 or 16 wedges");
        mWedges = wedges;
        Json body = Json::MakeObject();
        body.SetText("wedges", std::to_string(mWedges));
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
    int mWedges = kDefaultWedges;
};

static const ServiceRegistration<DailyBonusService> kRegistration("daily-bonus");

} // namespace hv
