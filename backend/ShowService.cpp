// The live case-picking show. Episodes follow one timetable: the first goes on air kDefaultFirstSeconds after the
// back end starts, then one every kDefaultIntervalSeconds, each on air for kDefaultDurationSeconds. A control route
// sets the timetable afresh from now, so that tests need not wait for an episode. docs/showgame.md has the rules.
//
// The games list names the episode on air, or else the next one, with its start as epoch milliseconds by the
// server's clock; joining is open while an episode is on air. The time is computed from the clock on each request,
// so a held clock moves the timetable with it.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace hv {

namespace {

constexpr double kDefaultFirstSeconds = 60;
constexpr double kDefaultIntervalSeconds = 600;
constexpr double kDefaultDurationSeconds = 300;
constexpr int kBadRequest = 400;
constexpr std::string_view kNotOnAir = "2201";
constexpr std::string_view kUnknownEpisode = "2202";
constexpr std::string_view kBadEmail = "2203";
constexpr int64_t kSeasonMs = int64_t{28} * 24 * 60 * 60 * 1000; // the drawing closes four weeks on
constexpr const char* kShowName = "BRIX";
constexpr const char* kSeason = "1";
constexpr const char* kEpisodePrefix = "ep-";
// The amounts in the cases, as the pay table shows them; one case holds each.
constexpr std::array<int64_t, 16> kCaseAmounts = {100,   500,    1000,   2500,   5000,   10000,  25000,  50000,
                                                  75000, 100000, 150000, 250000, 400000, 500000, 750000, 1000000};

std::string Text(int64_t value) { return std::to_string(value); }

Json Balance(int64_t amount) {
    Json balance = Json::MakeObject();
    balance.SetText("balance", Text(amount));
    return balance;
}

} // namespace

class ShowService final : public Service {
public:
    explicit ShowService(ServiceContext& context) : mContext(context), mOrigin(context.clock.Now()) {}

    void Register(Router& router) override {
        router.Post("/tvshows/game/get/active", [this](const Request& r) { return GamesList(r); });
        router.Post("/tvshows/game/join", [this](const Request& r) { return Join(r); });
        router.Post("/control/show", [this](const Request& r) { return Control(r); });
        router.Post("/streak/user/enter/drawing", [this](const Request& r) { return EnterDrawing(r); });
        router.Post("/streak/user/accept/drawing", [this](const Request& r) { return AcceptDrawing(r); });
    }

private:
    /// Where the timetable stands: the episode on air or, between episodes, the next one.
    struct Slot {
        int64_t number = 1; // episodes count from 1
        bool live = false;
        double untilStart = 0; // seconds; 0 while on air
        double remain = 0;     // seconds left on air; 0 while waiting
    };

    double SinceOrigin() const { return std::chrono::duration<double>(mContext.clock.Now() - mOrigin).count(); }

    Slot Now() const {
        const double t = SinceOrigin() - mFirst;
        Slot slot;
        if (t < 0) {
            slot.untilStart = -t;
            return slot;
        }
        const int64_t index = static_cast<int64_t>(std::floor(t / mInterval));
        const double inCycle = t - static_cast<double>(index) * mInterval;
        slot.number = index + 1;
        slot.live = inCycle < mDuration;
        if (slot.live) {
            slot.remain = mDuration - inCycle;
        } else {
            slot.number = index + 2;
            slot.untilStart = mInterval - inCycle;
        }
        return slot;
    }

    /// The episode's start, epoch milliseconds by the server's clock.
    int64_t StartMs(const Slot& slot) const {
        const double offset = slot.live ? -(mDuration - slot.remain) : slot.untilStart;
        return mContext.clock.EpochMs() + mDateShiftMs + static_cast<int64_t>(std::llround(offset * 1000));
    }

    static std::string EpisodeId(int64_t number) { return kEpisodePrefix + Text(number); }

