/*
 * Runs account tests against a real backend process over real HTTP and sockets, with secrets kept
 * in a temporary folder. SetUp clears process-wide state, then installs the hooks that the client
 * code reads; TearDown removes them before it destroys what they point to. Tests drive the engine
 * with Pump, which moves network and frames forward together. Control, PostText and the readers
 * built on them talk to the backend directly, outside the client's own transport.
 */
#include "account/AccountFixture.h"

#include "account/login/GuestLoginRequest.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "app/core/AppPlatform.h"
#include "app/core/ProcessStatics.h"
#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "messages/MessagesNeighbours.h"
#include "net/HTTPManager.h"
#include "net/NetNeighbours.h"
#include "net/routing/ZentNetworkManager.h"
#include "net/rts/RtsClient.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsNeighbours.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/FrameSocket.h"
#include "platform/storage/FileSecretStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace hv::test {

HV_COMPONENT(RecordingForm);

namespace {
// Slept between frames, so that waiting for the backend does not spin the processor.
constexpr auto kPause = std::chrono::microseconds(500);
}

int RecordingForm::Count(LoginStatus status) const {
    int count = 0;
    for (const Result& result : results)
        count += result.status == status;
    return count;
}

void AccountTest::SetUp() {
    EngineTest::SetUp();
    // Clears what an earlier test left in statics, before anything below installs its own hooks
    // and values.
    ProcessStatics::ResetAll();
    NetNeighbours::Reset();
    RtsNeighbours::Reset();
    SessionNetwork::Reset();
    RtsManager::IsBusy = false;
    AuthService::IsProcessingUserConversion = false;
    AuthService::clearPendingTransactions = nullptr;
    // The sink captures the pointer to the lines, not the fixture. Lines of all levels it receives
    // are kept for LogText; warnings and worse are also printed.
    log::SetSink([lines = logLines](LogLevel level, std::string_view channel, std::string_view text) {
        lines->push_back(std::string(channel) + ": " + std::string(text));
        if (level >= LogLevel::Warning) fprintf(stderr, "%s\n", lines->back().c_str());
    });
    E().GetTexts().Load();
    E().GetAssets().LoadTheme();
    dataFolder = std::make_unique<TempFolder>();
    dataDir = dataFolder->Path();
    ReopenSecrets();
    backend = std::make_unique<BackendProcess>();
    http = std::make_shared<CurlHttp>();
    HTTPManager::SetTransport(http);
    // Needs the backend object made above, which supplies the address.
    NetNeighbours::Get().serverUrls["Auth"] = backend->BaseUrl();
    NetNeighbours::Get().udid = kDevice;
    RtsClient::MakeSocket() = [] { return std::unique_ptr<ISocket>(std::make_unique<FrameSocket>()); };
    AuthService::Register();
}

void AccountTest::TearDown() {
    // The engine goes first, while the transport, secrets and backend its objects may use still
    // exist.
    EngineTest::TearDown();
    log::SetSink(nullptr);
    // Puts the level back for the next test, in case this one changed it.
    log::SetMinimum(LogLevel::Info);
    HTTPManager::SetTransport(nullptr);
    RtsClient::MakeSocket() = nullptr;
    // The platform was given a bare pointer, so it must let go before the store is destroyed.
    AppPlatform::SetSecrets(nullptr);
    secrets.reset();
    backend.reset();
    // Removed after the store and the backend.
    dataFolder.reset();
    NetNeighbours::Reset();
    RtsNeighbours::Reset();
    MessagesNeighbours::Reset();
    ProcessStatics::ResetAll();
}

// Acts out a restart of the app: a new store opens the same folder, so a test can check what
// survives.
void AccountTest::ReopenSecrets() {
    AppPlatform::SetSecrets(nullptr);
    secrets.reset(); // as a process ends: what it stored is on disk before the next one reads it
    secrets = std::make_unique<FileSecretStore>(dataDir / "secrets");
    AppPlatform::SetSecrets(secrets.get());
}

void AccountTest::ShowAlertsOnACanvas() {
    Ref<Object> canvas = W().Create("AlertCanvas");
    canvas->Add<Canvas>();
    // The lambda holds its own reference to the canvas; TearDown's reset of these hooks drops it.
    MessagesNeighbours::Get().alertCanvas = [canvas] { return canvas; };
}

void AccountTest::HandleNetworkErrorsAsTheClient() {
    NetNeighbours::Get().networkErrorHandler = [](ResponseStatus status, std::string& message,
                                                  const std::string& data) {
        return ZentNetworkManager::NetworkErrorHandler(status, message, data);
    };
}

// Checks before each frame and once more after the last, so a result that arrives in the final
// frame still counts. With maxFrames 0 it only checks. The limit is in frames, not time: 1000
// frames sleep for at least half a second.
bool AccountTest::Pump(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        http->Poll();
        E().Tick();
        std::this_thread::sleep_for(kPause);
    }
    return done();
}

Ref<RecordingForm> AccountTest::MakeForm() { return W().Create("Form")->Add<RecordingForm>(); }

// Give it a form without results: an earlier one would end the wait at once and be taken for this
// login's answer.
bool AccountTest::SignInGuest(Ref<RecordingForm> form) {
    GuestLoginRequest::CreateRequest()->Login(form.Get(), form.Get());
    return Pump([&] { return !form->results.empty(); }) && form->results.back().status == LoginStatus::Success;
}

Json AccountTest::Control(const std::string& path) { return Json::Parse(Exchange("GET", path, Json())); }

std::string AccountTest::PostText(const std::string& path, const Json& body) { return Exchange("POST", path, body); }

// Uses a client of its own and does not tick the engine, so the game stands still during the
// exchange. An absent body sends neither content nor content type. After ten seconds without an
// answer the reply is returned empty.
std::string AccountTest::Exchange(const std::string& method, const std::string& path, const Json& body) {
    CurlHttp client;
    HttpRequest request;
    request.method = method;
    request.url = backend->BaseUrl() + path;
    if (body.IsPresent()) {
        request.body = body.Dump();
        request.headers.Add("Content-Type", "application/json");
    }
    std::string reply;
    bool done = false;
    client.Start(request, [&](const HttpAnswer& answer) {
        reply = answer.body;
        done = true;
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return reply;
}

// Has no break on a match, so the last listed mail to the address wins; with none the code is
// empty.
std::string AccountTest::MailedCode(const std::string& email) {
    std::string code;
    for (const Json& mail : Control("/control/mail")["mail"].Elements())
        if (mail["to"].Text() == email) code = mail["code"].Text();
    return code;
}

std::vector<Json> AccountTest::Bodies(const std::string& path) {
    std::vector<Json> out;
    // The body is recorded as text within the JSON answer, so it needs a second parse.
    for (const Json& entry : Control("/control/requests")["requests"].Elements())
        if (entry["path"].Text() == path) out.push_back(Json::Parse(entry["body"].Text()));
    return out;
}

std::string AccountTest::LogText() const {
    std::string all;
    for (const std::string& line : *logLines)
        all += line + "\n";
    return all;
}

} // namespace hv::test
