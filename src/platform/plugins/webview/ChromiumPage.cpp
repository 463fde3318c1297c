/*
 * Drives one page of a headless browser with JSON commands over a pipe, and turns what comes back
 * into page events, frames and bridge messages. A load starts the browser when none is running.
 * The state then goes from Stopped through Opening, Attaching and Preparing to Ready, each step
 * taken when replies to the one before arrive, while an address given meanwhile waits in
 * mQueuedUrl. Incoming messages are read in Poll(), so the owner has to keep calling it and then
 * collect the results with TakeEvents().
 */
#include "platform/plugins/webview/ChromiumPage.h"

#include "base/Address.h"
#include "base/Json.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unistd.h>

namespace hv {
namespace {

// kBridgeScript spells this name out as well, so the two have to change together.
constexpr const char* kBindingName = "halvernNative";
constexpr int kFrameQuality = 85;
// How long Close() lets the browser act on Browser.close before its process group is killed.
constexpr std::chrono::milliseconds kCloseGrace{800};

/// Defines the page's one bridge function over the raw binding, and keeps the binding out of the page's way.
constexpr const char* kBridgeScript = R"JS((() => {
  const native = globalThis.halvernNative;
  if (typeof native !== 'function') return;
  Object.defineProperty(globalThis, 'halvernPost', {
    value: (message) => native(typeof message === 'string' ? message : JSON.stringify(message)),
    writable: false, configurable: false });
})();)JS";

// A name with a slash is checked as a path and not searched for. Otherwise the folders of PATH are
// tried in order, or /usr/bin and /bin when PATH is unset. Empty when nothing executable is found.
std::string FindOnPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        // For "/opt/bin:/bin" the first round tries /opt/bin and leaves "/bin"; the second finds
        // no colon, takes the whole rest as the folder and empties it, which ends the loop.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = dir;
        candidate.append("/").append(name);
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// An empty prefix matches nothing, so without a bundleId no address counts as the app's own.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (prefix.empty() || text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsFileAddress(std::string_view url) { return StartsWithNoCase(url, "file:"); }

/// The key names of the window's events, as the browser's key events name them, with their key codes.
struct KeyInfo {
    const char* name;
    const char* key;
    int code;
    // What the key types; empty for a key that types nothing, which SendKey() then presses as
    // rawKeyDown.
    const char* text;
};
constexpr KeyInfo kKeys[] = {
    {"Return", "Enter", 13, "\r"}, {"Backspace", "Backspace", 8, ""}, {"Tab", "Tab", 9, ""},
    {"Delete", "Delete", 46, ""},  {"Left", "ArrowLeft", 37, ""},     {"Right", "ArrowRight", 39, ""},
    {"Up", "ArrowUp", 38, ""},     {"Down", "ArrowDown", 40, ""},     {"Home", "Home", 36, ""},
    {"End", "End", 35, ""},        {"Escape", "Escape", 27, ""},
};

Json Params() { return Json::MakeObject(); }

} // namespace

ChromiumPage::ChromiumPage(Settings settings) : mSettings(std::move(settings)) {}

ChromiumPage::~ChromiumPage() { Close(); }

