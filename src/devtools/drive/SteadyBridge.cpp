#include "devtools/drive/SteadyBridge.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "media/web/WebViewPlugin.h"
#include <chrono>
#include <thread>

namespace hv {

namespace {
uint64_t CurrentFrame() { return Engine::Get().GetClock().Frame(); }
constexpr std::string_view kLoadUrl = "_WebViewPluginLoadUrl";
constexpr std::string_view kPoll = "_WebViewPluginPoll";
constexpr std::string_view kDeInit = "_WebViewPluginDeInit";
// The call-back kinds that end a load: finished, failed.
constexpr int64_t kFinished = 2, kFailed = 3;
} // namespace

SteadyBridge::SteadyBridge(IPluginBridge& inner, uint32_t seed) : mInner(inner), mRandom(seed) {}

Json SteadyBridge::Call(std::string_view className, std::string_view method, const Json& args) {
    if (className == WebViewPlugin::GoName) {
        if (method == kLoadUrl && args[0].Text() != WebViewPlugin::BLANK_URL) {
            // A later page replaces one still loading: the frame stays the later of the two.
            uint64_t due = CurrentFrame() + std::uniform_int_distribution<uint64_t>(1, kMaxDelayFrames)(mRandom);
            mLoadDue = std::max(mLoadDue.value_or(0), due);
        } else if (method == kDeInit)
            mLoadDue.reset(); // the browser ends: no load will
    }
    return mInner.Call(className, method, args);
}

void SteadyBridge::Take(std::vector<BridgeMessage>& out) {
    std::vector<BridgeMessage> messages;
    mInner.DrainMessages(messages);
    for (auto& message : messages)
        (message.method == WebViewPlugin::ListenerMethod ? mHeld.emplace_back(std::move(message))
                                                         : out.emplace_back(std::move(message)));
}

std::optional<size_t> SteadyBridge::LoadEnd() const {
    for (size_t i = 0; i < mHeld.size(); ++i) {
        Json callBack = Json::Parse(mHeld[i].text);
        int64_t kind = callBack["response_type"].Int();
        if (kind == kFinished || kind == kFailed) return i;
    }
    return std::nullopt;
}

void SteadyBridge::DrainMessages(std::vector<BridgeMessage>& out) {
    Take(out);
    if (!mLoadDue) {
        for (auto& message : mHeld)
            out.push_back(std::move(message));
        mHeld.clear();
        return;
    }
    if (*mLoadDue > CurrentFrame()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    std::optional<size_t> end = LoadEnd();
    while (!end && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mInner.Call(WebViewPlugin::GoName, kPoll, Json::MakeArray());
        Take(out);
        end = LoadEnd();
    }
    // Up to the load's end now; what came after it waits for no load, so it goes too.
    mLoadDue.reset();
    for (auto& message : mHeld)
        out.push_back(std::move(message));
    mHeld.clear();
}

} // namespace hv
