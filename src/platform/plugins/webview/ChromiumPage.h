#pragma once
// One web page in a headless browser, driven over the browser's debugging pipe.
//
// Contract:
//  - The browser starts on the first Load() of a page that is not blank, with a fresh profile folder under the
//    data folder, and ends with Close() or the destructor. No browser process outlives this object.
//  - Everything is non-blocking: the owner calls Poll() once a frame on the main thread, then takes the events and
//    the newest frame.
//  - Pages get one function, halvernPost(message), whose text (or object, sent as its JSON) arrives as a Message
//    event; SendToPage(text) raises a "halvern" event on the page's window whose `detail` is that text. The bridge
//    serves only the top frame's own script, and only while the top frame shows the origin of the address given to
//    Load(): a frame inside the page, or a page it has moved on to elsewhere, is not heard (nor are its messages by
//    the app's address), and each call dropped is logged.
//  - A navigation to an address that starts with the bundle identifier (letters in any case) is reported as a
//    Navigation event and does not count as a load. File addresses are refused, for the page and everything in it.
//  - A browser that is missing, cannot start or dies (or whose page crashes) makes the load that was in flight (or the
//  next one) fail with
//    a FailLoad event; the load after that starts a new browser.
#include "platform/plugins/webview/BrowserProcess.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hv {

class Json;

struct PageEvent {
    enum class Kind { StartLoad, FinishLoad, FailLoad, Message, Navigation };
    Kind kind = Kind::StartLoad;
    std::string url;
    std::string error; // FailLoad
    std::string text;  // Message: what the page posted
};

/// The newest picture of the page: encoded as the browser sent it, Base64, with its size in pixels.
struct PageFrame {
    uint64_t sequence = 0;
    std::string format; // "jpeg" or "png"
    std::string base64;
    int width = 0, height = 0;
};

class ChromiumPage {
public:
    struct Settings {
        std::string executable = "chromium"; // a path, or a name looked up on PATH
        std::filesystem::path dataFolder;    // the profile folder goes below it
        std::string bundleId = "com.halvern.casino";
        /// Where the page says what it refused (a bridge call it did not serve); nowhere when unset.
        std::function<void(const std::string&)> log;
    };
    enum class Pointer { Down, Up, Move };
    static constexpr const char* kBlank = "about:blank";

    explicit ChromiumPage(Settings settings);
    ~ChromiumPage();
    ChromiumPage(const ChromiumPage&) = delete;
    ChromiumPage& operator=(const ChromiumPage&) = delete;

    void Load(const std::string& url);
    /// The size of the page's view, in pixels. Applied now or when the page opens.
    void SetViewSize(int width, int height);
    void SetBackground(const std::string& hexColor); // "#RRGGBB[AA]"; shown before and under the page
    void Poll();
    std::vector<PageEvent> TakeEvents();
    const PageFrame& Frame() const { return mFrame; }

    // Input, in view pixels.
    void SendPointer(Pointer kind, int x, int y);
    void SendWheel(int x, int y, int deltaX, int deltaY);
    /// A named key ("Return", "Backspace", "Tab", "Left", ...).
    void SendKey(const std::string& name);
    void SendText(const std::string& text);

    void SendToPage(const std::string& text);
    /// Asks the page to say when it has handled the input sent so far. The browser answers an input once the page
    /// has taken it, and a script run after those answers comes back behind whatever the page's handlers posted, so
    /// once Settled() holds, every message that the input set off at once is among the events. Settled() holds at
    /// once without an open page.
    void Settle();
    bool Settled() const { return mState != State::Ready || (!mSettleWanted && mSettleId == 0); }
    void Close();

    bool Running() const { return mState != State::Stopped; }
    pid_t BrowserPid() const { return mProcess.Pid(); }
    /// Where the profile of the running (or last) browser lives.
    const std::filesystem::path& ProfileFolder() const { return mProfile; }

private:
    enum class State { Stopped, Opening, Attaching, Preparing, Ready };

    bool Launch();
    void Restart(const std::string& why);
    void Fail(const std::string& url, const std::string& error);
    int Command(const std::string& method, const Json& params, bool onPage = true);
    void Handle(const std::string& text);
    void HandleReply(int id, const Json& message);
    void HandleEvent(const std::string& method, const Json& params);
    void OnAttached();
    void OnPrepared();
    bool Attached() const;
    void Navigate(const std::string& url);
    void ApplyViewSize();
    void StartScreencast();
    bool IsAppAddress(const std::string& url) const;
    /// Whether the top frame shows the origin of the address the page was given: by the address it set out for and
    /// by the origin of its document's script, which is where a redirection really led.
    bool ShowsGivenOrigin() const;
    /// Whether a script of that origin runs in a document of the given address's origin.
    bool IsGivenOrigin(const std::string& origin) const;
    /// Whether a bridge call from that script context is the top frame's own, on the given origin.
    bool ServesBridge(int64_t contextId) const;
    void Say(const std::string& text) const;
    void Push(PageEvent::Kind kind, std::string url, std::string error = {}, std::string text = {});
    /// Sends an input command, counted until the browser answers it.
    void Input(const std::string& method, const Json& params);
    /// Once every input is answered, a wanted settle sends the script it waits for.
    void AdvanceSettle();

    Settings mSettings;
    BrowserProcess mProcess;
    State mState = State::Stopped;
    std::filesystem::path mProfile;
    std::string mTargetId, mSessionId;
    int mNextId = 1;
    std::map<int, std::string> mPending; // command id -> what it was, for the replies that matter
    std::set<int> mSetUp;                // set-up commands not yet answered
    std::string mCurrentUrl;             // the page being loaded or shown
    std::string mGivenUrl;               // the address handed to Load(): the bridge serves only its origin
    struct ScriptContext {
        std::string frameId;
        bool isDefault = false; // the frame's own script, not an extension's or an isolated world
        std::string origin;     // of the document it runs in, after any redirection
    };
    std::map<int64_t, ScriptContext> mContexts; // the script contexts alive in the page, by id
    std::optional<std::string> mQueuedUrl;
    bool mLoadFailed = false;
    int mWidth = 800, mHeight = 600;
    std::string mBackground;
    PageFrame mFrame;
    std::vector<PageEvent> mEvents;
    std::set<int> mInputs;      // input commands not answered yet
    bool mSettleWanted = false; // a settle waits for mInputs to empty
    int mSettleId = 0;          // the script a settle waits for, while it is out
};

} // namespace hv
