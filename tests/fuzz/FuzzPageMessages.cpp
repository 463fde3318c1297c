// What a web page can say to the client: the web view's call-backs and the messages pages send by address.
//
// Each input is read by the parsers, and then its lines are delivered, one a frame, the way the native web view
// delivers them: as call-backs to the plugin's object by name, to a live web game screen that listens to the view
// with the client's real hooks (balance, spin end, store, lobby, reload). A line that is a JSON object also goes
// to the screen as a message the page sends by address (the app's prefix with the message in "data"), so that
// what the handlers do with a well-formed but hostile message is reached.
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "base/Base64.h"
#include "base/Json.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/platform/Bridge.h"
#include "fuzz/FuzzSupport.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewPluginResponse.h"
#include "media/web/WebViewServices.h"
#include "slots/web/SlotWebGameLinks.h"
#include <chrono>
#include <vector>

namespace {

using namespace hv;

/// The native web view: it answers every call and hands over the messages of the current input when drained.
class ScriptedWebView final : public IPluginBridge {
public:
    std::vector<BridgeMessage> pending;
    bool HasPlugin(std::string_view name) const override { return name == WebViewPlugin::GoName; }
    Json Call(std::string_view, std::string_view method, const Json&) override {
        if (method == "Instance") return Json::Parse(R"({"available":true})");
        return Json::MakeObject();
    }
    void DrainMessages(std::vector<BridgeMessage>& out) override {
        if (pending.empty()) return;
        out.push_back(std::move(pending.front()));
        pending.erase(pending.begin());
    }
};

ScriptedWebView sView;

BridgeMessage CallBack(std::string text) {
    return {WebViewPlugin::GoName, WebViewPlugin::ListenerMethod, std::move(text)};
}

/// A page message as the page sends it: a navigation to the app's address with the message in base64.
std::string ByAddress(std::string_view message) {
    Json content = Json::MakeObject();
    content.SetText("url", std::string(WebViewPlugin::kBundleId) + "/message?data=" + Base64Encode(message));
    Json response = Json::MakeObject();
    response.Set("status_code", Json::FromInt(200)).Set("response_type", Json::FromInt(5)).Set("content", content);
    return response.Dump();
}

int Initialize() {
    fuzz::Initialize(true);
    fuzz::SharedEngine().GetClock().UseFrameTime(std::chrono::system_clock::from_time_t(1'800'000'000));
    fuzz::TrapEscapedExceptions();
    WebViewServices::SetBridge(&sView);
    WebViewServices::SetDeliversMessages(true);
    return 0;
}

/// A web game screen as the reel machines open one: a canvas, the page's area and its spinner.
void OpenGameScreen() {
    World& world = fuzz::SharedEngine().GetWorld();
    Ref<Object> screen = world.Create("WebGame");
    screen->Add<Canvas>();
    Ref<Object> area = world.Create("Area", screen);
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSize({0, 0});
    Ref<Object> spinner = world.Create("Spinner", screen);
    auto web = screen->Add<WebViewComponent>();
    web->_webViewArea = area;
    web->_LoadingSpinner = spinner;
    web->LoadURL("http://127.0.0.1:1/pages/slot", "golden", "halvern", "{}");
}

void Play(std::string_view text) {
    Engine& engine = fuzz::SharedEngine();
    ProcessStatics::ResetAll();
    SlotWebGameLinks::Wire();
    UserProperty::ChipBalanceDecimal(*Decimal::Parse("1000"));
    OpenGameScreen();
    engine.RunFrames(2); // the screen makes itself the view's listener
    sView.pending.push_back(CallBack(R"({"status_code":201})"));
    size_t lines = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        sView.pending.push_back(CallBack(line));
        if (Json::Parse(line).IsObject()) sView.pending.push_back(CallBack(ByAddress(line)));
        if (++lines == 64) break;
    }
    // A message a frame, and some after the last so that what the handlers started runs on.
    engine.RunFrames(static_cast<int>(sView.pending.size()) + 10);
    sView.pending.clear();
    // Nothing of this input lives on into the next.
    engine.GetWorld().DestroyAll();
    engine.RunFrames(1);
    ProcessStatics::ResetAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto text = fuzz::Text(data, size);
    WebViewPluginResponse::Parse(text);
    WebViewPlugin::WebMediatorMessage::Parse(text);
    Play(text);
    return 0;
}
