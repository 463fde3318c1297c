// The location manager over the desktop location plugin: permission given, refused, not asked yet, services off;
// requests that share one answer; and the REST request whose endpoint asks for location.
#include "engine/Object.h"
#include "media/location/LocationFixture.h"
#include "media/location/ZentLocationManager.h"
#include "media/location/ZtLocationConfig.h"
#include "media/location/ZtLocationServicePluginHandler.h"

namespace hv::test {
namespace {

using Status = Location::LocationStatus;

// Sends requests to the location manager over the desktop plugin and collects what their listeners
// receive. A test picks the plugin's behaviour through the setting, calls Ask, and waits with
// Answered until enough answers have come back as messages. Requests made while one is waiting
// join its pass and get the same fix. The last test goes one level up and checks the body of a
// REST request whose endpoint wants location.
class LocationManagerTest : public LocationTest {
protected:
    LocationManagerTest() : LocationTest("45.4642,9.19,8") {}
    // One test replaces the location configuration for the whole process; clearing the override
    // here keeps it from reaching the tests that follow.
    void TearDown() override {
        LocationTest::TearDown();
        ZtLocationConfig::Override(nullptr);
    }
    // The first flag lets the request ask the player for permission, the second allows the system
    // prompt; with neither, a refused permission ends in Failed. Each answer is copied into the
    // list, so tests can compare them after the pass is over.
    std::shared_ptr<LocationRequest> Ask(bool insist = false, bool prompt = false) {
        auto request = std::make_shared<LocationRequest>();
        request->shouldEnableLocationPermissionAndAccess = insist;
        request->shouldEnableSystemLocationPermissionAndAccessPrompt = prompt;
        request->isRequireWifiInfo = true;
        request->locationInfoListner = [this](const LocationResponse& r) { answers.push_back(r); };
        ZentLocationManager::Instance()->GetLocation(request);
        return request;
    }
    // Waits for at least n answers, with a limit of 60 * 20 = 1200. Tests that need an exact
    // number check the size themselves afterwards.
    bool Answered(size_t n) {
        return Run([&] { return answers.size() >= n; }, 60 * 20);
    }
    std::vector<LocationResponse> answers;
};

TEST_F(LocationManagerTest, PermissionGivenGivesAFixWithTheNetworkData) {
    Ask();
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(answers[0].Status(), Status::Success);
    auto geo = answers[0].ToJSON()["geoInfo"];
    EXPECT_EQ(geo["gps"]["latitude"].Text(), "45.4642");
    EXPECT_EQ(geo["gps"]["horizontalAccuracy"].Text(), "8");
    EXPECT_EQ(geo["connection"].Text(), "WIFI");
    EXPECT_EQ(geo["wifiAccessPoints"]["ssid"].Text(), "desktop");
}

TEST_F(LocationManagerTest, RequestsThatArriveWhileOneWaitsShareItsAnswer) {
    // With the permission still open, the first request cannot finish at once, which leaves time
    // for the other two to join it.
    setting = "ask:1,2";
    Ask(true); // waits for the player's answer to the permission prompt
    Ask();
    Ask();
    EXPECT_EQ(ZentLocationManager::Instance()->Waiting(), 3u);
    ASSERT_TRUE(Answered(3));
    // A few more frames would bring out a second answer to the same request, so the exact count is
    // checked only after them.
    Frames(2);
    ASSERT_EQ(answers.size(), 3u);
    // This compares the pointers: the answers hold the same fix object, not two equal ones.
    EXPECT_EQ(answers[0].LocationInfo, answers[2].LocationInfo) << "one fix for the whole pass";
    EXPECT_FALSE(ZentLocationManager::Instance()->IsProcessing());
}

TEST_F(LocationManagerTest, AListenerThatThrowsNeitherCostsTheOthersTheirAnswerNorStallsLaterRequests) {
    allowErrors = true; // the throwing listener is reported as a fault of ours
    setting = "ask:1,2";
    Ask(true); // waits for the player's answer, so the next two join its pass
    auto failing = std::make_shared<LocationRequest>();
    // The throwing listener stands between two that work, so the pass has to continue beyond it
    // for the second answer to arrive.
    failing->locationInfoListner = [](const LocationResponse&) { throw std::runtime_error("listener broke"); };
    ZentLocationManager::Instance()->GetLocation(failing);
    Ask();
    // Three requests were made, but the failing one records nothing, so two answers are all that
    // can come.
    ASSERT_TRUE(Answered(2));
    Frames(2);
    EXPECT_EQ(answers.size(), 2u) << "the request after the broken listener is answered in the same pass";
    EXPECT_EQ(ZentLocationManager::Instance()->Waiting(), 0u);
    EXPECT_FALSE(ZentLocationManager::Instance()->IsProcessing());
    Ask();
    EXPECT_TRUE(Answered(3)) << "a later request gets a pass of its own";
}

TEST_F(LocationManagerTest, OutcomesByPermissionAndRequest) {
    struct Case {
        const char* setting;
        bool insist, prompt;
        Status expected;
        bool hasGeo;
    };
    // The same setting can end differently: "denied" gives PermissionDenied when the request
    // insists and Failed when it does not. AccessDenied still has a block to send, because network
    // data needs no fix.
    const std::vector<Case> cases = {
        {"denied", true, false, Status::PermissionDenied, false}, // asked, and the player said no
        {"denied", false, false, Status::Failed, false},          // no prompt: the service does not start
        {"ask:10,20", true, false, Status::Success, true},        // asked, and the player said yes
        {"ask:10,20", false, true, Status::Success, true},        // the system prompt may ask
        {"", false, false, Status::AccessDenied, true},           // services off: network data only
        {"", true, false, Status::AccessDenied, true},            // asked to switch on, still off
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + (c.insist ? " insisting" : "") + (c.prompt ? " prompting" : ""));
        // The plugin reads the setting when it is asked, so it has to be in place before the
        // request is made.
        setting = c.setting;
        answers.clear();
        // The manager and the plugin handler are removed so that each case starts without the
        // permission or state left by the one before.
        DestroyNow(E().GetWorld().FindRoot(ZentLocationManager::kObjectName));
        DestroyNow(E().GetWorld().FindRoot(ZtLocationServicePluginHandler::GoName));
        Ask(c.insist, c.prompt);
        ASSERT_TRUE(Answered(1));
        EXPECT_EQ(answers[0].Status(), c.expected);
        EXPECT_EQ(answers[0].ToJSON().IsPresent(), c.hasGeo);
    }
}

TEST_F(LocationManagerTest, WithoutAPluginHandlerNothingWaitsForGood) {
    auto config = std::make_shared<ZtLocationConfig>(); // location not required: no plugin handler
    ZtLocationConfig::Override(config);
    // Without a handler both checks must answer at once with a refusal, as no message from the
    // plugin would ever end a wait.
    EXPECT_EQ(ZtLocationServicePluginHandler::CheckLocationPermission(),
              LocationService::Plugin::LocationStatus::PermissionDenied);
    EXPECT_EQ(ZtLocationServicePluginHandler::CheckLocationAccess(),
              LocationService::Plugin::LocationStatus::LocationAccessDenied);
    // Even an insisting request has to finish here, although nobody can show the prompt.
    Ask(true);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(answers[0].Status(), Status::PermissionDenied);
    EXPECT_FALSE(ZtLocationServicePluginHandler::IsInitialized());
}

TEST_F(LocationManagerTest, ThePreciseLocationReportComesBeforeTheGrantAndReachesTheFix) {
    setting = "ask:1,2";
    Ask(true);
    ASSERT_TRUE(Answered(1));
    ASSERT_TRUE(answers[0].LocationInfo);
    // The report on precise location arrives before there is a fix to attach it to, so it must be
    // kept until the fix is made; otherwise this member would not read "true".
    EXPECT_EQ(answers[0].ToJSON()["geoInfo"]["gps"]["preciseLoc"].Text(), "true");
}

/// An endpoint whose entry asks for location, sent through the real REST request path.
class GpsRequest final : public HTTPRequest {
public:
    static std::shared_ptr<GpsRequest> Make() {
        auto request = std::make_shared<GpsRequest>();
        request->Initialize(RequestType::POST, URIList::VALIDATE_GPS, {}, HttpRequestPriority::DEFAULT, false);
        // The mark is the request's own content, used later to check that adding location does not
        // replace it.
        request->AddData(Json::MakeObject().SetText("mark", "gps"));
        return request;
    }
    std::string SERVER_URL() const override { return "http://127.0.0.1:9"; }
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ; }
};