// True means that the process was started and the first command handed over, not that a page
// exists yet: the rest of the start-up happens in HandleReply().
bool ChromiumPage::Launch() {
    std::string program = FindOnPath(mSettings.executable);
    if (program.empty()) return false;
    mProfile = mSettings.dataFolder / "webview-profile";
    std::error_code ec;
    // Removes the profile an earlier browser left, so that its cookies and stored data do not
    // carry over; ec keeps a failure from throwing.
    std::filesystem::remove_all(mProfile, ec);
    std::filesystem::create_directories(mProfile, ec);
    std::vector<std::string> args{"--headless",
                                  "--remote-debugging-pipe",
                                  "--disable-gpu",
                                  "--disable-quic",
                                  "--no-first-run",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--disable-dev-shm-usage",
                                  "--mute-audio",
                                  "--user-data-dir=" + mProfile.string()};
    if (geteuid() == 0) args.push_back("--no-sandbox"); // the browser refuses to run its sandbox as root
    args.push_back(kBlank);
    if (!mProcess.Start(program, args, (mSettings.dataFolder / "webview-browser.log").string())) return false;
    mState = State::Opening;
    // Target, session, command and context ids belong to the browser that has gone and would be
    // mistaken for the new one's. View size and background are kept, because OnAttached() applies
    // them again.
    mTargetId.clear();
    mSessionId.clear();
    mPending.clear();
    mInputs.clear();
    mContexts.clear();
    mSettleWanted = false;
    mSettleId = 0;
    mFrame = {};
    auto params = Params();
    params.SetText("url", kBlank);
    params.Set("newWindow", Json::FromBool(true));
    // Goes to the browser itself, as there is no page session yet. The reply with the targetId is
    // what moves the state on.
    Command("Target.createTarget", params, false);
    return true;
}

void ChromiumPage::Load(const std::string& url) {
    mCurrentUrl = url;
    // Stays as the caller gave it, while mCurrentUrl follows the page's own navigations; the
    // bridge checks compare the origins of the two.
    mGivenUrl = url;
    if (IsFileAddress(url)) {
        Fail(url, "file addresses are not allowed");
        return;
    }
    if (mState == State::Stopped) {
        if (url == kBlank) { // nothing to show: no reason to start a browser for it
            Push(PageEvent::Kind::StartLoad, url);
            Push(PageEvent::Kind::FinishLoad, url);
            return;
        }
        if (!Launch()) {
            Fail(url, "the browser could not be started");
            return;
        }
    }
    if (mState != State::Ready) {
        // A later load replaces one still waiting, so just the last address given before Ready is
        // opened.
        mQueuedUrl = url;
        return;
    }
    Navigate(url);
}

void ChromiumPage::Navigate(const std::string& url) {
    mLoadFailed = false;
    auto params = Params();
    params.SetText("url", url);
    // Kept under the command's id, so that HandleReply() can name the address if the reply carries
    // an error.
    mPending[Command("Page.navigate", params)] = url;
}

void ChromiumPage::Fail(const std::string& url, const std::string& error) {
    Push(PageEvent::Kind::FailLoad, url, error);
}

// Returns the id that the reply will repeat, and does not wait for that reply. With onPage the
// session id is added, which routes the command to the attached page; commands about targets or
// the whole browser pass false.
int ChromiumPage::Command(const std::string& method, const Json& params, bool onPage) {
    int id = mNextId++;
    auto message = Json::MakeObject();
    message.Set("id", Json::FromInt(id));
    message.SetText("method", method);
    message.Set("params", params);
    if (onPage && !mSessionId.empty()) message.SetText("sessionId", mSessionId);
    mProcess.Send(message.Dump());
    return id;
}

void ChromiumPage::Poll() {
    if (mState == State::Stopped) return;
    std::vector<std::string> messages;
    mProcess.Read(messages);
    for (auto& text : messages)
        Handle(text);
    // Looked at after the messages are handled, so that the last words of a browser that has just
    // exited still count. One of them may have called Restart() already, and the state check then
    // prevents a second failure event.
    if (mState == State::Stopped || mProcess.Alive()) return;
    Restart("the browser has exited");
}

void ChromiumPage::Restart(const std::string& why) {
    // Whatever was loading fails, and the next load starts a new browser.
    mProcess.Stop();
    mState = State::Stopped;
    // A waiting address is given up, not kept for the next browser.
    mQueuedUrl.reset();
    Fail(mCurrentUrl, why);
}

void ChromiumPage::Handle(const std::string& text) {
    Json message = Json::Parse(text);
    if (!message.IsObject()) return;
    // A reply repeats the id of its command; an event has none.
    if (message.Has("id")) {
        HandleReply(static_cast<int>(message["id"].Int()), message);
        return;
    }
    HandleEvent(message["method"].Text(), message["params"]);
}

