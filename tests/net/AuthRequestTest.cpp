// Requests to the authentication service: their lane, their retries and the purchase block, on the real back end.
#include "net/NetFixture.h"

#include "net/AuthRequest.h"
#include "net/HTTPRequestData.h"

namespace hv::test {
namespace {

using HttpRefactoring::AuthRequest;

class AuthRequestTest : public NetTest {
protected:
    std::shared_ptr<AuthRequest> AppVersion() {
        auto request = AuthRequest::CreateRequest(RequestType::POST, URIList::APP_VERSION, answers.Delegate(),
                                                  HttpRequestPriority::AUTH);
        request->AddData(std::vector{HTTPParamKey::ClientIdentity, HTTPParamKey::ZentTocken, HTTPParamKey::AuthTocken});
        request->AddData(
            std::vector{HTTPRequestData::AppVersion(), HTTPRequestData::Udid(), HTTPRequestData::AppIdentity()});
        request->AddDataText(AuthRequest::GenerateTransactionData());
        return request;
    }
};

TEST_F(AuthRequestTest, AppVersionCarriesThePurchaseBlockOnlyWhenOneWaits) {
    ASSERT_TRUE(AppVersion()->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));

    auto& n = NetNeighbours::Get();
    n.pendingTransactions = [] {
        Json receipt = Json::Parse(R"({"txnReceipt":"r-1","txnRefId":"ref-1","txnData":"d"})");
        return std::optional<std::vector<Json>>(std::vector<Json>{receipt});
    };
    ASSERT_TRUE(AppVersion()->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));

    auto bodies = Bodies("/auth/app-version");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_FALSE(bodies[0].Has("txnReconcile"));
    EXPECT_FALSE(bodies[0].Has("ZentToken")) << "no token stored yet";
    EXPECT_EQ(bodies[0]["appversion"].Text(), "2.0.0.29");
    EXPECT_EQ(bodies[0]["clientIdentity"].Text().rfind("AND_SA-", 0), 0u);
    EXPECT_EQ(bodies[1]["txnReconcile"].Dump(), R"([{"txnReceipt":"r-1","txnRefId":"ref-1","txnData":"d"}])");

    n.pendingTransactions = [] { return std::optional<std::vector<Json>>(std::vector<Json>{}); };
    EXPECT_EQ(AuthRequest::GenerateTransactionData(), "") << "a waiting purchase without an update";
}

TEST_F(AuthRequestTest, SecondSignInWhileTheFirstWaitsReplacesIt) {
    auto signIn = [&](const char* udid) {
        auto request = AuthRequest::CreateRequest(RequestType::POST, URIList::USER_SIGNIN, answers.Delegate(),
                                                  HttpRequestPriority::AUTH);
        request->AddData(Json::Parse(std::string(R"({"provider":"GUST","udid":")") + udid + "\"}"));
        return request;
    };
    auto first = signIn("first");
    auto second = signIn("second");
    ASSERT_TRUE(first->SendReq());
    ASSERT_TRUE(second->SendReq()); // before the pump's first step: the first still waits
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    Pump([] { return false; }, 0.1);
    auto bodies = Bodies("/auth/signin");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["udid"].Text(), "second");
    EXPECT_EQ(answers[0].httpRequest, second);
    EXPECT_FALSE(answers[0].responseData.empty());
    EXPECT_TRUE(Json::Parse(answers[0].responseData)["sessionInfo"]["ZentToken"].IsPresent());
}

TEST_F(AuthRequestTest, HeldBackAnswerIsDroppedWithoutRetries) {
    NetNeighbours::Get().networkErrorHandler = [](ResponseStatus status, std::string&, const std::string&) {
        return status == ResponseStatus::SessionError;
    };
    AddFault(R"({"kind":"session","path":"/auth/keep-alive"})");
    auto keepAlive = AuthRequest::CreateRequest(RequestType::POST, URIList::KEEP_SESSION_ALIVE, answers.Delegate(),
                                                HttpRequestPriority::VALIDATION);
    ASSERT_TRUE(keepAlive->SendReq());
    ASSERT_TRUE(Pump([&] { return keepAlive->State() == HTTPRequestState::Failed; }));
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(answers.size(), 0u);
    EXPECT_EQ(Received("/auth/keep-alive").size(), 1u);
    EXPECT_TRUE(Idle());
}

} // namespace
} // namespace hv::test
