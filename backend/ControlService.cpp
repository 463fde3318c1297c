// Routes for tests: push to real-time clients, schedule faults, count and drop sockets, read the request journal, the
// mail sent and the accounts, and move a held clock. They are never recorded in the journal nor hit by faults.
#include "backend/Answer.h"
#include "backend/Faults.h"
#include "backend/Levels.h"
#include "backend/Mailer.h"
#include "backend/Quests.h"
#include "backend/Request.h"
#include "backend/RequestJournal.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/SocketServer.h"
#include "backend/Store.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace hv {

namespace {

constexpr int kBadRequest = 400;
constexpr int64_t kMostDays = 366;
constexpr int kNotFound = 404;
constexpr const char* kNotificationCommand = "Notification";

std::optional<int64_t> UserOf(const Json& body) {
    if (body["user"].Text().empty()) return std::nullopt;
    return body["user"].Int();
}

Json Count(const char* name, int count) {
    Json body = Json::MakeObject();
    body.SetText(name, std::to_string(count));
    return body;
}

Json AccountView(const Account& account) {
    Json view = Json::MakeObject();
    view.SetText("id", account.Id())
        .SetText("provider", account.provider)
        .SetText("email", account.email)
        .SetText("udid", account.udid)
        .SetText("chips", std::to_string(account.Chips()))
        .SetText("coins", std::to_string(account.Coins()))
        .SetText("validEmail", account.validEmail ? "true" : "false")
        .SetText("tos", account.tos ? "true" : "false")
        .SetText("signedIn", account.sessionToken.empty() ? "false" : "true");
    return view;
}

} // namespace

class ControlService final : public Service {
public:
    explicit ControlService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/control/push", [this](const Request& r) { return Push(r); });
        router.Post("/control/fault", [this](const Request& r) { return AddFault(r); });
        router.Get("/control/faults", [this](const Request&) { return ListFaults(); });
        router.Post("/control/faults/clear", [this](const Request&) { return ClearFaults(); });
        router.Post("/control/drop-socket", [this](const Request& r) { return DropSocket(r); });
        router.Post("/control/socket-frame", [this](const Request& r) { return SocketFrame(r); });
        router.Get("/control/sockets", [this](const Request&) { return Sockets(); });
        router.Get("/control/requests", [this](const Request&) { return Answer::Ok(mContext.journal.List()); });
        router.Post("/control/requests/clear", [this](const Request&) { return ClearJournal(); });
        router.Get("/control/mail", [this](const Request&) { return Mail(); });
        router.Get("/control/account", [this](const Request& r) { return GetAccount(r); });
        router.Post("/control/account", [this](const Request& r) { return SetAccount(r); });
        router.Get("/control/ledger", [this](const Request&) { return Ledger(); });
        router.Get("/control/routes", [&router](const Request&) { return Routes(router); });
        router.Get("/control/clock", [this](const Request&) { return ClockState(); });
        router.Post("/control/clock", [this](const Request& r) { return MoveClock(r); });
        router.Post("/control/calendar", [this](const Request& r) { return SkipDays(r); });
    }