// Start-up replies are told apart by state and content, later ones by id. A reply that nobody
// tracks, such as the one to a frame acknowledgement, matches nothing and is ignored.
void ChromiumPage::HandleReply(int id, const Json& message) {
    Json result = message["result"];
    if (mState == State::Opening && result.Has("targetId")) {
        mTargetId = result["targetId"].Text();
        auto params = Params();
        params.SetText("targetId", mTargetId);
        // With flatten, the page's messages share this pipe and are marked by a sessionId field,
        // which is why Command() needs to add no more than that.
        params.Set("flatten", Json::FromBool(true));
        Command("Target.attachToTarget", params, false);
        mState = State::Attaching;
        return;
    }
    if (mState == State::Attaching && result.Has("sessionId")) {
        mSessionId = result["sessionId"].Text();
        OnAttached();
        return;
    }
    // OnAttached() puts five ids in the set. The first four replies each take one out and then
    // match nothing further down; the fifth empties the set and makes the page ready.
    if (mState == State::Preparing && mSetUp.erase(id) && mSetUp.empty()) {
        OnPrepared();
        return;
    }
    // Either reply can be the one a wanted settle is waiting for, so both lead to AdvanceSettle().
    if (mInputs.erase(id) || (mSettleId != 0 && id == mSettleId)) {
        if (id == mSettleId) mSettleId = 0;
        AdvanceSettle();
        return;
    }
    auto pending = mPending.find(id);
    if (pending == mPending.end()) return;
    std::string url = pending->second;
    mPending.erase(pending);
    // A refused command has its reason in error.message, while a navigation that was tried and
    // failed, say for an unknown host, has it in the result's errorText.
    std::string error = message["error"]["message"].Text();
    if (error.empty()) error = result["errorText"].Text();
    // A navigation to our own address is a page message, not a load that failed.
    if (error.empty() || IsAppAddress(url)) return;
    // Keeps a load event that still follows, as for the browser's own error page, from being
    // reported as FinishLoad.
    mLoadFailed = true;
    Fail(url, error);
}

void ChromiumPage::OnAttached() {
    // The browser runs commands of different domains side by side: the first page waits until the bridge, the file
    // guard and the events are all in place, or it could run before them.
    mState = State::Preparing;
    mSetUp.clear();
    mSetUp.insert(Command("Page.enable", Params()));
    mSetUp.insert(Command("Runtime.enable", Params()));
    auto binding = Params();
    binding.SetText("name", kBindingName);
    mSetUp.insert(Command("Runtime.addBinding", binding));
    auto script = Params();
    script.SetText("source", kBridgeScript);
    // Runs in each new document before the page's own scripts, so they find halvernPost already
    // defined.
    mSetUp.insert(Command("Page.addScriptToEvaluateOnNewDocument", script));
    auto fetch = Params();
    auto patterns = Json::MakeArray();
    // Covers requests made by the page itself, which the check in Load() does not see.
    patterns.Push(Json::MakeObject().SetText("urlPattern", "file:*"));
    fetch.Set("patterns", patterns);
    mSetUp.insert(Command("Fetch.enable", fetch));
    // Sent before the first navigation but left out of mSetUp, so Ready does not wait for the
    // replies.
    ApplyViewSize();
    if (!mBackground.empty()) SetBackground(mBackground);
}

void ChromiumPage::OnPrepared() {
    mState = State::Ready;
    if (mQueuedUrl) {
        std::string url = *mQueuedUrl;
        mQueuedUrl.reset();
        Navigate(url);
    }
}

