#pragma once
// What the drive tool's balance steps judge. A journey marks the balance the header shows at one moment; later it
// asks whether the player really played or collected on a route since then: the back end took such a request, the
// client's own requests there were answered without a refusal, and the balance moved by what was bet and won.
//
// The client's requests are seen through RecordingHttp, a transport that wraps the client's and notes how each
// request was answered; pages in the web view talk to the back end directly, so for them only the back end's
// request journal and the ledger tell.
#include "base/Json.h"
#include "engine/platform/Http.h"
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// What a reel machine's spin answer says the spin did to the balance: it took `bet` and paid `win`.
struct ReportedMove {
    int64_t bet = 0;
    int64_t win = 0;
};

/// One of the client's own requests and how it ended.
struct ClientExchange {
    std::string path; // without the server and the query
    bool answered = false;
    std::string refusal;                  // once answered: empty when 2xx without an alert; else what came instead
    std::optional<ReportedMove> reported; // once answered: the bet and the win its answer gave, if it gave them
};

/// The client's latest requests, numbered in the order they started from the start of the run.
class ExchangeLog {
public:
    static constexpr size_t kKept = 512;

    /// A request that starts; returns its number.
    uint64_t Start(std::string path);
    /// Its answer came; a request no longer kept is let go.
    void End(uint64_t number, std::string refusal, std::optional<ReportedMove> reported = std::nullopt);
    /// Requests started so far (also those no longer kept).
    uint64_t Count() const { return mCount; }
    /// Those on `path` that started after the first `since`; false when some of them are no longer kept.
    bool Since(uint64_t since, const std::string& path, std::vector<ClientExchange>& out) const;

private:
    std::deque<ClientExchange> mKept; // the latest, the last one numbered mCount
    uint64_t mCount = 0;
};

/// Passes every request on to `inner` and notes in the log that it started and how it was answered.
class RecordingHttp final : public IHttp {
public:
    /// `owner` keeps `inner` alive when it is a wrapper of its own (may be null).
    RecordingHttp(IHttp& inner, std::shared_ptr<IHttp> owner, std::shared_ptr<ExchangeLog> log);

    HttpRequestId Start(HttpRequest request, Completion done) override;
    bool Abort(HttpRequestId id) override { return mInner.Abort(id); }
    void Poll() override { mInner.Poll(); }
    size_t Pending() const override { return mInner.Pending(); }

    /// The path of an address: "http://host:1/a/b?q" gives "/a/b".
    static std::string PathOf(const std::string& url);
    /// Empty for an answer that played out: 2xx and no alert in its body; else what came instead.
    static std::string Refusal(const HttpAnswer& answer);
    /// The total bet and win an answer reports ("totBetAmt", "totWinAmt"), when it reports both.
    static std::optional<ReportedMove> Reported(const HttpAnswer& answer);

private:
    IHttp& mInner;
    std::shared_ptr<IHttp> mOwner;
    std::shared_ptr<ExchangeLog> mLog;
};

/// The digits of a shown amount, in order: "1,250,000" gives "1250000".
std::string DigitsOf(const std::string& text);

/// Empty when the balance label's text `shown` (none: no label) holds the digits of the ledger's `chips`; else why
/// not. A ledger that could not be read (`readProblem`) or a label without a number never agrees.
std::string LedgerDisagreement(const std::optional<std::string>& shown, const std::string& chips,
                               const std::string& readProblem);

/// Empty when the back end's ledger check (`answer`, GET /control/ledger) found every balance equal to the sum of
/// its rows; else the accounts that disagree. A check that could not be made (`readProblem`, or an answer without
/// its verdict) never passes.
std::string LedgerUnbalanced(const Json& answer, const std::string& readProblem);

/// The chips bet by one request body: "betAmt" times "linesBet" (a reel machine's spin), or "bet" (a page's).
int64_t BetOf(const Json& body);

/// Empty when the balance went from `before` to `after` as the requests on `path` say; else why not.
/// `journal` holds the back end's journal entries on that path since the mark, `exchanges` the client's own.
/// Something must have reached the back end, and every request the client sent answered and none refused. When the
/// client's answers reported their bets and wins (a reel machine's spins), the balance must have moved by exactly
/// those. Otherwise the bets come from the back end's journal and the win (the move plus the bets) may not be
/// negative; with nothing bet (a collect) the balance must have risen.
std::string JudgeMove(const std::string& path, int64_t before, int64_t after, const std::vector<Json>& journal,
                      const std::vector<ClientExchange>& exchanges);

} // namespace hv
