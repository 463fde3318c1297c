#pragma once
#include "engine/platform/VideoDecoder.h"
// One running client: the platform (window, renderer, fonts, pictures, sound, preferences, secrets, HTTP, plugins),
// the engine on top of it, the theme, the texts and the first scene. The client program and the drive tool both
// start the game through this class, so that the tool tests what a player runs.
//
// Contract:
//  - Open() either succeeds, with the first scene loaded, or fails with one line in `error` that names what is
//    missing (a display, a font, the asset folder, a broken start asset) and leaves nothing open.
//  - Damaged preferences are set aside by the store and the client starts anyway; the log says so.
//  - Close() (or the destructor) tears down in dependency order: scene objects, drawing, services, window.
//  - Only one client is open at a time (the engine is one per process).
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/platform/Storage.h"
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class IAudio;
class IFontRasterizer;
class IHttp;
class IPluginBridge;
class ISocket;
class IImageDecoder;
class IRenderer;
class IWindow;
class SdlAudio;
class CountingRenderer;
class CurlHttp;
class DeferredSecretStore;
class DesktopBridge;
class FfmpegVideoDecoder;
class LinkOpener;
class LinkSocket;
class DrawServices;
class FilePreferences;
struct Video;

struct ClientSetup {
    std::string assets;
    std::optional<std::filesystem::path> dataDir;
    std::string server;
    std::string deepLink;
    Vec2i size{1334, 750};
    std::string fonts = "/usr/share/fonts";
    /// Time follows the frames instead of the real clock, so that a scripted run goes as fast as it can.
    bool frameTime = false;
    /// Tests: makes the transport that the game's requests go through, around the client's own (which the tool's
    /// control requests keep using). Called at each Open.
    std::function<std::shared_ptr<IHttp>(IHttp& real)> wrapHttp;
    /// Tests: makes the bridge that the web view and the delivery of plugin messages go through, around the
    /// client's own. Called at each Open.
    std::function<std::unique_ptr<IPluginBridge>(IPluginBridge& real)> wrapBridge;
    /// Tests: makes the socket of each real-time connection around the client's own.
    std::function<std::unique_ptr<ISocket>(std::unique_ptr<ISocket> real)> wrapSocket;
    /// Frames reach the screen. Without, every frame's draw list is still built and counted, but only a screenshot
    /// is rasterised: for scripted runs that nobody watches.
    bool present = true;
    /// The web view's browser (a path, or a name on PATH) instead of the one the preferences name: a measuring run
    /// names one that does not exist, so that web pages stay unloaded while the client's side of them runs.
    std::string browser;
    /// Opens the developer screen before the splash, and lets the sign-in screens change the instance.
    bool developer = false;
};

class Client {
public:
    static constexpr const char* kTitle = "Halvern Casino";
    /// The scene a developer start opens in place of the configured first one.
    static constexpr const char* kDeveloperScene = "Developer";
    static constexpr int kMaxCatchUpFrames = 5;
    static constexpr int kReferenceLong = 1334, kReferenceShort = 750;

    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Open(const ClientSetup& setup, std::string& error);
    void Close();
    bool IsOpen() const { return mEngine != nullptr; }

    /// One logic frame: plugin messages, network transfers, then the engine's frame. True when it drew the screen.
    bool Frame();
    /// Runs frames at the engine's fixed rate until the window closes, sleeping between them.
    void Run();
    /// Draws the screen now, whether or not it changed, and reads it back (RGBA8, rows top to bottom).
    std::vector<uint8_t> Screenshot(int& w, int& h);

    Engine& GetEngine() { return *mEngine; }
    IWindow& Window();
    IRenderer& Renderer();
    IHttp& Http() { return *mHttp; }
    const Paths& Folders() const { return mPaths; }
    const ClientSetup& Setup() const { return mSetup; }
    /// Frames drawn since Open, for the check that an unchanged screen is not drawn again.
    int DrawnFrames() const;
    /// Called after every frame with its wall-clock length in seconds and whether it drew (for measuring tools).
    std::function<void(double seconds, bool drew)> frameObserver;

private:
    bool OpenPlatform(std::string& error);
    bool OpenEngine(std::string& error);
    void OpenServices();
    void HandOverServices();
    /// What start-up needs of the platform: orientation, the web view, the stored tokens.
    void HandOverStartup();

    ClientSetup mSetup;
    Paths mPaths;
    std::unique_ptr<Video> mVideo;
    std::unique_ptr<IFontRasterizer> mFonts;
    std::unique_ptr<IImageDecoder> mPictures;
    std::unique_ptr<FfmpegVideoDecoder> mClips;
    std::unique_ptr<IAudio> mAudio;
    SdlAudio* mSound = nullptr; // mAudio until the log has said whether it found a device
    std::unique_ptr<CountingRenderer> mRenderer;
    std::unique_ptr<FilePreferences> mPreferences;
    std::unique_ptr<ISecretStore> mSecrets;
    DeferredSecretStore* mDeferredSecrets = nullptr; // mSecrets
    std::shared_ptr<IHttp> mHttp;
    CurlHttp* mCurl = nullptr;        // mHttp
    std::shared_ptr<IHttp> mGameHttp; // mHttp, or what wrapHttp made around it
    std::unique_ptr<DesktopBridge> mBridge;
    std::unique_ptr<IPluginBridge> mWrappedBridge; // what wrapBridge made around mBridge
    IPluginBridge* mGameBridge = nullptr;          // mBridge, or mWrappedBridge
    std::unique_ptr<LinkOpener> mOpener;           // the browser for links
    std::unique_ptr<LinkSocket> mLinks;            // links handed over by a later `halvern LINK`
    std::unique_ptr<Engine> mEngine;
    std::unique_ptr<DrawServices> mDraw;
};

} // namespace hv
