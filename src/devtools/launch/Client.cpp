#include "devtools/launch/Client.h"
#include "account/session/AuthService.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/EditionSettings.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AppPlatform.h"
#include "app/core/NotYetAvailable.h"
#include "app/startup/StartupNeighbours.h"
#include "devtools/launch/CountingRenderer.h"
#include "devtools/launch/LinkOpener.h"
#include "devtools/launch/MessageRelay.h"
#include "devtools/launch/SessionRelay.h"
#include "devtools/launch/StartConfig.h"
#include "devtools/launch/WebViewRelay.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/draw/FrameProfile.h"
#include "engine/widgets/DrawServices.h"
#include "lobby/landing/LandingPageInfo.h"
#include "lobby/onboard/OnBoardManager.h"
#include "media/MediaPlatform.h"
#include "media/location/ZtLocationServicePluginHandler.h"
#include "media/sound/ZentSoundManager.h"
#include "media/video/VideoPlay.h"
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewServices.h"
#include "messages/MessagesNeighbours.h"
#include "messages/MessagesStartup.h"
#include "messages/links/LinksStartup.h"
#include "messages/notifications/NotificationManager.h"
#include "messages/notifications/NotificationsStartup.h"
#include "messages/payloads/PayloadsStartup.h"
#include "net/HTTPManager.h"
#include "net/NetNeighbours.h"
#include "net/routing/ZentNetworkManager.h"
#include "net/rts/RtsClient.h"
#include "platform/audio/SdlAudio.h"
#include "platform/media/FfmpegVideoDecoder.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/FrameSocket.h"
#include "platform/plugins/DeepLinkPlugin.h"
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/DevicePropertiesPlugin.h"
#include "platform/plugins/LinkSocket.h"
#include "platform/plugins/PushPlugin.h"
#include "platform/plugins/webview/WebViewDesktopPlugin.h"
#include "platform/storage/DeferredSecretStore.h"
#include "platform/storage/FilePreferences.h"
#include "platform/storage/KeyringSecretStore.h"
#include "platform/video/SdlFontRasterizer.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/Video.h"
#include "store/popups/StoreEntry.h"
#include "ui/effects/ParticalHandler.h"
#include <chrono>
#include <thread>
#include <unistd.h>
#include <vector>

namespace hv {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPreferencesFile = "preferences";
constexpr const char* kLocationSetting = "location";
constexpr const char* kBrowserSetting = "browser"; // the web view's browser: a path, or a name on PATH
constexpr const char* kDefaultBrowser = "chromium";
// Scripted runs start on a fixed date, so that what a screen shows does not depend on the day.
constexpr std::time_t kScriptedStart = 1'800'000'000;

bool HasAssets(const std::string& root) {
    return fs::is_directory(root) && fs::is_directory(fs::path(root) / "scenes");
}
} // namespace

Client::Client() = default;
Client::~Client() { Close(); }

IWindow& Client::Window() { return *mVideo->window; }
IRenderer& Client::Renderer() { return *mRenderer; }
int Client::DrawnFrames() const { return mRenderer ? mRenderer->Frames() : 0; }

bool Client::Open(const ClientSetup& setup, std::string& error) {
    Close();
    mSetup = setup;
    if (!HasAssets(setup.assets)) {
        error = "no asset folder at " + setup.assets + " (set HALVERN_ASSETS)";
        return false;
    }
    mPaths = Paths::Resolve(setup.dataDir);
    bool ok = mPaths.Create(error) && OpenPlatform(error) && OpenEngine(error);
    if (!ok) Close();
    return ok;
}

