/*
 * Turns the client's named calls into calls on one headless page, and what happens in the page
 * into JSON call-backs. The constructor registers a handler for each method name; a handler with
 * nothing to tell answers with an empty object. Loads, failures and page messages come out only
 * when the client calls Poll, which lets the page read its browser and then reports each event to
 * the target that SetCallBack stored. Pictures are fetched rather than pushed: Poll gives the
 * sequence number of the newest frame and GetFrame the frame itself.
 */
#include "platform/plugins/webview/WebViewDesktopPlugin.h"

#include "base/Base64.h"
#include "platform/plugins/DesktopBridge.h"

#include <fstream>

namespace hv {
namespace {

Json Done() { return Json::MakeObject(); }
int ArgInt(const Json& args, int i) { return static_cast<int>(args[i].Int()); }

} // namespace

// The handlers capture this, so the plugin must stay at one address once they are registered.
WebViewDesktopPlugin::WebViewDesktopPlugin(BridgeQueue& queue, const ChromiumPage::Settings& settings)
    : DesktopPlugin(kClassName, queue), mPage(settings), mDataFolder(settings.dataFolder) {
    // Answered without touching the page, so asking for it starts no browser.
    Method("Instance", [](const Json&) { return Json::MakeObject().Set("available", Json::FromBool(true)); });
    Method("_WebViewPluginSetCallBack", [this](const Json& args) { return SetCallBack(args); });
    Method("_WebViewPluginLoadUrl", [this](const Json& args) {
        // Only hands the address over; whether the load worked is told by later call-backs from
        // Poll.
        mPage.Load(args[0].Text());
        return Done();
    });
    Method("_WebViewPluginSetMargins", [this](const Json& args) {
        // A negative margin counts as 0, so the view never grows beyond the screen.
        for (int i = 0; i < 4; ++i)
            mMargins[i] = std::max(0, ArgInt(args, i));
        ApplyViewSize();
        return Done();
    });
    Method("_WebViewPluginSetScreenSize", [this](const Json& args) {
        // Margins and screen size may come in either order, as both are stored and the view is
        // worked out again from both.
        mScreenW = ArgInt(args, 0);
        mScreenH = ArgInt(args, 1);
        ApplyViewSize();
        return Done();
    });
    Method("_WebViewPluginSetVisibility", [this](const Json& args) {
        // Only recorded for Visible(); a hidden page goes on running and its events are still
        // reported.
        mVisible = args[0].Bool();
        return Done();
    });
    Method("_WebViewPluginSetBackgroundColor", [this](const Json& args) {
        // A colour that is not a string leaves the earlier background in place.
        if (args[0].IsString()) mPage.SetBackground(args[0].Text());
        return Done();
    });
    Method("_WebViewPluginClearCache", [](const Json&) { return Done(); }); // every browser starts on a fresh profile
    Method("_WebViewPluginCallbackJS", [this](const Json& args) {
        mPage.SendToPage(args[0].Text());
        return Done();
    });
    // Page messages are pushed through Report, so there is nothing to fetch here.
    Method("_WebViewPluginPollMessage", [](const Json&) { return Json::FromText(""); });
    Method("_WebViewPluginCaptureWebScreenShot", [this](const Json&) { return CaptureScreenShot(); });
    Method("_WebViewPluginDeInit", [this](const Json&) {
        // Ends the browser but keeps the call-back target, the margins and the screen size for a
        // later load.
        mPage.Close();
        mVisible = false;
        return Done();
    });
    Method("_WebViewPluginPoll", [this](const Json&) { return Poll(); });
    Method("_WebViewPluginGetFrame", [this](const Json&) { return GetFrame(); });
    Method("_WebViewPluginPointer", [this](const Json& args) { return Pointer(args); });
    Method("_WebViewPluginWheel", [this](const Json& args) {
        mPage.SendWheel(ArgInt(args, 0), ArgInt(args, 1), ArgInt(args, 2), ArgInt(args, 3));
        return Done();
    });
    Method("_WebViewPluginKey", [this](const Json& args) {
        mPage.SendKey(args[0].Text());
        return Done();
    });
    Method("_WebViewPluginText", [this](const Json& args) {
        mPage.SendText(args[0].Text());
        return Done();
    });
    // For a scripted run that must know when the page has answered its input (see ChromiumPage::Settle); the game
    // itself never asks.
    Method("_WebViewPluginSettle", [this](const Json&) {
        // Returns at once; the client goes on polling until the settled query answers true.
        mPage.Settle();
        return Done();
    });
    Method("_WebViewPluginSettled",
           [this](const Json&) { return Json::MakeObject().Set("settled", Json::FromBool(mPage.Settled())); });
}

Json WebViewDesktopPlugin::SetCallBack(const Json& args) {
    // Stored before Post, which sends to mTarget, so the ready call-back already reaches the new
    // target.
    mTarget = {args[0].Text(), args[1].Text()};
    Post(Json::MakeObject().Set("status_code", Json::FromInt(kInitialized)));
    return Done();
}

void WebViewDesktopPlugin::ApplyViewSize() {
    // Without a screen size there is nothing to subtract from, so the page keeps the size it has.
    if (mScreenW <= 0 || mScreenH <= 0) return;
    // Left and right margins narrow the width, top and bottom the height: a 1280 x 720 screen with
    // margins 0, 60, 0, 40 gives a view of 1280 x 620.
    mPage.SetViewSize(mScreenW - mMargins[0] - mMargins[2], mScreenH - mMargins[1] - mMargins[3]);
}

Json WebViewDesktopPlugin::Poll() {
    // The page reads its browser before its events are taken, so what has just arrived is reported
    // in this same call.
    mPage.Poll();
    for (auto& event : mPage.TakeEvents())
        Report(event);
    auto answer = Json::MakeObject();
    // The client can compare this number with that of the frame it last drew and fetch the much
    // larger picture only when it differs.
    answer.Set("frame", Json::FromInt(static_cast<int64_t>(mPage.Frame().sequence)));
    answer.Set("running", Json::FromBool(mPage.Running()));
    return answer;
}

Json WebViewDesktopPlugin::GetFrame() const {
    // Before the first picture this is a default frame: sequence 0, size 0 x 0, empty format and
    // data.
    const PageFrame& frame = mPage.Frame();
    auto answer = Json::MakeObject();
    answer.Set("frame", Json::FromInt(static_cast<int64_t>(frame.sequence)));
    answer.SetText("format", frame.format);
    answer.Set("width", Json::FromInt(frame.width));
    answer.Set("height", Json::FromInt(frame.height));
    answer.SetText("data", frame.base64);
    return answer;
}

Json WebViewDesktopPlugin::Pointer(const Json& args) {
    std::string kind = args[0].Text();
    // Any word other than "down" or "up" counts as a move.
    auto type = kind == "down" ? ChromiumPage::Pointer::Down
                : kind == "up" ? ChromiumPage::Pointer::Up
                               : ChromiumPage::Pointer::Move;
    mPage.SendPointer(type, ArgInt(args, 1), ArgInt(args, 2));
    return Done();
}

Json WebViewDesktopPlugin::CaptureScreenShot() const {
    auto bytes = Base64Decode(mPage.Frame().base64);
    // With no frame yet, or one that does not decode, the answer is an empty path and no file is
    // touched.
    if (!bytes || bytes->empty()) return Json::FromText("");
    // The name depends only on the format, so a new shot overwrites the last one of that format; a
    // caller that wants to keep a picture must copy it first.
    std::filesystem::path file = mDataFolder / ("webview-shot." + mPage.Frame().format);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close(); // a write cut short may show only here
    // A stream that failed to open, write or close stays failed, so this one test covers all
    // three.
    if (out) return Json::FromText(file.string());
    std::error_code ignored;
    std::filesystem::remove(file, ignored); // no half picture for a later call to hand out
    return Json::FromText("");
}

void WebViewDesktopPlugin::Report(const PageEvent& event) {
    auto payload = Json::MakeObject();
    auto content = Json::MakeObject();
    content.SetText("url", event.url);
    int type = 0;
    switch (event.kind) {
    case PageEvent::Kind::StartLoad:
        type = kStartLoad;
        break;
    case PageEvent::Kind::FinishLoad:
        type = kFinishLoad;
        break;
    case PageEvent::Kind::FailLoad:
        type = kFailLoad;
        break;
    case PageEvent::Kind::Navigation:
        type = kShouldStart;
        break;
    case PageEvent::Kind::Message: {
        Json data = Json::Parse(event.text);
        if (!data.IsObject()) return; // pages send objects; anything else is dropped
        type = kJsCallback;
        // Nested as an object rather than as text, so the client need not parse it a second time.
        content.Set("jsData", data);
        break;
    }
    }
    // The type decides the status: a failed load gives 800 with 3, while a page message gives 200
    // with 4.
    payload.Set("status_code", Json::FromInt(type == kFailLoad ? kFailed : kSuccess));
    payload.Set("response_type", Json::FromInt(type));
    payload.Set("content", content);
    // The key is left out altogether when there is no error text.
    if (!event.error.empty()) payload.SetText("error", event.error);
    Post(payload);
}

void WebViewDesktopPlugin::Post(const Json& payload) { Send(mTarget, payload); }

void AddWebViewPlugin(DesktopBridge& bridge, const ChromiumPage::Settings& settings) {
    // The bridge takes ownership of the plugin, which posts its call-backs to the bridge's own
    // queue.
    bridge.Add(std::make_unique<WebViewDesktopPlugin>(bridge.Queue(), settings));
}

} // namespace hv
