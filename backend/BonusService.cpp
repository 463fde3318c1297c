// The hourly bonus: a fixed gift of chips that can be collected once an hour. A new account may collect at once.
// The account keeps the time (ms since 1970, by the server's clock) from which the next collect is allowed ("bonus":
// {"nextHourly": "T"}). The record is handed out with the real-time lobby data and by the two routes below; a collect
// adds the chips to the ledger and answers the new balances with the next countdown.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/DailyBonus.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"

#include <algorithm>
#include <string>

namespace hv {

namespace {

constexpr int64_t kHourlyChips = 25000;
constexpr int64_t kHourlyIntervalMs = int64_t{60} * 60 * 1000;
constexpr std::string_view kTooEarly = "1080";

Json Wallet(int64_t balance) {
    Json wallet = Json::MakeObject();
    wallet.SetText("balance", std::to_string(balance));
    return wallet;
}

} // namespace

class BonusService final : public Service {
public:
    explicit BonusService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/bonus/hourly-bonus", [this](const Request& r) { return Collect(r); });
        router.Post("/bonus/hourly-bonus-data", [this](const Request& r) { return Data(r); });
    }

    void AddLobbyData(Json& ld, const Account& account) override {
        Json bonus = Json::MakeObject();
        bonus.Set("hourlyBonus", Record(account));
        bonus.SetText("dailyBonus", dailybonus::Waiting(mContext, account) ? "true" : "false");
        ld.Set("bonus", bonus);
    }

private:
    static int64_t NextCollect(const Account& account) { return account.data["bonus"]["nextHourly"].Int(); }

    /// The hourly record as both routes and the lobby data carry it.
    Json Record(const Account& account) const {
        const int64_t remain = std::max<int64_t>(0, NextCollect(account) - mContext.clock.EpochMs());
        Json record = Json::MakeObject();
        record.SetText("status", remain > 0 ? "RUNNING" : "READY");
        record.SetText("diffTime", std::to_string(remain));
        record.SetText("chipsOffered", std::to_string(kHourlyChips));
        record.SetText("coinsOffered", "0");
        record.SetText("lobby", "DEFAULT");
        record.Set("chipWallet", Wallet(account.Chips())).Set("coinWallet", Wallet(account.Coins()));
        return record;
    }

    Answer Data(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json body = Json::MakeObject();
        body.Set("hourlyBonus", Record(*account));
        return Answer::Ok(body);
    }

    /// Adds the bonus when the hour is over; answers the record (now RUNNING) at the top level and under "hourlyBonus".
    Answer Collect(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        if (NextCollect(*account) > mContext.clock.EpochMs())
            return Answer::Alert(kTooEarly, "The hourly bonus is not ready yet.");
        // The hour that became collectable pays once, whoever asks for it again.
        const std::string hour = "hourly " + account->Id() + " " + std::to_string(NextCollect(*account));
        if (!mContext.store.Post(*account,
                                 {.amount = kHourlyChips, .kind = ledger::kBonus, .reference = hour, .once = true}))
            return Answer::Alert(kTooEarly, "The hourly bonus is not ready yet.");
        if (!account->data["bonus"].IsObject()) account->data.Set("bonus", Json::MakeObject());
        account->data["bonus"].SetText("nextHourly", std::to_string(mContext.clock.EpochMs() + kHourlyIntervalMs));
        mContext.store.Save();
        // The record at the top level, and again as a bonus block for the widgets that merge one.
        Json body = Record(*account);
        body.SetText("collected", std::to_string(kHourlyChips));
        body.Set("hourlyBonus", Record(*account));
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<BonusService> kRegistration("bonus");

} // namespace hv
