// The location plugin's call-backs as the handler passes them on: order, the outstanding-request flag, and the
// GPS-state broadcast.
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "media/location/LocationFixture.h"
#include "media/location/ZtLocationConfig.h"
#include "media/location/ZtLocationServicePluginHandler.h"
#include "net/NetNeighbours.h"
#include "platform/plugins/LocationPlugin.h"

namespace hv::test {
namespace {

// Serves as both the permission result callback and a broadcast listener, writing each call into
// one vector. Because both sources share that vector, a test can check the order between a
// broadcast and a direct call as well as the order within each.
class Recorder final : public Component, public ILocationServicePermissionAndAccessCallBack, public IBroadcastListner {
public:
    std::vector<std::string> calls;
    void PermissionGranted() override { calls.push_back("PermissionGranted"); }
    void PermissionDenied() override { calls.push_back("PermissionDenied"); }
    void NeverAskPermission() override { calls.push_back("NeverAskPermission"); }
    void LocationAccessDenied() override { calls.push_back("LocationAccessDenied"); }
    void LocationAccessGranted() override { calls.push_back("LocationAccessGranted"); }
    void Retry() override { calls.push_back("Retry"); }
    void LocationProviderEnabled(bool on) override { calls.push_back(on ? "Provider:on" : "Provider:off"); }
    // An absent text is kept as "-", so "Precise:-" means no text came and "Precise:" would mean
    // an empty one.
    void PreciseLocationEnabled(const std::optional<std::string>& text) override {
        calls.push_back("Precise:" + text.value_or("-"));
    }
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        // Only a first argument that is there and true gives "Broadcast:on". Missing data and an
        // empty first argument are recorded as "Broadcast:off", just like a real false.
        calls.push_back(datas && datas->At<bool>(0).value_or(false) ? "Broadcast:on" : "Broadcast:off");
    }
};

class PluginHandlerTest : public LocationTest {
protected:
    // Tests that need another plugin answer assign `setting` in their own body before they call
    // the handler.
    PluginHandlerTest() : LocationTest("ask:1,2") {}
    void SetUp() override {
        LocationTest::SetUp();
        handler = ZtLocationServicePluginHandler::GetInstance();
        recorder = W().Create("purchase")->Add<Recorder>();
        // The same recorder is registered twice: here for the direct calls, and on the next line
        // for the LocationProvider broadcast. With only one of the two, the mixed sequences the
        // tests expect would lose half their entries.
        ZtLocationServicePluginHandler::SetLocationCallBack(Ref<Component>(recorder));
        BroadcastManager::AddListener(BroadcastKeys::LocationProvider, Ref<Component>(recorder));
    }
    Ref<ZtLocationServicePluginHandler> handler;
    Ref<Recorder> recorder;
};

TEST_F(PluginHandlerTest, CallBacksReachTheResultCallbackInOrder) {
    ASSERT_TRUE(handler);
    // Status 3 reports the precise-location text before the grant itself. The value travels as the
    // text "True", not as a JSON boolean.
    handler->PluginCallbackListener(R"({"status_code":3,"preciseLoc":"True"})");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Precise:True", "LocationAccessGranted"}));

    recorder->calls.clear();
    // Status 6 carries the GPS state. The broadcast goes out before the direct call, and the state
    // is kept, so IsGPSEnabled answers false afterwards.
    handler->PluginCallbackListener(R"({"status_code":6,"gps_state":false})");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Broadcast:off", "Provider:off"}));
    EXPECT_FALSE(ZtLocationServicePluginHandler::IsGPSEnabled());

    recorder->calls.clear();
    // Four kinds of message must pass without a trace: empty text, an object with no status, text
    // that is not JSON, and a status the handler does not know. A parse error that escaped as an
    // exception would fail the test too.
    for (const char* ignored : {"", "{}", "not json", R"({"status_code":9})"})
        handler->PluginCallbackListener(ignored);
    EXPECT_TRUE(recorder->calls.empty());
}

// A real-money player with the GPS off is asked to turn it on only on a settled screen of play: with no navigator,
// or before the start screens have been passed, only the GPS state goes out.
TEST_F(PluginHandlerTest, TheGpsAlertWaitsForAFreeNavigatorBeyondTheStartScreens) {
    auto config = std::make_shared<ZtLocationConfig>();
    // With the alert option on and the play mode at RMG, the settings no longer hold the alert
    // back, so a count of 0 has to come from the state of the screens.
    config->_AppLocationConfigDetail.isShowAlertIfGPSDisabled = true;
    ZtLocationConfig::Override(config);
    PlayerPrefs::SetString("USER_PLAY_MODE", "RMG"); // the play mode the sign-in stores
    // If the stored text did not map to RMG, the count below would be 0 for the wrong reason, so
    // the test stops here.
    ASSERT_EQ(UserProperty::CurUserPlayMode(), UserPlayMode::RMG);
    int alerts = 0;
    // The hook counts into a local by reference while NetNeighbours keeps it beyond this scope,
    // which is why it is cleared before the test returns.
    NetNeighbours::Get().showAlert = [&](std::shared_ptr<AlertDialogInfo>, int) {
        ++alerts;
        return std::function<bool()>();
    };
    handler->PluginCallbackListener(R"({"status_code":6,"gps_state":false})");
    EXPECT_EQ(alerts, 0);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Broadcast:off", "Provider:off"}));
    NetNeighbours::Get().showAlert = nullptr;
    ZtLocationConfig::Override(nullptr);
}

TEST_F(PluginHandlerTest, OneAccessRequestAtATimeAndADenialClearsIt) {
    setting = "denied";
    ZtLocationServicePluginHandler::RequestLocationAccess();
    // Checked before any frame runs: the flag goes up within the request itself, and that is what
    // lets the next call be dropped.
    EXPECT_TRUE(handler->IsRequestingLocationAccess());
    ZtLocationServicePluginHandler::RequestLocationAccess(); // dropped while the first is outstanding
    Frames(2);                                               // the plugin's answer arrives as a message
    // Two requests leave one pair of entries. Had the second been sent as well, its answer would
    // have added another pair.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Broadcast:off", "PermissionDenied"}));
    EXPECT_FALSE(handler->IsRequestingLocationAccess());
}

TEST_F(PluginHandlerTest, TheNetworkQueryFollowsTheFlagsAsked) {
    // The third flag alone gives no result at all, the first brings the connection with its wifi
    // block, and with the second alone there is no wifi block.
    EXPECT_FALSE(ZtLocationServicePluginHandler::GetConnectionInfo(false, false, true).IsPresent());
    auto info = ZtLocationServicePluginHandler::GetConnectionInfo(true, false, false);
    EXPECT_EQ(info["connection"].Text(), "WIFI");
    EXPECT_EQ(info["wifi"]["ssid"].Text(), "desktop");
    EXPECT_FALSE(ZtLocationServicePluginHandler::GetConnectionInfo(false, true, false).Has("wifi"));
}

TEST_F(PluginHandlerTest, ChecksAndRequestsTravelAsThePluginsOwnCallsAndCallBacks) {
    using S = LocationService::Plugin::LocationStatus;
    // `permission` and `access` are what the two checks answer before anything is requested;
    // `afterRequest` is what the recorder hears once access is requested. The two can differ:
    // "ask:45,9" checks as denied, yet its request ends in a grant.
    struct Case {
        const char* setting;
        S permission, access;
        std::vector<std::string> afterRequest;
    } cases[] = {
        {"45,9", S::PermissionGranted, S::LocationAccessGranted, {"Precise:True", "LocationAccessGranted"}},
        {"denied", S::PermissionDenied, S::LocationAccessGranted, {"Broadcast:off", "PermissionDenied"}},
        {"", S::PermissionGranted, S::LocationAccessDenied, {"Broadcast:off", "LocationAccessDenied"}},
        {"ask:45,9", S::PermissionDenied, S::LocationAccessGranted, {"Precise:True", "LocationAccessGranted"}},
    };
    // The "ask:" row has to stay last, since the check after the loop relies on `setting` still
    // holding it and on its request having been made.
    for (auto& c : cases) {
        SCOPED_TRACE(c.setting);
        setting = c.setting;
        EXPECT_EQ(ZtLocationServicePluginHandler::CheckLocationPermission(), c.permission);
        EXPECT_EQ(ZtLocationServicePluginHandler::CheckLocationAccess(), c.access);
        // Cleared after the two checks, so that only the calls the request causes are compared.
        recorder->calls.clear();
        ZtLocationServicePluginHandler::RequestLocationAccess();
        Frames(2);
        EXPECT_EQ(recorder->calls, c.afterRequest);
        EXPECT_FALSE(handler->IsRequestingLocationAccess());
    }
    // Asked once, an "ask:" setting stays granted.
    EXPECT_EQ(ZtLocationServicePluginHandler::CheckLocationPermission(), S::PermissionGranted);
    recorder->calls.clear();
    setting = "";
    // Coming back from the settings page is answered like an access request: with the setting now
    // empty, the same two calls arrive as in the third row above.
    ZtLocationServicePluginHandler::OpenAppPermissionSettings();
    Frames(2);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Broadcast:off", "LocationAccessDenied"}));
}

TEST_F(PluginHandlerTest, GeofencesAndTheirTokenJoinTheServiceSetUpInThePlugin) {
    const std::string fences = R"({"geofence":[{"id":"7","fenceName":"Casino","latitude":"45.1","longitude":"9.2"}]})";
    ZtLocationServicePluginHandler::Config(fences, "zt-1");
    const Json& config = bridge.Find<LocationPlugin>(LocationPlugin::kClassName)->Configuration();
    EXPECT_EQ(config["objectName"].Text(), ZtLocationServicePluginHandler::GoName) << "the start-up set-up stays";
    EXPECT_EQ(config["method"].Text(), ZtLocationServicePluginHandler::PluginCallbackListenerMethodName);
    // Only the path is looked for, so the test does not depend on which server address stands
    // before it.
    EXPECT_NE(config["geofenceServer"].Text().find(ZtLocationServicePluginHandler::kGeofencePath), std::string::npos);
    // The fences are compared as text, so they must reach the plugin character for character and
    // not be parsed and written again.
    EXPECT_EQ(config["geofences"].Text(), fences);
    EXPECT_EQ(config["token"].Text(), "zt-1");
}

} // namespace
} // namespace hv::test