private:
    // {"user"?, "notif": {...}, "uuid"?} pushes a notification; {"user"?, "cmd", "response"} any other message.
    Answer Push(const Request& request) {
        const Json& body = request.json;
        std::string command = body["cmd"].Text();
        Json response = body["response"];
        if (command.empty()) {
            if (!body["notif"].IsObject()) return Answer::Error(kBadRequest, "give a notif object or a cmd");
            command = kNotificationCommand;
            response = Json::MakeObject();
            std::string uuid = body["uuid"].Text();
            response.Set("notif", body["notif"]).SetText("uuid", uuid.empty() ? Sessions::NewToken() : uuid);
        }
        if (!response.IsPresent()) response = Json::MakeObject();
        return Answer::Ok(Count("delivered", mContext.sockets.Push(UserOf(body), command, response)));
    }

    Answer AddFault(const Request& request) {
        std::string problem = mContext.faults.Add(request.json);
        if (!problem.empty()) return Answer::Error(kBadRequest, problem);
        return Answer::Empty();
    }

    Answer ListFaults() {
        Json body = Json::MakeObject();
        body.Set("faults", mContext.faults.List());
        return Answer::Ok(body);
    }

    Answer ClearFaults() {
        mContext.faults.Clear();
        return Answer::Empty();
    }

    Answer DropSocket(const Request& request) {
        return Answer::Ok(Count("dropped", mContext.sockets.Drop(UserOf(request.json))));
    }

    // {"user"?, "text", "length"?}: the text as one frame, its header announcing `length` bytes when given.
    Answer SocketFrame(const Request& request) {
        const Json& body = request.json;
        if (!body["text"].IsString()) return Answer::Error(kBadRequest, "give the frame's text");
        const std::string text = body["text"].Text();
        const int64_t length = body["length"].IsPresent() ? body["length"].Int() : static_cast<int64_t>(text.size());
        if (length < 0 || length > int64_t{UINT32_MAX}) return Answer::Error(kBadRequest, "a length is 0 to 2^32-1");
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((static_cast<uint64_t>(length) >> shift) & 0xFF);
        bytes += text;
        return Answer::Ok(Count("sent", mContext.sockets.SendRaw(UserOf(body), bytes)));
    }

    Answer Sockets() {
        Json body = Count("open", mContext.sockets.OpenCount());
        body.SetText("loggedIn", std::to_string(mContext.sockets.LoggedInCount()));
        return Answer::Ok(body);
    }

    Answer ClearJournal() {
        mContext.journal.Clear();
        return Answer::Empty();
    }

    Answer Mail() {
        Json list = Json::MakeArray();
        for (const auto& mail : mContext.mailer.Sent()) {
            Json item = Json::MakeObject();
            item.SetText("to", mail.to).SetText("subject", mail.subject).SetText("text", mail.text);
            item.SetText("code", mail.code);
            list.Push(item);
        }
        Json body = Json::MakeObject();
        body.Set("mail", list);
        return Answer::Ok(body);
    }

    Account* FindAccount(const std::string& id, const std::string& email, const std::string& udid = {}) {
        if (!id.empty()) return mContext.store.Find(Json::FromText(id).Int());
        if (!udid.empty()) return mContext.store.FindGuest(udid);
        return mContext.store.FindByEmail(email);
    }

    // ?id=N, ?email=ADDRESS or ?udid=DEVICE (a guest)
    Answer GetAccount(const Request& request) {
        Account* account = FindAccount(request.Query("id"), request.Query("email"), request.Query("udid"));
        if (!account) return Answer::Error(kNotFound, "no such account");
        return Answer::Ok(AccountView(*account));
    }

    // {"id", "email" or "udid", "chips"?, "coins"?}: sets a balance, for tests that need a poor or a rich player.
    // Both values are checked before either is posted, so that a refusal changes nothing.
    Answer SetAccount(const Request& request) {
        const Json& body = request.json;
        Account* account = FindAccount(body["id"].Text(), body["email"].Text(), body["udid"].Text());
        if (!account) return Answer::Error(kNotFound, "no such account");
        std::optional<int64_t> chips = Change(*account, Unit::Chips, body);
        if (!chips) return Answer::Error(kBadRequest, "that many chips cannot be set");
        std::optional<int64_t> coins = Change(*account, Unit::Coins, body);
        if (!coins) return Answer::Error(kBadRequest, "that many coins cannot be set");
        Adjust(*account, Unit::Chips, *chips);
        Adjust(*account, Unit::Coins, *coins);
        if (body.Has("xp")) levels::SetXp(*account, body["xp"].Int());
        if (body["goals"].IsObject()) quests::SetProgress(mContext, *account, body["goals"]);
        // The questions before the account's next purchase: {"location": "ask", "age": "ask"}.
        if (body["storeChecks"].IsObject()) {
            if (!account->data["store"].IsObject()) account->data.Set("store", Json::MakeObject());
            account->data["store"].Set("checks", body["storeChecks"].Clone());
        }
        mContext.store.Save();
        return Answer::Ok(AccountView(*account));
    }

    /// What moves the balance to the value the body asks for (0 when it asks none); absent when the difference is
    /// out of range.
    static std::optional<int64_t> Change(const Account& account, Unit unit, const Json& body) {
        const char* name = unit == Unit::Chips ? "chips" : "coins";
        if (!body.Has(name)) return 0;
        int64_t change = 0;
        if (__builtin_sub_overflow(body[name].Int(), unit == Unit::Chips ? account.Chips() : account.Coins(), &change))
            return std::nullopt;
        return change;
    }

    void Adjust(Account& account, Unit unit, int64_t change) {
        if (change != 0)
            mContext.store.Post(account,
                                {.unit = unit, .amount = change, .kind = ledger::kAdjust, .reference = "control"});
    }

    // -> {"balanced", "accounts", "rows", "problems": [{"id", "unit", "served", "cached", "rows"}]}: whether every
    // balance, as the services answer it and as the database caches it, is the sum of its ledger rows.
    Answer Ledger() {
        LedgerReport report = mContext.store.CheckLedger();
        Json problems = Json::MakeArray();
        for (const LedgerProblem& problem : report.problems) {
            Json item = Json::MakeObject();
            item.SetText("id", std::to_string(problem.account))
                .SetText("unit", problem.unit == Unit::Chips ? "chips" : "coins")
                .SetText("served", std::to_string(problem.served))
                .SetText("cached", std::to_string(problem.cached))
                .SetText("rows", std::to_string(problem.rows));
            problems.Push(item);
        }
        Json body = Json::MakeObject();
        body.SetText("balanced", report.problems.empty() ? "true" : "false")
            .SetText("accounts", std::to_string(report.accounts))
            .SetText("rows", std::to_string(report.rows))
            .Set("problems", problems);
        return Answer::Ok(body);
    }

    Answer ClockState() {
        Json body = Json::MakeObject();
        body.SetText("ms", std::to_string(mContext.clock.Moved().count()));
        body.SetText("held", mContext.clock.Held() ? "true" : "false");
        return Answer::Ok(body);
    }

    // {"ms": N}: moves a held clock to N ms after the back end's start. What the move sets off (a tournament's end,
    // its pushes) is done before the answer.
    Answer MoveClock(const Request& request) {
        const Json& body = request.json;
        if (!body.Has("ms") || body["ms"].Text().empty()) return Answer::Error(kBadRequest, "give the time as ms");
        std::string problem;
        if (!mContext.clock.MoveTo(std::chrono::milliseconds(body["ms"].Int()), problem))
            return Answer::Error(kBadRequest, problem);
        return ClockState();
    }

    // {"days": N}: the calendar moves on N whole days (a new day for the daily bonus); answers {"day"}, today's number.
    Answer SkipDays(const Request& request) {
        const int64_t days = request.json["days"].Int();
        if (days < 1 || days > kMostDays) return Answer::Error(kBadRequest, "give the days to skip, 1 to 366");
        mContext.clock.SkipDays(static_cast<int>(days));
        Json body = Json::MakeObject();
        body.SetText("day", std::to_string(mContext.clock.Day()));
        return Answer::Ok(body);
    }

    static Answer Routes(const Router& router) {
        Json list = Json::MakeArray();
        for (const std::string& route : router.Routes())
            list.PushText(route);
        Json body = Json::MakeObject();
        body.Set("routes", list);
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<ControlService> kRegistration("control");

} // namespace hv