TEST_F(LocationManagerTest, ARequestWhoseEntryAsksForLocationCarriesGeoInfoUnlessPermissionIsDenied) {
    MediaPlatform::WireNeighbours();
    for (auto [where, expectGeo] : {std::pair{"45.4642,9.19", true}, {"denied", false}}) {
        SCOPED_TRACE(where);
        setting = where;
        http->asked.clear();
        std::string body;
        auto request = GpsRequest::Make();
        ASSERT_TRUE(request->SendReq());
        // The body is looked at only once the transport has been asked, because the location has
        // to be settled before the request goes out and the block would not be there earlier.
        ASSERT_TRUE(Run([&] { return !http->asked.empty(); }, 60 * 20));
        body = request->GetPostData();
        // With permission refused the request is still sent, only without the block, so a refusal
        // does not hold it back.
        EXPECT_EQ(body.find("\"geoInfo\"") != std::string::npos, expectGeo) << body;
        if (expectGeo) EXPECT_NE(body.find("\"latitude\":\"45.4642\""), std::string::npos) << body;
        EXPECT_NE(body.find("\"mark\":\"gps\""), std::string::npos) << "the request's own data stays";
        // Clears the HTTP manager before the next setting is tried, so that the rounds stay apart.
        HTTPManager::Instance().ClearHttp(false);
    }
}

} // namespace
} // namespace hv::test