    Json Game(const Slot& slot) const {
        Json game = Json::MakeObject();
        game.SetText("gameShowId", EpisodeId(slot.number)).SetText("season", kSeason);
        game.SetText("episode", Text(slot.number)).SetText("date", Text(StartMs(slot))).SetText("status", "Y");
        game.SetText("playLive", slot.live ? "true" : "false").SetText("score", "0");
        game.SetText("title", "Episode " + Text(slot.number)).SetText("gameMode", "LIVE");
        game.SetText("gameDuration", Text(static_cast<int64_t>(mDuration)));
        game.SetText("gameRemainDuration", Text(static_cast<int64_t>(std::ceil(slot.remain))));
        return game;
    }

    static int64_t SeasonScore(const Account& account) { return account.data["show"]["season"].Int(); }

    static Json Streak(const Account& account) {
        const Json show = account.data["show"];
        Json streak = Json::MakeObject();
        streak.SetText("currentStreak", Text(show["streak"].Int()));
        streak.SetText("userEntries", Text(show["entries"].Int())).SetText("totalEntries", Text(show["entries"].Int()));
        streak.Set("coins", Balance(account.Coins()));
        return streak;
    }

    static Json PayTable() {
        Json table = Json::MakeArray();
        for (int64_t amount : kCaseAmounts) {
            Json row = Json::MakeObject();
            row.SetText("pay", Text(amount)).SetText("visible", "true");
            table.Push(row);
        }
        return table;
    }

    /// The links every drawing shows: the back end's own pages.
    Json Policy() const {
        const std::string pages = mContext.BaseUrl() + "/pages/";
        Json policy = Json::MakeObject();
        policy.SetText("prizeRulesUrl", pages + "terms").SetText("privacyPolicyUrl", pages + "privacy");
        policy.SetText("termsUrl", pages + "terms").SetText("qwldpolicyUrl", pages + "licensor");
        return policy;
    }

    /// The season's drawing, open until the end of the season: its prize and its entry.
    Json DrawingPage() const {
        Json prize = Json::MakeObject();
        prize.SetText("label", "See the prize").SetText("enable", "true").Set("policyUrlInfo", Policy());
        Json enter = Json::MakeObject();
        enter.SetText("label", "Enter the drawing").SetText("enable", "true").SetText("subLabel", "Entries close");
        enter.SetText("cutOffDate", Text(StartMs(Now()) + kSeasonMs)).Set("policyUrlInfo", Policy());
        Json buttons = Json::MakeArray();
        buttons.Push(prize).Push(enter);
        Json page = Json::MakeObject();
        page.SetText("popupType", "DRAW").SetText("title", "The season drawing");
        page.SetText("subTitle", "A weekend for two at the resort");
        page.SetText("description", "Every episode you play in a row earns entries. Enter with your e-mail; the "
                                    "winner is drawn at the end of the season.");
        page.Set("btnList", buttons);
        return page;
    }

    /// The lobby's carousel: pages of a type the client has a template for ("SOON", "DRAW").
    Json Carousel() const {
        Json page = Json::MakeObject();
        page.SetText("popupType", "SOON").SetText("title", "Beat the banker");
        page.SetText("description", "Every round the banker makes an offer for your case. Deal, or play on and open "
                                    "more cases? Your picks score when they match the studio's.");
        Json pages = Json::MakeArray();
        Json prize = Json::MakeObject();
        prize.SetText("popupType", "PRIZE").SetText("title", "This season's prize");
        Json lines = Json::MakeArray();
        for (const char* line : {"A weekend for two at the resort.", "Enter once a season, with your e-mail address.",
                                 "The winner is drawn when the season ends."})
            lines.PushText(line);
        prize.Set("msgList", lines);
        pages.Push(page).Push(DrawingPage()).Push(prize);
        Json carousel = Json::MakeObject();
        carousel.SetText("imageBaseUrl", mContext.BaseUrl() + "/media/").Set("popupList", pages);
        return carousel;
    }

