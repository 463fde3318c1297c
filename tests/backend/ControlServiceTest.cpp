#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

HttpReply Fault(HttpClient& http, std::string_view spec) { return http.Post("/control/fault", MakeJson(spec)); }

HttpReply KeepAlive(HttpClient& http, const std::string& token) {
    Json body = Json::MakeObject();
    body.SetText("ZentToken", token);
    return http.Post("/auth/keep-alive", body);
}

TEST(BackendControl, AFaultHitsTheNthRequestToItsPathOnly) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    std::string token = Guest(http, "dev").token;
    ASSERT_EQ(Fault(http, R"({"kind":"fail","path":"/auth/keep-alive","nth":"2","status":"503"})").status, 200);

    EXPECT_EQ(KeepAlive(http, token).json.Dump(), "{}");    // the first one passes
    EXPECT_EQ(http.Post("/logs/device", "{}").status, 200); // another path does not count
    EXPECT_EQ(KeepAlive(http, token).status, 503);          // the second one fails
    EXPECT_EQ(KeepAlive(http, token).json.Dump(), "{}");    // and only once
    EXPECT_EQ(http.Get("/control/faults").json["faults"].Count(), 0u);
}

TEST(BackendControl, FaultKindsShapeTheAnswer) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    std::string token = Guest(http, "dev").token;

    ASSERT_EQ(Fault(http, R"({"kind":"session"})").status, 200);
    EXPECT_EQ(AlertCommand(KeepAlive(http, token).json), "AUTOLOGIN");
    ASSERT_EQ(Fault(http, R"({"kind":"maintenance"})").status, 200);
    EXPECT_EQ(AlertCode(KeepAlive(http, token).json), "0503");
    ASSERT_EQ(Fault(http, R"({"kind":"answer","body":{"lie":"yes"}})").status, 200);
    EXPECT_EQ(KeepAlive(http, token).body, R"({"lie":"yes"})");
    ASSERT_EQ(Fault(http, R"({"kind":"fail"})").status, 200);
    EXPECT_EQ(KeepAlive(http, token).status, 500);

    std::string body = R"({"provider":"GUST","udid":"x"})";
    std::string request =
        "POST /auth/signin HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    ASSERT_EQ(Fault(http, R"({"kind":"truncate"})").status, 200);
    std::string cut = http.Raw(request);
    size_t length = std::stoul(cut.substr(cut.find("Content-Length: ") + 16));
    EXPECT_LT(cut.size() - cut.find("\r\n\r\n") - 4, length) << "the body is shorter than announced";
    ASSERT_EQ(Fault(http, R"({"kind":"close"})").status, 200);
    EXPECT_EQ(http.Raw(request), "");

    ASSERT_EQ(Fault(http, R"({"kind":"stall","ms":"400"})").status, 200);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(KeepAlive(http, token).json.Dump(), "{}");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

// A garbled answer lies about a request that has taken effect: the route ran, the client reads anything.
TEST(BackendControl, AGarbledAnswerComesAfterTheRouteHasRun) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer player = Guest(http, "dev");
    const std::string account = "/control/account?udid=dev";
    const int64_t before = http.Get(account).json["chips"].Int();
    struct Case {
        const char* lie;
        const char* body;
    } cases[] = {{R"("")", ""}, {R"("<html>")", "<html>"}, {R"({"chipBal":["x"]})", R"({"chipBal":["x"]})"}};
    for (const auto& c : cases) {
        ASSERT_EQ(
            Fault(http, std::string(R"({"kind":"garble","path":"/pages/slot/spin","body":)") + c.lie + "}").status,
            200);
        HttpReply reply = http.Post("/pages/slot/spin", WithToken(player, R"({"bet":"1000"})"));
        EXPECT_EQ(reply.status, 200) << c.lie;
        EXPECT_EQ(reply.body, c.body);
    }
    // The back end's draws follow its seed: these three spins do not each pay the bet back.
    EXPECT_NE(http.Get(account).json["chips"].Int(), before) << "the spins were played behind the lie";
    EXPECT_EQ(Fault(http, R"({"kind":"garble"})").status, 400) << "a garble needs its body";
}

// A refused balance setting keeps none of its values: the chips are not set when the coins cannot be.
TEST(BackendControl, ARefusedBalanceSettingChangesNothing) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Guest(http, "dev");
    ASSERT_EQ(http.Post("/control/account", MakeJson(R"({"udid":"dev","chips":"500","coins":"7"})")).status, 200);
    struct Case {
        const char* body;
        const char* refusal;
    } cases[] = {
        {R"({"udid":"dev","chips":"123","coins":"-9223372036854775808"})", "coins"},
        {R"({"udid":"dev","chips":"-9223372036854775808","coins":"3"})", "chips"},
    };
    for (const Case& c : cases) {
        HttpReply reply = http.Post("/control/account", MakeJson(c.body));
        EXPECT_EQ(reply.status, 400) << c.body;
        EXPECT_NE(reply.json["error"].Text().find(c.refusal), std::string::npos) << reply.body;
        Json account = http.Get("/control/account?udid=dev").json;
        EXPECT_EQ(account["chips"].Int(), 500) << c.body;
        EXPECT_EQ(account["coins"].Int(), 7) << c.body;
        EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
    }
}

TEST(BackendControl, MalformedFaultsAreRefused) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    for (const char* spec :
         {R"({"kind":"explode"})", R"({"kind":"fail","nth":"0"})", R"({"kind":"fail","status":"200"})",
          R"({"kind":"answer"})", R"({"kind":"fail","times":"-2"})"})
        EXPECT_EQ(Fault(http, spec).status, 400) << spec;
    EXPECT_EQ(http.Get("/control/faults").json["faults"].Count(), 0u);
}

TEST(BackendControl, TheJournalKeepsTheExactBodyAndCookieButNotControlRequests) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    std::string body = "{\"udid\":\"caf\xC3\xA9\",\"provider\":\"GUST\"}";
    http.Post("/auth/signin", body);
    http.Raw("POST /logs/device HTTP/1.1\r\nHost: x\r\nCookie: JSESSIONID=abc\r\nContent-Length: 2\r\n\r\n{}");
    Json requests = http.Get("/control/requests").json["requests"];
    ASSERT_EQ(requests.Count(), 2u);
    EXPECT_EQ(requests[0]["path"].Text(), "/auth/signin");
    EXPECT_EQ(requests[0]["body"].Text(), body);
    EXPECT_EQ(requests[0]["contentType"].Text(), "application/json");
    EXPECT_EQ(requests[1]["cookie"].Text(), "JSESSIONID=abc");
    EXPECT_EQ(requests[1]["n"].Text(), "2");

    http.Post("/control/requests/clear", "{}");
    EXPECT_EQ(http.Get("/control/requests").json["requests"].Count(), 0u);
}

} // namespace
} // namespace hv
