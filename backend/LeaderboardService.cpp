// The global leaderboard: every account and some simulated players ranked by chips, ten a page. Its first page
// also carries the signed-in player's own place. The simulated players win and lose as the minutes go by, so the
// ranking is not frozen between two looks.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Leaderboard.h"
#include "backend/Levels.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace hv {

namespace {

using leaderboard::Mix;
using leaderboard::Row;

constexpr int kGlobalPageSize = 10;
constexpr int kGlobalRivals = 36;
constexpr int64_t kRivalBase = 250'000, kRivalSpread = 4'000'000;
constexpr int64_t kRivalSwing = 150'000; // how far a simulated player's chips move from one minute to the next
constexpr int64_t kMsPerMinute = 60'000;
std::string Text(int64_t value) { return std::to_string(value); }

class LeaderboardService final : public Service {
public:
    explicit LeaderboardService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/leaderboard/global-leader-board", [this](const Request& r) { return Global(r); });
    }

private:
    /// A simulated player's chips in that minute: their own level, moved up or down a little every minute.
    static int64_t RivalChips(int rival, uint64_t minute) {
        const auto base = kRivalBase + static_cast<int64_t>(Mix(rival, 7) % kRivalSpread);
        const auto swing = static_cast<int64_t>(Mix(Mix(rival, 11), minute) % (2 * kRivalSwing + 1)) - kRivalSwing;
        return base + swing;
    }

    /// {"ZentToken", "cp"?}: a page of the players by chips.
    Answer Global(const Request& request) {
        Account* me = mContext.SessionAccount(request);
        if (!me) return Answer::SessionLost();
        std::vector<Row> rows;
        mContext.store.FindIf([&rows](const Account& account) {
            rows.push_back({account.Id(), account.displayName, account.Chips(), true, levels::Of(account).level});
            return false;
        });
        const auto minute = static_cast<uint64_t>(mContext.clock.EpochMs() / kMsPerMinute);
        for (int i = 0; i < kGlobalRivals; ++i) {
            std::string id = leaderboard::GlobalId(i);
            rows.push_back({id, leaderboard::GlobalName(i), RivalChips(i, minute), false, leaderboard::RivalLevel(id)});
        }
        leaderboard::SortByScore(rows);
        int64_t pages = (static_cast<int64_t>(rows.size()) + kGlobalPageSize - 1) / kGlobalPageSize;
        int64_t page = std::clamp<int64_t>(request.json["cp"].Int(), 1, pages);
        Json ranks = Json::MakeArray();
        auto add = [&](int64_t i) {
            const Row& row = rows[i];
            Json rank = Json::MakeObject();
            rank.SetText("name", row.name).SetText("rank", Text(i + 1)).SetText("score", Text(row.score));
            rank.SetText("id", row.id).SetText("lvl", Text(row.level)).SetText("friend", "false");
            rank.SetText("imgurl", mContext.BaseUrl() + "/media/avatar/" + row.id + ".svg");
            rank.SetText("vipImg", leaderboard::VipPicture(mContext.BaseUrl(), row));
            rank.SetText("currentuser", row.player && row.id == me->Id() ? "true" : "false");
            ranks.Push(rank);
        };
        const int64_t first = (page - 1) * kGlobalPageSize;
        const int64_t end = std::min<int64_t>(page * kGlobalPageSize, static_cast<int64_t>(rows.size()));
        for (int64_t i = first; i < end; ++i)
            add(i);
        // The first page also carries the player's own place, wherever it is, for the row shown fixed below.
        auto mine = std::find_if(rows.begin(), rows.end(), [me](const Row& r) { return r.player && r.id == me->Id(); });
        const int64_t myIndex = mine - rows.begin();
        if (page == 1 && mine != rows.end() && myIndex >= end) add(myIndex);
        Json body = Json::MakeObject();
        body.SetText("ipp", Text(kGlobalPageSize)).SetText("tp", Text(pages)).SetText("cp", Text(page));
        body.SetText("np", Text(std::min(page + 1, pages))).SetText("pp", Text(std::max<int64_t>(page - 1, 1)));
        body.Set("ranks", ranks);
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
};

const ServiceRegistration<LeaderboardService> kRegistration("leaderboard");

} // namespace

} // namespace hv