    Answer GamesList(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const Slot slot = Now();
        Json games = Json::MakeArray();
        games.Push(Game(slot));
        Json body = Json::MakeObject();
        body.Set("games", games).Set("currentGame", Game(slot));
        body.Set("chips", Balance(account->Chips())).Set("coins", Balance(account->Coins()));
        body.Set("sScore", Balance(SeasonScore(*account))).Set("streakInfo", Streak(*account));
        body.Set("homeCarousel", Carousel()).SetText("LHEnabled", "true");
        return Answer::Ok(body);
    }

    Answer Join(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        if (request.json["showName"].Text() != kShowName)
            return Answer::Alert(kUnknownEpisode, "There is no such show.");
        const Slot slot = Now();
        if (request.json["gameShowId"].Text() != EpisodeId(slot.number))
            return Answer::Alert(kUnknownEpisode, "That episode is over. Look out for the next one!");
        if (!slot.live) return Answer::Alert(kNotOnAir, "This episode is not on air yet.");
        Json body = Json::MakeObject();
        body.SetText("roundId", "0").SetText("showDefaultMsg", "true").SetText("eScore", "0");
        body.SetText("gameId", EpisodeId(slot.number) + "-g1").SetText("episodeId", EpisodeId(slot.number));
        body.Set("payTable", PayTable()).SetText("userRegId", Text(account->id) + "@" + EpisodeId(slot.number));
        body.SetText("message", "");
        body.Set("streakInfo", Streak(*account)).Set("sScore", Balance(SeasonScore(*account)));
        return Answer::Ok(body);
    }

    /// The e-mail the service knows for the player (a guest's is empty) and the drawing's links.
    Answer EnterDrawing(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json body = Json::MakeObject();
        body.SetText("userEmail", account->email).Set("policyUrlInfo", Policy());
        return Answer::Ok(body);
    }

    /// Enters the player into the season's drawing once, with the e-mail given; answers the streak summary.
    Answer AcceptDrawing(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string email = request.json["userEmail"].Text();
        if (!accounts::LooksLikeEmail(email)) return Answer::Alert(kBadEmail, "Please enter a valid email address");
        if (!account->data["show"].IsObject()) account->data.Set("show", Json::MakeObject());
        Json show = account->data["show"];
        if (show["drawingEmail"].Text().empty()) show.SetText("entries", Text(show["entries"].Int() + 1));
        show.SetText("drawingEmail", email).SetText("drawingSource", request.json["source"].Text());
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.Set("streakInfo", Streak(*account)).Set("coins", Balance(account->Coins()));
        body.SetText("img", "");
        return Answer::Ok(body);
    }

    /// {"first"?, "interval"?, "duration"?} in seconds: the timetable starts again now. "clientEpochMs" names the
    /// time a scripted client reads now (its clock starts on a fixed date): the episodes' dates are written in it.
    Answer Control(const Request& request) {
        auto seconds = [&](const char* key, double fallback) {
            return request.json.Has(key) ? request.json[key].Number() : fallback;
        };
        const double first = seconds("first", mFirst);
        const double interval = seconds("interval", mInterval);
        const double duration = seconds("duration", mDuration);
        if (first < 0 || duration <= 0 || interval < duration)
            return Answer::Error(kBadRequest, "first must be 0 or more, duration above 0, interval at least duration");
        mFirst = first;
        mInterval = interval;
        mDuration = duration;
        mOrigin = mContext.clock.Now();
        mDateShiftMs =
            request.json.Has("clientEpochMs") ? request.json["clientEpochMs"].Int() - mContext.clock.EpochMs() : 0;
        Json body = Json::MakeObject();
        body.Set("currentGame", Game(Now()));
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
    ServerClock::TimePoint mOrigin;
    double mFirst = kDefaultFirstSeconds;
    double mInterval = kDefaultIntervalSeconds;
    double mDuration = kDefaultDurationSeconds;
    int64_t mDateShiftMs = 0; // from the server's calendar to the one the client reads
};

static const ServiceRegistration<ShowService> kRegistration("show");

} // namespace hv
