// The request log: what each record shows, its switches, and that no secret ever leaves it.
#include "net/NetFixture.h"

#include "net/HTTPRequestLog.h"

namespace hv::test {
namespace {

// Each secret in the sample has a value of its own, so a failure message points to the key that
// was missed. Some sit at the top level, others inside arrays and objects.
TEST(RequestLogMask, SecretValuesAreMaskedAndEverythingElseKept) {
    std::string body =
        R"({"ZentToken":"zt-1","authToken": "at-1","pnToken":"pn-1","udid":"d1","credential":[{"type":"password",)"
        R"("value":"pw-1"}],"txnReconcile":[{"txnReceipt":"rc-1"}],"txnReceipt":"rc-2","optnTxnReceipt":"rc-3",)"
        R"("txnData":{"x":"td-1"},"otp":"123456","idNumber":"card-1","rtsuserlist":[{"user":"u","password":"pw-2",)"
        R"("token":"tk-1"}],"ssoToken":"sso-1","note":"keep \"quoted\" me"})";
    std::string masked = HTTPRequestLog::MaskBody(body);
    for (const char* secret :
         {"zt-1", "at-1", "pn-1", "pw-1", "rc-1", "rc-2", "rc-3", "td-1", "123456", "card-1", "pw-2", "tk-1", "sso-1"})
        EXPECT_EQ(masked.find(secret), std::string::npos) << secret << " in " << masked;
    // A value that is an array is replaced as a whole by one masked string, not entry by entry,
    // which keeps the result parseable. The next check shows that spacing after the colon is
    // preserved.
    EXPECT_NE(masked.find(R"("credential":"*****")"), std::string::npos) << masked;
    EXPECT_NE(masked.find(R"("authToken": "*****")"), std::string::npos) << masked;
    EXPECT_NE(masked.find(R"("udid":"d1")"), std::string::npos);
    EXPECT_NE(masked.find(R"("note":"keep \"quoted\" me")"), std::string::npos);
    EXPECT_TRUE(Json::Parse(masked).IsObject()) << "still JSON: " << masked;

    // The value has no closing quote, so masking runs to the end of the text and adds the quote;
    // the missing brace is not added. Requiring valid JSON first would let such a body through
    // unmasked.
    EXPECT_EQ(HTTPRequestLog::MaskBody(R"({"udid":"d","ZentToken":"cut-of)"), R"({"udid":"d","ZentToken":"*****")")
        << "a cut-off body is masked too";
    EXPECT_EQ(HTTPRequestLog::MaskBody("not json"), "not json");
    // Everything after the equals sign with spaces around it is masked, the inner name JSESSIONID
    // included, while the spaces and line breaks around the value stay.
    EXPECT_EQ(HTTPRequestLog::MaskCookies("\nCookie = JSESSIONID=abc \nhazelcast.sessionId = h-1\n"),
              "\nCookie = ***** \nhazelcast.sessionId = *****\n");
}

class RequestLogTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        log::SetSink([this](LogLevel, std::string_view channel, std::string_view text) {
            // The sink receives the lines of all channels; only those on Http that begin with the
            // record prefix are kept, so other messages do not disturb the counts.
            if (channel == "Http" && text.rfind("[HTTP |", 0) == 0) records.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink refers to this object, so it is removed before the fixture is taken down.
        log::SetSink(nullptr);
        NetTest::TearDown();
    }
    /// Signs in as a guest with a password-like credential, then sends one more request with the cookie.
    void SignInAndFollowUp() {
        auto signIn = TestRequest::Make(backend->BaseUrl(), URIList::USER_SIGNIN, RequestType::POST);
        signIn->AddData(Json::Parse(R"({"provider":"GUST","udid":"d1","credential":[{"type":"password",)"
                                    R"("value":"hunter22"}]})"));
        signIn->mResponseCB = answers.Delegate();
        ASSERT_TRUE(signIn->SendReq());
        ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
        Json session = Json::Parse(answers[0].responseData)["sessionInfo"];
        // The tokens are issued by the back end at run time, so they are collected from the answer
        // for the tests to search for.
        secrets = {"hunter22", session["ZentToken"].Text(), session["authToken"].Text()};
        std::string cookie = HTTPManager::Instance().CookiesOf(backend->BaseUrl())["Cookie"];
        // For a cookie of the form JSESSIONID=abc this keeps abc, so a record that shows the bare
        // value without its name is found too.
        secrets.push_back(cookie.substr(cookie.find('=') + 1));
        ASSERT_TRUE(LogRequest("/logs/after", "after")->SendReq());
        ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    }
    std::vector<std::string> records;
    std::vector<std::string> secrets;
};

TEST_F(RequestLogTest, RecordsOfEveryStateShowNoSecret) {
    NetNeighbours::Get().enableDebug = true;
    SignInAndFollowUp();
    std::vector<std::string> heads;
    heads.reserve(records.size());
    // Cuts each record at its first separator with a space on both sides. The bar in the prefix
    // has no space after it, so the state name stays in the head.
    for (auto& record : records)
        heads.push_back(record.substr(0, record.find(" | ")));
    // Two requests go through four states each, one after the other, which gives eight records in
    // this order.
    EXPECT_EQ(heads, (std::vector<std::string>{"[HTTP |Queued", "[HTTP |RequestSent", "[HTTP |ResponseRecived",
                                               "[HTTP |ResponseValidated", "[HTTP |Queued", "[HTTP |RequestSent",
                                               "[HTTP |ResponseRecived", "[HTTP |ResponseValidated"}));
    ASSERT_GE(records.size(), 2u);
    EXPECT_NE(records[1].find("\"credential\":\"*****\""), std::string::npos) << records[1];
    EXPECT_NE(records[1].find("Url : " + backend->BaseUrl() + "/auth/signin"), std::string::npos);
    // Index 2 is the sign-in's received answer, the one that brings the session cookie, so its
    // cookie section must be present and masked.
    EXPECT_NE(records[2].find("[Cookies] : "), std::string::npos) << records[2];
    for (auto& record : records)
        for (auto& secret : secrets)
            EXPECT_EQ(record.find(secret), std::string::npos) << "a secret in\n" << record;
}

TEST_F(RequestLogTest, SwitchesChooseWhatIsWritten) {
    auto& n = NetNeighbours::Get();
    std::vector<HTTPDCLog> collected;
    // Entries are copied into the vector so that they can be examined after the call has ended.
    n.logHttpObject = [&](const HTTPDCLog& entry) { collected.push_back(entry); };

    // Debug logging off, data collection on: no log line, the delivered answers' records still go out, masked.
    n.allowDataCollection = true;
    SignInAndFollowUp();
    EXPECT_TRUE(records.empty());
    // One entry for each delivered answer, although the same two requests would write eight log
    // records with debugging on.
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].URL, backend->BaseUrl() + "/auth/signin");
    EXPECT_NE(collected[0].RequestData.find("\"credential\":\"*****\""), std::string::npos);
    for (auto& entry : collected)
        for (auto& secret : secrets) {
            EXPECT_EQ(entry.RequestData.find(secret), std::string::npos);
            EXPECT_EQ(entry.ResponseData.find(secret), std::string::npos);
        }

    // Only delivered answers are logged, and without their data.
    n.enableDebug = true;
    n.ignoreHttpData = true;
    // The list works as a filter and not as an order: the sent record still comes before the
    // validated one, and the Queued and ResponseRecived records drop out, which leaves two.
    n.httpLogLevel = {HTTPRequestState::ResponseValidated, HTTPRequestState::RequestSent};
    records.clear();
    answers.list.clear();
    ASSERT_TRUE(LogRequest("/logs/quiet", "q")->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].rfind("[HTTP |RequestSent", 0), 0u);
    EXPECT_NE(records[0].find("Url : "), std::string::npos);
    EXPECT_NE(records[0].find("Request Sent After : "), std::string::npos);
    // ignoreHttpData removes the body and the headers, while the address and the timing stay in
    // the record.
    EXPECT_EQ(records[0].find("\"mark\""), std::string::npos) << "no body: " << records[0];
    EXPECT_EQ(records[0].find("[Headers]"), std::string::npos);
    EXPECT_EQ(records[1].rfind("[HTTP |ResponseValidated", 0), 0u);
}

} // namespace
} // namespace hv::test
