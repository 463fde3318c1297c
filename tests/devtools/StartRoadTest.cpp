// The whole client against the real back end, on the road of a player who last played the slots: a signed-in
// app-version answer that carries geofences makes the desktop location plugin report the fence the machine stands
// in; a link that names the slots sends a signed-out player from the splash to the slots' sign-in, not the landing
// page.
#include "devtools/launch/Client.h"
#include "devtools/launch/CommandLine.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "net/NetFixture.h"
#include "platform/storage/TempFolder.h"

#include <fstream>

namespace hv::test {
namespace {

constexpr const char* kGeofencePath = "/quillogames-auth/geofence/publish/push/notif";

class StartRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        // A player who last played the slots (so the splash checks the version), standing inside a fence.
        std::ofstream(data / "preferences")
            << "halvern-kv 1\n+ LastPlayedGame\ts\tSLOTS\n+ location\ts\t45.4650,9.19\nend 2\n";
        setup.assets = CommandLine::DefaultAssets();
        setup.dataDir = data;
        setup.server = backend.BaseUrl();
        setup.frameTime = true;
    }
    void TearDown() override { client.Close(); }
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
    /// Runs the client's frames until `done` (asked every half second of game time); false when it never is.
    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 20) {
        for (int frame = 0; frame < frames; ++frame) {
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

} // namespace
} // namespace hv::test
