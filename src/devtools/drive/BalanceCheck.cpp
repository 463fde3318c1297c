/*
 * Records the client's requests and judges whether a change of balance agrees with them.
 * RecordingHttp passes each request on to the inner IHttp and notes its path and outcome in an
 * ExchangeLog, from which Since hands out the entries of one path. JudgeMove sets such entries and
 * the back end's journal against the balance before and after, while LedgerDisagreement and
 * LedgerUnbalanced judge what was read from the ledger. These three return an empty string when
 * all agrees, else the reason.
 */
#include "devtools/drive/BalanceCheck.h"
#include <utility>

namespace hv {

// Numbers run from 1 and are not reused when old entries drop out, so the last entry kept is
// always number mCount.
uint64_t ExchangeLog::Start(std::string path) {
    mKept.push_back({std::move(path), false, ""});
    if (mKept.size() > kKept) mKept.pop_front();
    return ++mCount;
}

void ExchangeLog::End(uint64_t number, std::string refusal, std::optional<ReportedMove> reported) {
    // A late answer may find its entry already pushed out; it is then dropped. The first test also
    // keeps the unsigned subtraction from wrapping.
    if (number > mCount || mCount - number >= mKept.size()) return;
    // With mCount 10 and 4 kept, the entries are numbers 7 to 10, and number 8 lands at index 4 -
    // 1 - 2 = 1.
    ClientExchange& e = mKept[mKept.size() - 1 - static_cast<size_t>(mCount - number)];
    e.answered = true;
    e.refusal = std::move(refusal);
    e.reported = reported;
}

bool ExchangeLog::Since(uint64_t since, const std::string& path, std::vector<ClientExchange>& out) const {
    if (since > mCount) since = mCount;
    // False means that some requests after `since` are no longer kept, on whatever path, so a list
    // would have gaps; `out` is left as it was.
    if (mCount - since > mKept.size()) return false;
    for (size_t i = mKept.size() - static_cast<size_t>(mCount - since); i < mKept.size(); ++i)
        if (mKept[i].path == path) out.push_back(mKept[i]);
    return true;
}

RecordingHttp::RecordingHttp(IHttp& inner, std::shared_ptr<IHttp> owner, std::shared_ptr<ExchangeLog> log)
    : mInner(inner), mOwner(std::move(owner)), mLog(std::move(log)) {}

HttpRequestId RecordingHttp::Start(HttpRequest request, Completion done) {
    // The path has to be taken before the request is moved away below.
    uint64_t number = mLog->Start(PathOf(request.url));
    // The callback holds the log itself and not this object, so the log is still there if the
    // answer outlives the recorder.
    return mInner.Start(std::move(request), [log = mLog, number, done = std::move(done)](const HttpAnswer& answer) {
        std::string refusal = Refusal(answer);
        // Entered before `done` runs, so that code it sets off finds the exchange answered. A
        // refused answer reports no move.
        log->End(number, refusal, refusal.empty() ? Reported(answer) : std::nullopt);
        done(answer);
    });
}

std::string RecordingHttp::PathOf(const std::string& url) {
    size_t start = url.find("://");
    // The 3 skips the "://"; the path begins at the next slash. Without a scheme the text is taken
    // as a path from its start.
    start = start == std::string::npos ? 0 : url.find('/', start + 3);
    if (start == std::string::npos) return "/";
    return url.substr(start, url.find_first_of("?#", start) - start);
}

std::string RecordingHttp::Refusal(const HttpAnswer& answer) {
    if (answer.error != HttpError::None) return "no answer (" + answer.errorText + ")";
    if (!answer.Succeeded()) return "status " + std::to_string(answer.status);
    // Most answers carry no alert at all: look for the word before reading the whole body.
    if (answer.body.find("\"alert\"") == std::string::npos) return "";
    Json alert = Json::Parse(answer.body)["alert"];
    // The word may also stand elsewhere in the body, so only the parsed field decides.
    if (!alert.IsPresent()) return "";
    return "alert " + alert["message"]["code"].Text() + " \"" + alert["message"]["value"].Text() + "\"";
}

// Drops grouping marks, so that "1,234,567" compares equal to the ledger's "1234567".
std::string DigitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::string LedgerDisagreement(const std::optional<std::string>& shown, const std::string& chips,
                               const std::string& readProblem) {
    if (!readProblem.empty()) return "the ledger could not be read: " + readProblem;
    if (chips.empty()) return "the ledger holds no chips for the device";
    if (!shown) return "no balance is shown, the ledger holds " + chips;
    const std::string digits = DigitsOf(*shown);
    if (digits.empty()) return "the balance shows no number (\"" + *shown + "\"), the ledger holds " + chips;
    if (digits != chips) return "the balance shows " + *shown + ", the ledger holds " + chips;
    return "";
}

std::string LedgerUnbalanced(const Json& answer, const std::string& readProblem) {
    if (!readProblem.empty()) return "the ledger could not be checked: " + readProblem;
    if (answer["balanced"].Text() == "true") return "";
    if (answer["balanced"].Text() != "false") return "the ledger check gave no verdict";
    std::string why = "the ledger does not add up:";
    for (const Json& p : answer["problems"].Elements())
        why += " account " + p["id"].Text() + " serves " + p["served"].Text() + " " + p["unit"].Text() + ", caches " +
               p["cached"].Text() + ", its rows add up to " + p["rows"].Text() + ";";
    // Takes off the last ";", or the ":" when no problems were listed.
    why.pop_back();
    return why;
}

std::optional<ReportedMove> RecordingHttp::Reported(const HttpAnswer& answer) {
    if (answer.body.find("\"totBetAmt\"") == std::string::npos) return std::nullopt;
    Json body = Json::Parse(answer.body);
    if (!body.Has("totBetAmt") || !body.Has("totWinAmt")) return std::nullopt;
    return ReportedMove{body["totBetAmt"].Int(), body["totWinAmt"].Int()};
}

int64_t BetOf(const Json& body) {
    // betAmt is the bet on one line: 50 on 20 lines is 1000.
    if (body.Has("betAmt")) return body["betAmt"].Int() * (body.Has("linesBet") ? body["linesBet"].Int() : 1);
    return body["bet"].Int();
}

std::string JudgeMove(const std::string& path, int64_t before, int64_t after, const std::vector<Json>& journal,
                      const std::vector<ClientExchange>& exchanges) {
    if (journal.empty()) return "the back end took no request on " + path;
    for (const auto& e : exchanges) {
        if (!e.answered) return "the request on " + path + " has had no answer";
        if (!e.refusal.empty()) return "the request on " + path + " was refused: " + e.refusal;
    }
    const std::string move = "the balance went from " + std::to_string(before) + " to " + std::to_string(after);
    // A reel machine's spin answer tells the client what it took and paid: the move must be exactly that.
    std::optional<ReportedMove> told;
    // One move may span several spins, so their bets and wins are summed.
    for (const auto& e : exchanges) {
        if (!e.reported) continue;
        if (!told) told.emplace();
        told->bet += e.reported->bet;
        told->win += e.reported->win;
    }
    if (told) {
        // From 5000, a bet of 100 and a win of 250 must end at 5150.
        if (after == before - told->bet + told->win) return "";
        // A win that reaches the back end's daily goal of 10,000 chips won also pays that goal's 10,000 chips.
        constexpr int64_t kWinsGoal = 10000, kWinsGoalReward = 10000;
        // From 5000 with a bet of 100 and a win of 12,000, both 16,900 and 26,900 pass, as the
        // goal may have been paid earlier.
        if (told->win >= kWinsGoal && after == before - told->bet + told->win + kWinsGoalReward) return "";
        return move + ", but the answers on " + path + " reported a bet of " + std::to_string(told->bet) +
               " and a win of " + std::to_string(told->win);
    }
    // A page's requests go from the web view straight to the back end, unseen by the client: only the journal's
    // bets and the ledger tell, so the win they imply may not be negative.
    int64_t bet = 0;
    for (const auto& request : journal)
        bet += BetOf(Json::Parse(request["body"].Text()));
    // From 1000 to 900 on a bet of 200 implies a win of 100; ending at 700 would imply -100, so
    // more was taken than was bet.
    const int64_t win = after - before + bet;
    if (win < 0) return move + ", more than the " + std::to_string(bet) + " bet on " + path;
    // With no bet the request is expected to pay, so an unchanged balance is a fault too.
    if (bet == 0 && after <= before) return move + " (" + path + " paid nothing)";
    return "";
}

} // namespace hv
