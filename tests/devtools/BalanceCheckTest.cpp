// Judging a balance step: what the back end took, how the client's requests were answered and how the balance
// moved must agree before a journey may say that the player played or collected.
#include "devtools/drive/BalanceCheck.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hv {
namespace {

using ::testing::HasSubstr;

constexpr const char* kSpin = "/casino/slot-game-tournament";

Json Entry(const std::string& body) {
    Json entry = Json::MakeObject();
    entry.SetText("path", kSpin).SetText("body", body);
    return entry;
}

TEST(BalanceCheckTest, AMoveMustMatchWhatWasBetAndWon) {
    const Json spin = Entry(R"({"betAmt":"500","linesBet":"20","gameType":"CLASSIC"})"); // 10000 bet
    const Json page = Entry(R"({"bet":"1000","game":"101"})");
    const Json collect = Entry(R"({"ZentToken":"z"})");
    const ClientExchange answered{kSpin, ""};
    const ClientExchange refused{kSpin, "alert 1071 \"Not enough chips\""};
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
        {"more gone than bet", 100000, 80000, {spin}, {answered}, "more than the 10000 bet"},
        {"a collect that paid nothing", 100000, 100000, {collect}, {answered}, "paid nothing"},
    };
    for (const auto& c : cases) {
        std::string why = JudgeMove(kSpin, c.before, c.after, c.journal, c.exchanges);
        if (*c.fault == 0)
            EXPECT_EQ(why, "") << c.what;
        else
            EXPECT_THAT(why, HasSubstr(c.fault)) << c.what;
    }
}

TEST(BalanceCheckTest, TheLogGivesTheExchangesOnAPathSinceAMark) {
    ExchangeLog log;
    log.Add({"/a", ""});
    const uint64_t mark = log.Count();
    log.Add({"/b", ""});
    log.Add({"/a", "status 500"});
    std::vector<ClientExchange> since;
    ASSERT_TRUE(log.Since(mark, "/a", since));
    ASSERT_EQ(since.size(), 1u);
    EXPECT_EQ(since[0].refusal, "status 500");
    // Past what the log keeps, it cannot tell rather than tell too little.
    for (size_t i = 0; i < ExchangeLog::kKept; ++i)
        log.Add({"/c", ""});
    EXPECT_FALSE(log.Since(mark, "/a", since));
}

TEST(BalanceCheckTest, AnAnswerIsARefusalWhenItFailedOrCarriesAnAlert) {
    HttpAnswer ok;
    ok.status = 200;
    ok.body = R"({"chipBal":"5"})";
    EXPECT_EQ(RecordingHttp::Refusal(ok), "");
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

    EXPECT_EQ(RecordingHttp::PathOf("http://127.0.0.1:4000/casino/play?x=1"), "/casino/play");
    EXPECT_EQ(RecordingHttp::PathOf("http://127.0.0.1:4000"), "/");
}

} // namespace
} // namespace hv
