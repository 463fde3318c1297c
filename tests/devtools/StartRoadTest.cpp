// The whole client against the real back end, on the road of a player who last played the slots: a signed-in
// app-version answer that carries geofences makes the desktop location plugin report the fence the machine stands
// in; a link that names the slots sends a signed-out player from the splash to the slots' sign-in, not the landing
// page; the network state while the splash's version check is on the wire and after its answer.
#include "account/session/SessionNetwork.h"
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "devtools/launch/Client.h"
#include "devtools/launch/CommandLine.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "net/NetFixture.h"
#include "platform/storage/TempFolder.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace hv::test {

/// Keeps every network state the client announces, in order.
class NetworkStateWatch final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<NetworkStateWatch>&) {}
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override {
        if (key != BroadcastKeys::NetworkStatus || !datas) return;
        if (auto state = datas->At<int>(0)) states.push_back(static_cast<NetworkState>(*state));
    }
    std::vector<NetworkState> states;
};
HV_COMPONENT(NetworkStateWatch);

namespace {

constexpr const char* kGeofencePath = "/quillogames-auth/geofence/publish/push/notif";

class StartRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        NewPlayer("data");
        setup.assets = CommandLine::DefaultAssets();
        setup.server = backend.BaseUrl();
        setup.frameTime = true;
    }
    void TearDown() override { client.Close(); }
    /// A player who last played the slots (so the splash checks the version), standing inside a fence.
    void NewPlayer(const std::string& name) {
        data = folder.Path() / name;
        std::filesystem::create_directories(data);
        std::ofstream(data / "preferences")
            << "halvern-kv 1\n+ LastPlayedGame\ts\tSLOTS\n+ location\ts\t45.4650,9.19\nend 2\n";
        setup.dataDir = data;
    }
    HttpAnswer Call(const std::string& path, const std::string& body = {}) {
        HttpRequest request;
        request.url = backend.BaseUrl() + path;
        if (!body.empty()) {
            request.method = "POST";
            request.body = body;
            request.headers.Add("Content-Type", "application/json");
        }
        std::optional<HttpAnswer> answer;
        control.Start(request, [&](const HttpAnswer& a) { answer = a; });
        while (!answer)
            control.Poll();
        return *answer;
    }
    /// Runs the client's frames until `done` (asked every half second of game time); false when it never is, once
    /// both that many frames and as much wall time have passed (answers of the back end take wall time).
    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(frames * 1000 / 60);
        for (int frame = 0; frame < frames || std::chrono::steady_clock::now() < end; ++frame) {
            client.Frame();
            if (frame % 30 == 0 && done()) return true;
        }
        return false;
    }

    BackendProcess backend;
    TempFolder folder;
    std::filesystem::path data;
    ClientSetup setup;
    Client client;
    CurlHttp control;
    std::string error;
};

TEST_F(StartRoadTest, ASignedInAnswersFenceIsReportedOnceTheSplashHasIt) {
    ASSERT_EQ(Call("/control/fault", R"({"kind": "answer", "path": "/auth/app-version", "body": {
        "sessionInfo": {"ZentToken": "zt-road"},
        "geofences": {"geofence": [{"id": "7", "fenceName": "Casino", "latitude": "45.4642", "longitude": "9.19",
                                    "radius": "500"}]}}})")
                  .status,
              200);
    ASSERT_TRUE(client.Open(setup, error)) << error;
    EXPECT_TRUE(RunUntil([&] { return Call("/control/requests").body.find(kGeofencePath) != std::string::npos; }))
        << "the back end never heard of the fence";
}

TEST_F(StartRoadTest, ALinkThatNamesTheSlotsSendsASignedOutPlayerToTheirSignIn) {
    Json link = Json::Parse(
        Call("/control/links", R"({"notif": {"key": "LEVEL_UP", "typ": 1, "auth": false, "appMode": "SLOTS"}})").body);
    ASSERT_FALSE(link["url"].Text().empty()) << link.Dump();
    setup.deepLink = link["url"].Text();
    ASSERT_TRUE(client.Open(setup, error)) << error;
    auto& scenes = client.GetEngine().GetScenes();
    ASSERT_TRUE(
        RunUntil([&] { return scenes.Current() == "Common_Login_Portrait" || scenes.Current() == "HV_Web_Screen"; }));
    EXPECT_EQ(scenes.Current(), "Common_Login_Portrait") << "the link's app mode decides where the splash goes";
}

TEST_F(StartRoadTest, TheVersionCheckIsAuthenticatingWhileOnTheWireAndHandsTheStateOnWhenAnswered) {
    using enum NetworkState;
    // A guest's real session, for the answer that signs the player in.
    HttpAnswer guest = Call("/auth/guest", R"({"provider": "GUST", "udid": "road-state", "skin": "HVQT"})");
    ASSERT_EQ(guest.status, 200);
    struct Case {
        const char* name;
        std::string fault; // on the app-version check
        std::vector<NetworkState> states;
        const char* scene; // where the road stands then
    } cases[] = {
        // Signed out (the answer held back a second): the state goes back to what it was; on to the landing page.
        {"signed out",
         R"({"kind": "stall", "path": "/auth/app-version", "ms": "1000"})",
         {AUTHENTICATING, INACTIVE},
         "HV_Web_Screen"},
        // No answer: the same, and the splash waits with its retry alert.
        {"failed",
         R"({"kind": "fail", "path": "/auth/app-version"})",
         {AUTHENTICATING, INACTIVE},
         "Common_SplashScreen"},
        // Signed in: the session service goes on with its own sign-in and ends ready.
        {"signed in",
         R"({"kind": "answer", "path": "/auth/app-version", "body": )" + guest.body + "}",
         {AUTHENTICATING, INACTIVE, AUTHENTICATING, READY},
         "HV_Web_Screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.Close();
        SessionNetwork::Reset();
        NewPlayer(std::string("player-") + c.name);
        ASSERT_EQ(Call("/control/faults/clear", "{}").status, 200);
        ASSERT_EQ(Call("/control/requests/clear", "{}").status, 200);
        ASSERT_EQ(Call("/control/fault", c.fault).status, 200);
        ASSERT_TRUE(client.Open(setup, error)) << error;
        Ref<Object> holder = client.GetEngine().GetWorld().Create("watch");
        holder->MakePersistent();
        Ref<NetworkStateWatch> watch = holder->Add<NetworkStateWatch>();
        BroadcastManager::AddListener(BroadcastKeys::NetworkStatus, Ref<Component>(watch));
        const bool held = c.fault.find("stall") != std::string::npos;
        ASSERT_TRUE(RunUntil([&] {
            return held ? Call("/control/requests").body.find("/auth/app-version") != std::string::npos
                        : !watch->states.empty();
        })) << "the check never went out";
        if (held) {
            EXPECT_EQ(SessionNetwork::State(), AUTHENTICATING) << "held by the back end, still on the wire";
            // The client's own time-out counts frames here: the held answer is waited for without running any.
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        }
        EXPECT_TRUE(RunUntil([&] { return watch->states.size() >= c.states.size(); }));
        for (int frame = 0; frame < 60; ++frame)
            client.Frame(); // and nothing more follows
        EXPECT_EQ(watch->states, c.states);
        EXPECT_EQ(SessionNetwork::State(), c.states.back());
        auto& scenes = client.GetEngine().GetScenes();
        EXPECT_TRUE(RunUntil([&] { return scenes.Current() == c.scene; })) << scenes.Current();
    }
}

} // namespace
} // namespace hv::test