void ChromiumPage::HandleEvent(const std::string& method, const Json& params) {
    if (method == "Page.screencastFrame") {
        auto ack = Params();
        // This sessionId is a number belonging to the screencast, not the page session in
        // mSessionId. The browser holds back further frames until earlier ones are acknowledged.
        ack.Set("sessionId", Json::FromInt(params["sessionId"].Int()));
        Command("Page.screencastFrameAck", ack);
        // Goes up by one with each frame, so a changed number means a new picture. The picture
        // itself stays base64 text.
        mFrame.sequence++;
        mFrame.base64 = params["data"].Text();
        mFrame.width = static_cast<int>(params["metadata"]["deviceWidth"].Number());
        mFrame.height = static_cast<int>(params["metadata"]["deviceHeight"].Number());
        return;
    }
    if (method == "Runtime.executionContextCreated") {
        const Json& context = params["context"];
        // A binding call names just a context id, so frame and origin are noted here for
        // ServesBridge(). isDefault is false for isolated worlds, which share a frame with the
        // page's own scripts.
        mContexts[context["id"].Int()] = {context["auxData"]["frameId"].Text(), context["auxData"]["isDefault"].Bool(),
                                          context["origin"].Text()};
        return;
    }
    if (method == "Runtime.executionContextDestroyed") {
        mContexts.erase(params["executionContextId"].Int());
        return;
    }
    if (method == "Runtime.executionContextsCleared") {
        mContexts.clear();
        return;
    }
    if (method == "Runtime.bindingCalled") {
        if (params["name"].Text() != kBindingName) return;
        if (!ServesBridge(params["executionContextId"].Int())) {
            Say("a bridge call from a frame that is not the page's own top frame, on its given origin, is dropped");
            return;
        }
        Push(PageEvent::Kind::Message, mCurrentUrl, {}, params["payload"].Text());
        return;
    }
    if (method == "Fetch.requestPaused") { // only file addresses are intercepted
        auto fail = Params();
        fail.SetText("requestId", params["requestId"].Text());
        fail.SetText("errorReason", "AccessDenied");
        Command("Fetch.failRequest", fail);
        return;
    }
    if (method == "Page.frameRequestedNavigation") {
        std::string url = params["url"].Text();
        // The id of a page target is also the id of its top frame, so this leaves out navigations
        // of embedded frames.
        if (params["frameId"].Text() != mTargetId || !IsAppAddress(url)) return;
        if (!ShowsGivenOrigin()) {
            Say("a page of another origin than the one given asked for the app's address: dropped");
            return;
        }
        Push(PageEvent::Kind::Navigation, url);
        return;
    }
    if (method == "Page.frameStartedNavigating") {
        std::string url = params["url"].Text();
        // An app address is a message and not a page, so it must not get into mCurrentUrl, which
        // the origin checks take as the page shown.
        if (params["frameId"].Text() != mTargetId || IsAppAddress(url)) return;
        mCurrentUrl = url;
        mLoadFailed = false;
        Push(PageEvent::Kind::StartLoad, url);
        return;
    }
    if (method == "Inspector.targetCrashed" || method == "Target.detachedFromTarget") {
        // The page's process has gone while the browser lives on: start afresh on the next load, as after a crash.
        Restart("the page has crashed");
        return;
    }
    if (method == "Page.loadEventFired") {
        if (!mLoadFailed) Push(PageEvent::Kind::FinishLoad, mCurrentUrl);
        return;
    }
}

bool ChromiumPage::IsAppAddress(const std::string& url) const { return StartsWithNoCase(url, mSettings.bundleId); }

void ChromiumPage::Say(const std::string& text) const {
    if (mSettings.log) mSettings.log(text);
}

bool ChromiumPage::IsGivenOrigin(const std::string& origin) const {
    const std::string given = OriginOf(mGivenUrl);
    // A page given by its content (a data address) has no origin of its own: its script's is opaque.
    if (given == mGivenUrl) return origin.empty() || origin == "null" || origin == "://";
    // The context's origin goes through OriginOf() too, so that both sides are compared in the
    // same form.
    return OriginOf(origin) == given;
}

// The address changes when a navigation starts and the contexts when the document is replaced, so
// for a moment they can disagree; one mismatch is enough for false. With no context recorded, the
// address alone decides.
bool ChromiumPage::ShowsGivenOrigin() const {
    if (OriginOf(mCurrentUrl) != OriginOf(mGivenUrl)) return false;
    for (const auto& [id, context] : mContexts)
        if (context.isDefault && context.frameId == mTargetId && !IsGivenOrigin(context.origin)) return false;
    return true;
}

