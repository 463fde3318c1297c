// Judging a balance step: what the back end took, how the client's requests were answered and how the balance
// moved must agree before a journey may say that the player played or collected.
#include "devtools/drive/BalanceCheck.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hv {
namespace {

using ::testing::HasSubstr;

constexpr const char* kSpin = "/casino/slot-game-tournament";

// The body goes in as text, not as a nested object: a request's own JSON is a string inside the
// entry and has to be parsed a second time to find its bet.
Json Entry(const std::string& body) {
    Json entry = Json::MakeObject();
    entry.SetText("path", kSpin).SetText("body", body);
    return entry;
}

TEST(BalanceCheckTest, AMoveMustMatchWhatWasBetAndWon) {
    const Json spin = Entry(R"({"betAmt":"500","linesBet":"20","gameType":"CLASSIC"})"); // 10000 bet
    // This body gives its bet in one figure, where the spin's is a product: 500 a line on 20 lines
    // is 10000, while the page's bet is 1000 as it stands, so 100000 may fall to 99000.
    const Json page = Entry(R"({"bet":"1000","game":"101"})");
    const Json collect = Entry(R"({"ZentToken":"z"})");
    const ClientExchange answered{kSpin, true, ""};
    // A refusal counts as answered too: the flag says that an answer came, the text says why it
    // was a no. With the flag false the outcome is unknown, which is a fault of its own.
    const ClientExchange refused{kSpin, true, "alert 1071 \"Not enough chips\""};
    const ClientExchange awaited{kSpin, false, ""};
    // The last part holds the bet and the win as the answer gave them, and turns the judgement
    // from a range into one exact figure: 100000 - 10000 + 7000 must leave 97000. Without it
    // 90000, 100000 and 107000 pass for the same spin.
    const ClientExchange won{kSpin, true, "", ReportedMove{10000, 7000}};
    const ClientExchange lost{kSpin, true, "", ReportedMove{10000, 0}};
    // The answer's bet of 100 counts here, not the 10000 in the journal's body: 100000 - 100 +
    // 11400 gives 111300, and the goal's 10000 brings it to 121300.
    const ClientExchange bigWin{kSpin, true, "", ReportedMove{100, 11400}};
    struct Case {
        const char* what;
        int64_t before, after;
        std::vector<Json> journal;
        std::vector<ClientExchange> exchanges;
        const char* fault; // empty: the move is sound
    } cases[] = {
        {"a lost spin", 100000, 90000, {spin}, {answered}, ""},
        {"a won spin", 100000, 107000, {spin}, {answered}, ""},
        {"the bet back", 100000, 100000, {spin}, {answered}, ""},
        {"two spins", 100000, 80000, {spin, spin}, {answered, answered}, ""},
        {"a page's round, unseen by the client", 100000, 99000, {page}, {}, ""},
        {"a collect", 100000, 125000, {collect}, {answered}, ""},
        {"no request", 100000, 100000, {}, {}, "took no request"},
        {"a refused spin", 100000, 100000, {spin}, {refused}, "refused: alert 1071"},
        {"a spin still awaiting its answer", 100000, 100000, {spin}, {awaited}, "no answer"},
        {"more gone than bet", 100000, 80000, {spin}, {answered}, "more than the 10000 bet"},
        {"a collect that paid nothing", 100000, 100000, {collect}, {answered}, "paid nothing"},
        // With the answers' own bets and wins the move must be exact, not merely plausible.
        {"a won spin as its answer told", 100000, 97000, {spin}, {won}, ""},
        {"a won and a lost spin", 100000, 87000, {spin, spin}, {won, lost}, ""},
        {"a win the balance never got", 100000, 90000, {spin}, {won}, "a bet of 10000 and a win of 7000"},
        {"a win counted twice", 100000, 104000, {spin}, {won}, "a win of 7000"},
        // A win that reaches the daily goal of 10,000 won pays the goal's 10,000 too; a smaller win does not.
        {"a win that reaches the day's goal", 100000, 121300, {spin}, {bigWin}, ""},
        {"a goal's reward for a win below it", 100000, 107000, {spin}, {won}, "a win of 7000"},
    };
    for (const auto& c : cases) {
        std::string why = JudgeMove(kSpin, c.before, c.after, c.journal, c.exchanges);
        // Sound cases are compared with the empty string on their own, because every string
        // contains an empty one: HasSubstr would then pass whatever fault was reported.
        if (*c.fault == 0)
            EXPECT_EQ(why, "") << c.what;
        else
            EXPECT_THAT(why, HasSubstr(c.fault)) << c.what;
    }
}

TEST(BalanceCheckTest, TheLogGivesTheRequestsOnAPathSinceAMarkWithTheirAnswers) {
    ExchangeLog log;
    log.End(log.Start("/a"), "");
    // The mark is a count of requests started, so the finished /a above lies before it; counted
    // in, it would make three results instead of two.
    const uint64_t mark = log.Count();
    uint64_t b = log.Start("/b");
    uint64_t a = log.Start("/a");
    uint64_t later = log.Start("/a");
    // These two end in the reverse of their starting order. The number from Start ties an answer
    // to its request, so the status lands on the first /a after the mark and the results stay in
    // the order of starting.
    log.End(a, "status 500");
    log.End(b, "");
    std::vector<ClientExchange> since;
    ASSERT_TRUE(log.Since(mark, "/a", since));
    ASSERT_EQ(since.size(), 2u);
    EXPECT_TRUE(since[0].answered);
    EXPECT_EQ(since[0].refusal, "status 500");
    EXPECT_FALSE(since[1].answered) << "answers come in any order";
    // Past what the log keeps, it cannot tell rather than tell too little; a late answer is let go.
    for (size_t i = 0; i < ExchangeLog::kKept; ++i)
        log.Start("/c");
    log.End(later, "");
    EXPECT_FALSE(log.Since(mark, "/a", since));
}

TEST(BalanceCheckTest, AnAnswerIsARefusalWhenItFailedOrCarriesAnAlert) {
    HttpAnswer ok;
    ok.status = 200;
    ok.body = R"({"chipBal":"5"})";
    EXPECT_EQ(RecordingHttp::Refusal(ok), "");
    // The alert comes with status 200, so the status alone cannot tell a refusal: the body has to
    // be looked at as well.
    HttpAnswer alert = ok;
    alert.body = R"({"alert":{"type":"alert","message":{"code":"1071","value":"Not enough chips."}}})";
    EXPECT_EQ(RecordingHttp::Refusal(alert), "alert 1071 \"Not enough chips.\"");
    HttpAnswer failed = ok;
    failed.status = 503;
    EXPECT_EQ(RecordingHttp::Refusal(failed), "status 503");
    HttpAnswer lost;
    lost.error = HttpError::Timeout;
    lost.errorText = "timed out";
    EXPECT_EQ(RecordingHttp::Refusal(lost), "no answer (timed out)");

    HttpAnswer spun = ok;
    spun.body = R"({"totWinAmt":"7000","totBetAmt":"10000","chipBal":"997000"})";
    ASSERT_TRUE(RecordingHttp::Reported(spun));
    EXPECT_EQ(RecordingHttp::Reported(spun)->bet, 10000);
    EXPECT_EQ(RecordingHttp::Reported(spun)->win, 7000);
    EXPECT_FALSE(RecordingHttp::Reported(ok)) << "an answer without the figures reports no move";

    EXPECT_EQ(RecordingHttp::PathOf("http://127.0.0.1:4000/casino/play?x=1"), "/casino/play");
    EXPECT_EQ(RecordingHttp::PathOf("http://127.0.0.1:4000"), "/");
}

TEST(BalanceCheckTest, TheHeaderAgreesWithTheLedgerOnlyOnTheSameNumber) {
    struct Case {
        const char* what;
        std::optional<std::string> shown;
        const char* chips;
        const char* readProblem;
        const char* fault; // empty: they agree
    } cases[] = {
        {"the same amount", "1,250,000", "1250000", "", ""},
        {"another amount", "1,250,000", "1240000", "", "the balance shows 1,250,000, the ledger holds 1240000"},
        // An empty label and an unread ledger both give no digits: that is no agreement.
        {"a failed ledger read under an empty label", "", "", "status 503", "could not be read: status 503"},
        {"a ledger without chips", "", "", "", "holds no chips"},
        {"a label with no number", "...", "1250000", "", "shows no number"},
        {"no label at all", std::nullopt, "1250000", "", "no balance is shown"},
    };
    for (const auto& c : cases) {
        // Amounts are compared without their separators, so 1,250,000 agrees with 1250000. Where
        // the ledger and the label both lack a number, the ledger's fault is the one expected: two
        // blanks must not pass as equal.
        std::string why = LedgerDisagreement(c.shown, c.chips, c.readProblem);
        if (*c.fault == 0)
            EXPECT_EQ(why, "") << c.what;
        else
            EXPECT_THAT(why, HasSubstr(c.fault)) << c.what;
    }
}

TEST(BalanceCheckTest, OnlyABalancedLedgerPasses) {
    struct Case {
        const char* what;
        const char* answer;
        const char* readProblem;
        const char* fault; // empty: it passes
    } cases[] = {
        {"balanced", R"({"balanced":"true","problems":[]})", "", ""},
        {"an account off",
         R"({"balanced":"false","problems":[{"id":"1001","unit":"chips","served":"90","cached":"90","rows":"100"}]})",
         "", "account 1001 serves 90 chips, caches 90, its rows add up to 100"},
        {"no answer", "", "status 500", "could not be checked: status 500"},
        {"an answer without a verdict", "{}", "", "no verdict"},
    };
    for (const auto& c : cases) {
        // A read problem has to win over the parsed answer, since an empty answer carries no
        // verdict either. Likewise {} parses but lacks the balanced field, and silence is not a
        // pass. In the account case served and cached agree at 90, so the rows' sum of 100 alone
        // gives it away.
        std::string why = LedgerUnbalanced(Json::Parse(c.answer), c.readProblem);
        if (*c.fault == 0)
            EXPECT_EQ(why, "") << c.what;
        else
            EXPECT_THAT(why, HasSubstr(c.fault)) << c.what;
    }
}

} // namespace
} // namespace hv