bool Client::OpenPlatform(std::string& error) {
    KeepLargeBuffersOffTheHeap();
    mVideo = std::make_unique<Video>(CreateVideo(kTitle, mSetup.size));
    if (!mVideo->window) {
        error = mVideo->error;
        return false;
    }
    // The sound device opens on a thread of its own while the rest opens. Not before the window: SDL's start-up
    // calls must not run side by side, and the window's start-up loads libraries too, which two threads do in turn.
    auto sound = std::make_unique<SdlAudio>();
    mSound = sound.get();
    mAudio = std::move(sound);
    mClips = std::make_unique<FfmpegVideoDecoder>();
    auto fonts = SdlFontRasterizer::Open(error, mSetup.fonts);
    if (!fonts) return false;
    mFonts = std::move(fonts);
    mPictures = std::make_unique<SdlImageDecoder>();
    mRenderer = std::make_unique<CountingRenderer>(*mVideo->renderer);
    mRenderer->SetPresenting(mSetup.present);
    OpenServices();
    return true;
}

void Client::OpenServices() {
    mPreferences = std::make_unique<FilePreferences>(mPaths.Data() / kPreferencesFile);
    if (!mPreferences->OpenProblem().empty())
        LogWarning("preferences", "set aside and started afresh: {}", mPreferences->OpenProblem());
    auto secrets = std::make_unique<DeferredSecretStore>(
        [folder = mPaths.Data()](std::string& noKeyring) { return KeyringSecretStore::OpenBest(folder, &noKeyring); },
        [](const ISecretStore& store, const std::string& noKeyring) {
            if (noKeyring.empty())
                LogInfo("secrets", "kept in the {}", store.Where());
            else
                LogInfo("secrets", "kept in the {} ({})", store.Where(), noKeyring);
        });
    mDeferredSecrets = secrets.get();
    mSecrets = std::move(secrets);
    auto curl = std::make_shared<CurlHttp>();
    mCurl = curl.get();
    mHttp = std::move(curl);
    mGameHttp = mSetup.wrapHttp ? mSetup.wrapHttp(*mHttp) : mHttp;
    mBridge = std::make_unique<DesktopBridge>();
    mWrappedBridge = mSetup.wrapBridge ? mSetup.wrapBridge(*mBridge) : nullptr;
    mGameBridge = mWrappedBridge ? mWrappedBridge.get() : mBridge.get();
    FilePreferences* prefs = mPreferences.get();
    // The location plugin reports geofence crossings itself, as a phone's would; nothing waits for the answer.
    std::weak_ptr<IHttp> http = mHttp;
    auto report = [http](const std::string& url, const std::string& body) {
        auto client = http.lock();
        if (!client) return;
        HttpRequest request;
        request.method = "POST";
        request.url = url;
        request.body = body;
        request.headers.Add("Content-Type", "application/json");
        client->Start(std::move(request), [](const HttpAnswer&) {});
    };
    mBridge->AddStandardPlugins({mPaths.Data(), [prefs] { return prefs->GetText(kLocationSetting); }, report});
    std::string browser = mSetup.browser.empty() ? prefs->GetText(kBrowserSetting) : mSetup.browser;
    AddWebViewPlugin(*mBridge, {browser.empty() ? kDefaultBrowser : browser, mPaths.Data(), WebViewPlugin::kBundleId,
                                [](const std::string& text) { LogWarning("webview", "{}", text); }});
    if (!mSetup.deepLink.empty())
        if (auto* links = mBridge->Find<DeepLinkPlugin>(DeepLinkPlugin::kClassName)) links->Deliver(mSetup.deepLink);
    // When the frames set the time, they wait for a browser the game started (see LinkOpener).
    mOpener = std::make_unique<LinkOpener>(LinkOpener::Options{.holdFrames = mSetup.frameTime});
    mLinks = std::make_unique<LinkSocket>();
    std::string problem;
    if (!mLinks->Listen(mPaths.Data(), problem))
        LogWarning("links", "links of later starts are not taken: {}", problem);
}