// Judges the one context that made the call. An id no longer in mContexts gets false.
bool ChromiumPage::ServesBridge(int64_t contextId) const {
    auto context = mContexts.find(contextId);
    if (context == mContexts.end() || !context->second.isDefault || context->second.frameId != mTargetId) return false;
    return OriginOf(mCurrentUrl) == OriginOf(mGivenUrl) && IsGivenOrigin(context->second.origin);
}

// A size of 0 by 0 becomes 1 by 1. An unchanged size returns early and so does not restart the
// screencast, and one set before a page is attached is just remembered for OnAttached().
void ChromiumPage::SetViewSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == mWidth && height == mHeight) return;
    mWidth = width;
    mHeight = height;
    if (Attached()) ApplyViewSize();
}

bool ChromiumPage::Attached() const { return mState == State::Preparing || mState == State::Ready; }

void ChromiumPage::ApplyViewSize() {
    auto metrics = Params();
    metrics.Set("width", Json::FromInt(mWidth));
    metrics.Set("height", Json::FromInt(mHeight));
    metrics.Set("deviceScaleFactor", Json::FromInt(1));
    metrics.Set("mobile", Json::FromBool(false));
    Command("Emulation.setDeviceMetricsOverride", metrics);
    StartScreencast();
}

void ChromiumPage::StartScreencast() {
    // The largest frame size is fixed when a screencast starts, so a new view size needs a stop
    // and a fresh start.
    Command("Page.stopScreencast", Params());
    auto cast = Params();
    cast.SetText("format", "jpeg");
    cast.Set("quality", Json::FromInt(kFrameQuality));
    cast.Set("maxWidth", Json::FromInt(mWidth));
    cast.Set("maxHeight", Json::FromInt(mHeight));
    Command("Page.startScreencast", cast);
    mFrame.format = "jpeg";
}

void ChromiumPage::SetBackground(const std::string& hexColor) {
    // Remembered even when it cannot be applied yet, because OnAttached() calls this again with
    // it.
    mBackground = hexColor;
    if (!Attached() || hexColor.size() < 7 || hexColor[0] != '#') return;
    // Reads two hex digits: "#336699" gives 51, 102 and 153 from positions 1, 3 and 5, with alpha
    // 1. "#33669980" adds 128 from position 7, an alpha of about 0.5.
    auto channel = [&](size_t at) { return Json::FromInt(std::strtol(hexColor.substr(at, 2).c_str(), nullptr, 16)); };
    auto color = Json::MakeObject();
    color.Set("r", channel(1));
    color.Set("g", channel(3));
    color.Set("b", channel(5));
    color.Set("a", Json::FromNumber(hexColor.size() >= 9 ? channel(7).Number() / 255.0 : 1.0));
    auto params = Params();
    params.Set("color", color);
    Command("Emulation.setDefaultBackgroundColorOverride", params);
}

void ChromiumPage::SendPointer(Pointer kind, int x, int y) {
    if (mState != State::Ready) return;
    // Indexed by the value of Pointer, so the order here has to follow that enum.
    static constexpr const char* kTypes[] = {"mousePressed", "mouseReleased", "mouseMoved"};
    auto params = Params();
    params.SetText("type", kTypes[static_cast<int>(kind)]);
    params.Set("x", Json::FromInt(x));
    params.Set("y", Json::FromInt(y));
    params.SetText("button", kind == Pointer::Move ? "none" : "left");
    // A mask of the buttons held down once the event has happened: the left one counts 1, so a
    // press sends 1 and a release 0.
    params.Set("buttons", Json::FromInt(kind == Pointer::Down ? 1 : 0));
    params.Set("clickCount", Json::FromInt(kind == Pointer::Move ? 0 : 1));
    Input("Input.dispatchMouseEvent", params);
}

