/*
 * Checks how links and push messages from the platform are filtered before anything is fetched or
 * uploaded. A deep link is parsed, may be replaced by a short address found in its payload, and is
 * queued in NotificationManager only if its host belongs to the edition; ShortenURLState tells
 * whether something was queued. A push message may bring a token, which is stored, copied to
 * NetNeighbours for requests and uploaded once a session is active. The handlers are singletons
 * with static hooks, so tests that replace a hook put it back.
 */
#include "app/config/EditionSettings.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "messages/links/DeepLink.h"
#include "messages/links/PushNotification.h"
#include "messages/notifications/NotificationManager.h"
#include "messages/notifications/NotificationURL.h"
#include "support/EngineFixture.h"

#include "messages/notifications/NotificationNeighbours.h"
#include "net/NetNeighbours.h"

namespace hv::test {
namespace {

class LinksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hook is static but captures this fixture, so TearDown must clear it, or a later
        // upload would write into a destroyed object.
        PushNotification::uploadToken = [this](const std::string& token) { uploaded.push_back(token); };
    }
    void TearDown() override {
        PushNotification::uploadToken = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> uploaded;
};

TEST_F(LinksTest, OnlyTheEditionsOwnHostsAreFetched) {
    const std::string own = EditionSettings::Current().AuthServerUrl;
    // With an empty server address the first cases would shrink to a bare path such as "/l/k1" and
    // no longer test a host.
    ASSERT_FALSE(own.empty());
    const std::vector<std::pair<std::string, bool>> cases = {
        {own + "/l/k1", true},
        {own + "/l/k1?RT=APP", true},
        {"http://evil.example/l/k1", false},
        {"https://127.0.0.1:9/l/k1", false}, // same host, another port
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& [url, trusted] : cases)
        EXPECT_EQ(NotificationURL::IsTrusted(url), trusted) << url;
}

TEST_F(LinksTest, LinksAreLoggedWithoutTheirQueryValues) {
    // The user name, password and fragment are cut and each query value becomes "...", while the
    // names stay: token=s3cret is logged as token=...
    EXPECT_EQ(NotificationURL::ForLog("http://user:pw@h.test/l/k1?token=s3cret&RT=APP#frag"),
              "http://h.test/l/k1?token=...&RT=...");
    EXPECT_EQ(NotificationURL::ForLog("http://h.test/l/k1"), "http://h.test/l/k1");
}

TEST_F(LinksTest, AForeignLinkIsDroppedAndNothingIsQueued) {
    auto manager = NotificationManager::Instance();
    DeepLink::Instance()->DeepLinkEventHandler(R"({"url":"http://evil.example/l/k1?x=1"})");
    EXPECT_EQ(manager->ShortenURLState(), NotificationState::FREE);
    // The address is remembered even though it was dropped. RT=APP is joined with & because the
    // link already has a query.
    EXPECT_EQ(DeepLink::Instance()->Url(), "http://evil.example/l/k1?x=1&RT=APP");
}

TEST_F(LinksTest, MarkedLinksAreIgnoredAndSignInLinksGoToTheBus) {
    DeepLink::Instance()->DeepLinkEventHandler(R"({"url":"http://127.0.0.1:8080/l/k1?la=y"})");
    EXPECT_EQ(DeepLink::Instance()->Url(), "") << "la=y: ignored";
    DeepLink::Instance()->DeepLinkEventHandler(R"({"url":"http://127.0.0.1:8080/s?idla=auth&code=1"})");
    EXPECT_EQ(DeepLink::Instance()->Url(), "") << "sign-in links are not fetched";

    const std::string inner = GorvikUtils::Base64Encode(R"({"surl":"http://127.0.0.1:8080/l/k9"})");
    // The data parameter is Base64 of a JSON object. Its surl ends in /l/k9 and replaces the outer
    // address ending in /o.
    DeepLink::DeepLinkData data(R"({"content":{"url":"http://127.0.0.1:8080/o?data=)" + inner + R"("}})");
    EXPECT_EQ(data.URL, "http://127.0.0.1:8080/l/k9") << "the payload's short address wins";
    // A surl beside "content" also takes precedence over the url inside it.
    DeepLink::DeepLinkData top(R"({"content":{"url":"http://127.0.0.1:8080/o"},"surl":"http://127.0.0.1:8080/l/k2"})");
    EXPECT_EQ(top.URL, "http://127.0.0.1:8080/l/k2");
}

TEST_F(LinksTest, ATokenPushIsStoredAndUploadedAndAnEmptyCodeIsIgnored) {
    auto push = PushNotification::Instance();
    ASSERT_TRUE(push->RegisterRemoteNotification());
    push->GcmResponeHandler(R"({"pntoken":"t-1"})");
    EXPECT_EQ(push->Token(), "") << "no code: ignored";
    push->GcmResponeHandler(R"({"code":"800","pntoken":"t-2"})");
    EXPECT_EQ(push->Token(), "t-2");
    EXPECT_EQ(uploaded, std::vector<std::string>{"t-2"});
    Frames(1);
    // The stored token is sent again without a new push, so the count goes from 1 to 2.
    BroadcastManager::BroadcastMessage(BroadcastKeys::NetworkStatus, Args{NotificationManager::kNetworkReady});
    EXPECT_EQ(uploaded.size(), 2u) << "uploaded again when the network is ready";
    EXPECT_EQ(NetNeighbours::Get().pushToken, "t-2") << "authenticated requests carry it too";

    // Before the session is there, an upload would be refused and end the sign-in under way: it waits.
    NotificationNeighbours::Get().sessionActive = [] { return false; };
    // With no active session neither this broadcast nor the new token adds an upload, so the count
    // stays at 2. The token itself is still stored and reads "t-3".
    BroadcastManager::BroadcastMessage(BroadcastKeys::NetworkStatus, Args{NotificationManager::kNetworkReady});
    push->GcmResponeHandler(R"({"code":"800","pntoken":"t-3"})");
    EXPECT_EQ(uploaded.size(), 2u);
    EXPECT_EQ(push->Token(), "t-3");
    NotificationNeighbours::Reset();
}

// The platform hands a notification to the push service's handler, which reads only local ones through its parser;
// the token reads empty until remote notifications are registered.
TEST_F(LinksTest, OnlyALocalNotificationIsParsedAndTheTokenWaitsForTheRegistration) {
    auto push = PushNotification::Instance();
    int registered = 0;
    PushNotification::registerWithPlatform = [&] { ++registered; };
    // The value is kept although it reads as empty: after registration below it appears as "t-1"
    // without being set again.
    push->Token("t-1");
    EXPECT_EQ(push->Token(), "") << "remote notifications are off";
    EXPECT_EQ(NetNeighbours::Get().pushToken, "");
    EXPECT_FALSE(push->IsRemoteNotificationEnabled());

    // The address is built on the edition's own server because links to other hosts are not
    // queued, and the BUSY check at the end depends on queueing.
    const std::string surl = EditionSettings::Current().AuthServerUrl + "/l/k7";
    const std::string payload = R"({"code":"802","id":"n-7","surl":")" + surl + R"("})";
    auto manager = NotificationManager::Instance();
    // A remote notification is reported as handled without being read, so the state stays FREE.
    // The same payload queues its address when it goes through GcmResponeHandler below.
    EXPECT_TRUE(push->NotificationHandler(payload, NotificationCategory::Remote));
    EXPECT_EQ(manager->ShortenURLState(), NotificationState::FREE) << "a remote one is not read";
    EXPECT_FALSE(push->NotificationHandler("", NotificationCategory::Local));

    ASSERT_TRUE(push->RegisterRemoteNotification());
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(push->Token(), "t-1");
    EXPECT_EQ(NetNeighbours::Get().pushToken, "t-1");
    push->GcmResponeHandler(payload);
    EXPECT_EQ(manager->ShortenURLState(), NotificationState::BUSY) << "a local one queues its short address";
    // The hook captures the local counter by reference, so it is cleared before the counter goes
    // out of scope.
    PushNotification::registerWithPlatform = nullptr;
}

} // namespace
} // namespace hv::test