bool Client::OpenEngine(std::string& error) {
    mEngine = std::make_unique<Engine>(mSetup.assets);
    if (mSetup.frameTime) mEngine->GetClock().UseFrameTime(std::chrono::system_clock::from_time_t(kScriptedStart));
    Assets& assets = mEngine->GetAssets();
    mDraw = std::make_unique<DrawServices>(*mRenderer, *mFonts, *mPictures, assets.PathOf("art"));
    mEngine->GetUi().SetTargets(mVideo->window.get(), mRenderer.get());
    try {
        HandOverServices();
        mEngine->GetTexts().Load();
        assets.LoadTheme();
        auto config = ZentConfig::Load(StartConfig::kAssetName);
        auto start = config ? config->LoadConfig<StartConfig>() : nullptr;
        if (!start) throw AssetError(assets.PathOf("config/Start.xml") + ": missing, or not a StartConfig");
        mEngine->GetScenes().Load(mSetup.developer ? kDeveloperScene : start->scene);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

void Client::HandOverServices() {
    RtsClient::MakeSocket() = [wrap = mSetup.wrapSocket] {
        auto socket = std::unique_ptr<ISocket>(std::make_unique<FrameSocket>());
        return wrap ? wrap(std::move(socket)) : std::move(socket);
    };
    AppPlatform::SetPreferences(mPreferences.get());
    ApplicationProperty::DeveloperMode(mSetup.developer);
    AppPlatform::SetSecrets(mSecrets.get());
    AppPlatform::SetAudio(mAudio.get());
    // The device plugin has read the data folder's id, or made it (its file is written meanwhile).
    AppPlatform::SetDeviceId(mBridge->Find<DevicePropertiesPlugin>(DevicePropertiesPlugin::kClassName)->DeviceId());
    HTTPManager::SetTransport(mGameHttp);
    if (!mSetup.server.empty()) {
        LogInfo("client", "back end at {}", mSetup.server);
        EditionSettings::UseServer(mSetup.server);
    }
    // The network layer reads its service addresses and the device id from its own table.
    const EditionSettings& edition = EditionSettings::Current();
    NetNeighbours& net = NetNeighbours::Get();
    net.serverUrls["Auth"] = edition.AuthServerUrl;
    net.serverUrls["Log"] = edition.LogsServerUrl;
    net.udid = AppPlatform::DeviceId();
    // The web view reaches its plugin and the picture decoder here; the relay below delivers its call-backs.
    WebViewServices::SetBridge(mGameBridge);
    WebViewServices::SetDecoder(mPictures.get());
    WebViewServices::SetDeliversMessages(false);
    WebViewRelay::Wire();
    // Pictures, sounds, the intro clip and location reach the platform through the media layer.
    MediaPlatform::SetDataFolder(mPaths.Data());
    MediaPlatform::SetDecoder(mPictures.get());
    MediaPlatform::SetVideoDecoder(mClips.get());
    MediaPlatform::SetBridge(mBridge.get());
    MediaPlatform::WireNeighbours();
    HandOverStartup();
    // Alerts, the busy dialog and notifications behind the framework's and the network's hooks.
    MessagesStartup::Start();
    NotificationsStartup::Start();
    LinksStartup::Start(mBridge.get());
    PayloadsStartup::Start();
    // The landing page reads what the start-up check said about it; onboarding steps hear their features.
    LandingPageInfo::Register();
    OnBoardManager::Register();
    // The error routing of both network clients (it registers the session too), and the browser for links.
    ZentNetworkManager::Register();
    // Links open in the desktop's browser.
    MessagesNeighbours::Get().openUrl = [opener = mOpener.get()](const std::string& url) {
        if (!opener->Open(url)) LogWarning("client", "no browser to open a link with");
    };
    // The busy indicator and the pop-ups hide the scene's decorative particles through the latest particle switch.
    MessagesNeighbours::Get().setActiveParticles = [](bool on) {
        if (auto handler = ParticalHandler::Instance()) handler->SetActiveParticles(on);
    };
    // The session service keeps its tokens in the secrets and signs in as this device.
    AuthService::Register();
    if (mSetup.server.empty()) return;
    // Every other service of the endpoint table is served by the same one back end.
    Assets& assets = mEngine->GetAssets();
    if (!fs::exists(assets.PathOf(std::string("config/") + URIConfig::kAssetName + ".xml"))) return;
    URIConfig endpoints = URIConfig::FromAsset(*assets.Config(URIConfig::kAssetName));
    for (auto& item : endpoints.Items())
        if (!net.serverUrls.contains(item._ServiceDisplayName))
            net.serverUrls[item._ServiceDisplayName] = mSetup.server;
}

void Client::HandOverStartup() {
    StartupNeighbours& startup = StartupNeighbours::Get();
    IWindow* window = mVideo->window.get();
    // Orientation reshapes the window to the reference size of that orientation. A window that already has that
    // shape is left as the player sized it, as a phone already held that way does not turn: screens ask for their
    // orientation again and again (a machine's scene whenever its last pop-up closes).
    startup.setOrientation = [window](ScreenOrientation orientation) {
        bool portrait =
            orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
        const Vec2i now = window->PixelSize();
        if (now.x > 0 && now.y > 0 && (now.y > now.x) == portrait) return;
        window->SetSize(portrait ? Vec2i{kReferenceShort, kReferenceLong} : Vec2i{kReferenceLong, kReferenceShort});
    };
    // An update alert's address opens in the desktop's browser, as every other link does.
    startup.openUrl = [](const std::string& url) {
        if (auto& open = MessagesNeighbours::Get().openUrl) open(url);
    };
    startup.initWebView = [] { WebViewPlugin::Init(nullptr); };
    startup.loadWebViewUrl = [](const std::string& url) { WebViewPlugin::LoadUrl(url); };
    startup.isVideoCompleted = [](const Object& player) {
        auto video = player.Get<VideoPlay>();
        return !video || video->isVideoCompleted;
    };
    startup.playBackgroundSound = [] {
        if (ZentSoundManager::Exists()) ZentSoundManager::Instance()->PlayBackgroundSound();
    };
    // The splash starts the location plugin and hands it the geofences of a signed-in answer.
    startup.initLocationPlugin = [] { ZtLocationServicePluginHandler::Init(); };
    startup.configLocationPlugin = [](const std::string& geofences, const std::string& token) {
        ZtLocationServicePluginHandler::Config(geofences, token);
    };
    // The app's own events open the chip store like every other way in.
    StoreEntry::Wire();
    startup.buyChips = [] { AppNeighbours::Call(AppNeighbours::Get().buyChips); };
    // A link or push that named an app mode decides where the splash goes; a push being handled holds it.
    startup.notificationAppMode = [] {
        return NotificationManager::Exists() ? static_cast<int>(NotificationManager::Instance()->AppMode()) : 0;
    };
    startup.isProcessingPushNotification = [] {
        return NotificationManager::Exists() && NotificationManager::Instance()->IsProcessingPushNotification();
    };
    SessionRelay::Wire();
}

void Client::Close() {
    if (mEngine) {
        mEngine->GetUi().SetTargets(nullptr, nullptr);
        mEngine.reset(); // scene objects first: their last steps may still use the services below
    }
    mDraw.reset();
    WebViewServices::SetBridge(nullptr);
    WebViewServices::SetDecoder(nullptr);
    MediaPlatform::SetDecoder(nullptr);
    MediaPlatform::SetVideoDecoder(nullptr);
    MediaPlatform::SetBridge(nullptr);
    MessagesNeighbours::Get().openUrl = nullptr;
    StartupNeighbours::Get().setOrientation = nullptr; // it reaches the window, which goes below
    mOpener.reset();
    mLinks.reset();
    mGameBridge = nullptr;
    mWrappedBridge.reset();
    // A device id that could not be kept is another one at the next start, and the back end sees a new device.
    if (auto* device = mBridge ? mBridge->Find<DevicePropertiesPlugin>(DevicePropertiesPlugin::kClassName) : nullptr)
        if (std::string why = device->DeviceIdProblem(); !why.empty())
            LogWarning("device", "the device id could not be stored, so the next start makes another: {}", why);
    if (auto* push = mBridge ? mBridge->Find<PushPlugin>(PushPlugin::kClassName) : nullptr)
        if (std::string why = push->TokenProblem(); !why.empty())
            LogWarning("push", "the push token could not be stored, so the next start registers another: {}", why);
    mBridge.reset(); // ends the browser, if one was started
    if (mHttp) HTTPManager::SetTransport(nullptr);
    // The platform hub lets go of the stores and the sound once all that may use them has ended, before they close.
    AppPlatform::SetPreferences(nullptr);
    AppPlatform::SetSecrets(nullptr);
    AppPlatform::SetAudio(nullptr);
    mGameHttp.reset();
    mCurl = nullptr;
    mHttp.reset();
    if (mPreferences && !mPreferences->Save()) LogWarning("preferences", "not saved: {}", mPreferences->SaveProblem());
    mPreferences.reset();
    if (std::string reason; mSecrets && !mSecrets->Flush(reason)) LogWarning("secrets", "not saved: {}", reason);
    mSecrets.reset();
    mSound = nullptr;
    mAudio.reset();
    mPictures.reset();
    mClips.reset();
    mFonts.reset();
    mRenderer.reset();
    mVideo.reset();
}

bool Client::Frame() {
    const auto started = std::chrono::steady_clock::now();
    int before = DrawnFrames();
    if (mOpener) mOpener->Hold();
    if (mSound && mSound->Opened()) {
        if (!mSound->HasDevice()) LogInfo("audio", "no sound device ({}): playing silent", mSound->DeviceProblem());
        mSound = nullptr; // said once
    }
    if (mLinks)
        if (auto* links = mBridge->Find<DeepLinkPlugin>(DeepLinkPlugin::kClassName))
            mLinks->Poll([links](std::string link) { links->Deliver(std::move(link)); });
    {
        profile::Scope scope("plugin_messages");
        MessageRelay::Pump(*mGameBridge);
    }
    {
        profile::Scope scope("network");
        mGameHttp->Poll();
    }
    try {
        mEngine->Tick();
    } catch (const std::exception& e) {
        // Steps, tasks and callbacks have their own guard; this catches what got past them, so the game goes on.
        LogError("client", "a frame ended early: {}", e.what());
    }
    const bool drew = DrawnFrames() != before;
    // The first frame shows no clip: the video decoder's seventy libraries load after it, on a thread. Loaded
    // beside the window and the first frame, they hold up the libraries those load (one loader at a time); the
    // intro's first open waits for what is left.
    if (drew) mClips->OpenLibrariesAhead();
    // The HTTP library (thirty libraries) likewise: the first request comes frames later, after the splash. And the
    // secrets, whose keyring's library and the session bus's answer the first frame does not need either.
    if (drew) mCurl->OpenLibraryAhead();
    if (drew) mDeferredSecrets->OpenAhead();
    if (frameObserver)
        frameObserver(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), drew);
    return drew;
}

void Client::Run() {
    using Steady = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(Clock::kFrameSeconds));
    auto next = Steady::now();
    while (!mEngine->QuitRequested()) {
        int ran = 0;
        while (Steady::now() >= next && ran < kMaxCatchUpFrames && !mEngine->QuitRequested()) {
            Frame();
            next += frame;
            ++ran;
        }
        // Far behind (a stall, a debugger): drop the backlog rather than racing to catch up.
        if (ran == kMaxCatchUpFrames) next = Steady::now() + frame;
        std::this_thread::sleep_until(next);
    }
}

std::vector<uint8_t> Client::Screenshot(int& w, int& h) {
    const bool presenting = mRenderer->Presenting();
    mRenderer->SetPresenting(true);
    mEngine->GetUi().Draw(true);
    mRenderer->SetPresenting(presenting);
    return mRenderer->ReadPixels(w, h);
}

} // namespace hv