void ChromiumPage::SendWheel(int x, int y, int deltaX, int deltaY) {
    if (mState != State::Ready) return;
    auto params = Params();
    params.SetText("type", "mouseWheel");
    params.Set("x", Json::FromInt(x));
    params.Set("y", Json::FromInt(y));
    params.Set("deltaX", Json::FromInt(deltaX));
    params.Set("deltaY", Json::FromInt(deltaY));
    Input("Input.dispatchMouseEvent", params);
}

void ChromiumPage::SendKey(const std::string& name) {
    if (mState != State::Ready) return;
    auto info = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyInfo& k) { return name == k.name; });
    if (info == std::end(kKeys)) return; // letters and the like come as text
    for (const char* type : {"keyDown", "keyUp"}) {
        auto params = Params();
        bool down = std::string_view(type) == "keyDown";
        // "Return" goes out as keyDown with its text and then keyUp; "Left" types nothing and goes
        // out as rawKeyDown and then keyUp.
        params.SetText("type", down && !*info->text ? "rawKeyDown" : type);
        params.SetText("key", info->key);
        // For the keys in kKeys the code and the key name are the same word. That would not hold
        // for letters, where "a" has the code "KeyA".
        params.SetText("code", info->key);
        params.Set("windowsVirtualKeyCode", Json::FromInt(info->code));
        if (down && *info->text) params.SetText("text", info->text);
        Input("Input.dispatchKeyEvent", params);
    }
}

void ChromiumPage::SendText(const std::string& text) {
    if (mState != State::Ready || text.empty()) return;
    auto params = Params();
    params.SetText("text", text);
    Input("Input.insertText", params);
}

void ChromiumPage::SendToPage(const std::string& text) {
    // Text sent before the page is ready is dropped, not queued.
    if (mState != State::Ready) return;
    // The text travels as a JSON string literal, so nothing in it can break out into the script.
    std::string literal = Json::FromText(text).Dump();
    auto params = Params();
    params.SetText("expression", "window.dispatchEvent(new CustomEvent('halvern', {detail: " + literal + "}))");
    Command("Runtime.evaluate", params);
}

// Notes the id until its reply comes; Settle() waits for this set to be empty.
void ChromiumPage::Input(const std::string& method, const Json& params) { mInputs.insert(Command(method, params)); }

// Asks for one round trip through the page once the inputs sent so far have been answered.
void ChromiumPage::Settle() {
    if (mState != State::Ready) return;
    mSettleWanted = true;
    AdvanceSettle();
}

void ChromiumPage::AdvanceSettle() {
    // With inputs 7 and 8 open, the reply to 7 stops here and the reply to 8 lets the round trip
    // start. A Settle() made while one is under way stays wanted, and starts another when the
    // reply clears mSettleId.
    if (!mSettleWanted || !mInputs.empty() || mSettleId != 0) return;
    mSettleWanted = false;
    auto params = Params();
    // The value does not matter; the reply shows that the page's script thread has got this far.
    params.SetText("expression", "0");
    mSettleId = Command("Runtime.evaluate", params);
}

void ChromiumPage::Close() {
    if (mState != State::Stopped) {
        Command("Browser.close", Params(), false);
        mProcess.Stop(kCloseGrace);
    } else {
        mProcess.Stop();
    }
    mState = State::Stopped;
    mQueuedUrl.reset();
    std::error_code ec;
    // Comes after Stop(), since a browser still running could write files back into the folder.
    if (!mProfile.empty()) std::filesystem::remove_all(mProfile, ec);
}

// Hands the events over in the order they were pushed and leaves an empty list, so none is
// delivered twice.
std::vector<PageEvent> ChromiumPage::TakeEvents() { return std::exchange(mEvents, {}); }

void ChromiumPage::Push(PageEvent::Kind kind, std::string url, std::string error, std::string text) {
    mEvents.push_back({kind, std::move(url), std::move(error), std::move(text)});
}

} // namespace hv
