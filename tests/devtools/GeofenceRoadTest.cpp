// The whole client against the real back end: a signed-in app-version answer that carries geofences makes the
// desktop location plugin report the fence the machine stands in to the back end.
#include "devtools/launch/Client.h"
#include "devtools/launch/CommandLine.h"
#include "net/NetFixture.h"
#include "platform/storage/TempFolder.h"

#include <fstream>

namespace hv::test {
namespace {

constexpr const char* kGeofencePath = "/quillogames-auth/geofence/publish/push/notif";

TEST(GeofenceRoadTest, ASignedInAnswersFenceIsReportedOnceTheSplashHasIt) {
    BackendProcess backend;
    TempFolder folder;
    auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    // A player who last played the slots (so the splash checks the version), standing inside the casino's fence.
    std::ofstream(data / "preferences")
        << "halvern-kv 1\n+ LastPlayedGame\ts\tSLOTS\n+ location\ts\t45.4650,9.19\nend 2\n";
    CurlHttp control;
    auto post = [&](const std::string& path, const std::string& body) {
        HttpRequest request;
        request.method = "POST";
        request.url = backend.BaseUrl() + path;
        request.body = body;
        request.headers.Add("Content-Type", "application/json");
        std::optional<HttpAnswer> answer;
        control.Start(request, [&](const HttpAnswer& a) { answer = a; });
        while (!answer)
            control.Poll();
        return *answer;
    };
    ASSERT_EQ(post("/control/fault", R"({"kind": "answer", "path": "/auth/app-version", "body": {
        "sessionInfo": {"ZentToken": "zt-road"},
        "geofences": {"geofence": [{"id": "7", "fenceName": "Casino", "latitude": "45.4642", "longitude": "9.19",
                                    "radius": "500"}]}}})")
                  .status,
              200);

    ClientSetup setup;
    setup.assets = CommandLine::DefaultAssets();
    setup.dataDir = data;
    setup.server = backend.BaseUrl();
    setup.frameTime = true;
    Client client;
    std::string error;
    ASSERT_TRUE(client.Open(setup, error)) << error;
    auto reported = [&] {
        HttpRequest request;
        request.url = backend.BaseUrl() + "/control/requests";
        std::optional<HttpAnswer> answer;
        control.Start(request, [&](const HttpAnswer& a) { answer = a; });
        while (!answer)
            control.Poll();
        return answer->body.find(kGeofencePath) != std::string::npos;
    };
    bool seen = false;
    for (int frame = 0; frame < 60 * 20 && !seen; ++frame) {
        client.Frame();
        if (frame % 30 == 0) seen = reported();
    }
    client.Close();
    EXPECT_TRUE(seen) << "the back end never heard of the fence";
}

} // namespace
} // namespace hv::test
