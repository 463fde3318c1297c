#include "devtools/drive/SteadyBridge.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "media/web/JSCallBackKeys.h"
#include "media/web/WebViewPlugin.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace hv {

namespace {
uint64_t CurrentFrame() { return Engine::Get().GetClock().Frame(); }
constexpr std::string_view kLoadUrl = "_WebViewPluginLoadUrl";
constexpr std::string_view kPoll = "_WebViewPluginPoll";
constexpr std::string_view kDeInit = "_WebViewPluginDeInit";
constexpr std::string_view kSettle = "_WebViewPluginSettle";
constexpr std::string_view kSettled = "_WebViewPluginSettled";
constexpr std::string_view kPointer = "_WebViewPluginPointer";
constexpr std::string_view kToPage = "_WebViewPluginCallbackJS";
// Input that a page may answer; moving the pointer over it is left out.
constexpr std::array<std::string_view, 3> kInput{"_WebViewPluginKey", "_WebViewPluginText", "_WebViewPluginWheel"};
// The call-back kinds that start a load, end it (finished, failed) and carry a page's message.
constexpr int64_t kStarted = 1, kFinished = 2, kFailed = 3, kPageMessage = 4;

bool IsInput(std::string_view method, const Json& args) {
    if (method == kPointer) return args[0].Text() != "move";
    return std::ranges::find(kInput, method) != kInput.end();
}
} // namespace

SteadyBridge::SteadyBridge(IPluginBridge& inner, uint32_t seed, std::shared_ptr<int> spins)
    : mInner(inner), mRandom(seed), mSpins(std::move(spins)) {}

uint64_t SteadyBridge::Later(uint64_t least) {
    return CurrentFrame() + least + std::uniform_int_distribution<uint64_t>(1, kMaxDelayFrames)(mRandom);
}

Json SteadyBridge::Call(std::string_view className, std::string_view method, const Json& args) {
    if (className == WebViewPlugin::GoName) {
        // A later page, or more input, before the last was taken: the frame stays the later of the two.
        if (method == kLoadUrl) {
            mLastUrl = args[0].Text();
            mLoadDue = std::max(mLoadDue.value_or(0), Later(0));
        } else if (IsInput(method, args)) {
            if (mToPage) PageTakesMessages();
            Json answer = mInner.Call(className, method, args);
            AnswerInput();
            return answer;
        } else if (method == kToPage)
            mToPage = true;
        else if (method == kDeInit) { // the browser ends: no load, answer or spin's end will come
            mToPage = false;
            mLoadDue.reset();
            mInputDue.reset();
            mSpinDue.reset();
            // What the page sent before it closed would reach the client after the close on some runs and not on
            // others: it goes nowhere.
            Json answer = mInner.Call(className, method, args);
            Take(mPassed);
            mHeld.clear();
            return answer;
        }
    }
    return mInner.Call(className, method, args);
}

void SteadyBridge::PageTakesMessages() {
    mToPage = false;
    mInner.Call(WebViewPlugin::GoName, kSettle, Json::MakeArray());
    WaitFor(
        [&] {
            Json answer = mInner.Call(WebViewPlugin::GoName, kSettled, Json::MakeArray());
            return !answer.Has("settled") || answer["settled"].Bool();
        },
        mPassed);
}

void SteadyBridge::Take(std::vector<BridgeMessage>& out) {
    std::vector<BridgeMessage> messages;
    mInner.DrainMessages(messages);
    for (auto& message : messages)
        (message.method == WebViewPlugin::ListenerMethod ? mHeld.emplace_back(std::move(message))
                                                         : out.emplace_back(std::move(message)));
}

void SteadyBridge::WaitFor(const std::function<bool()>& done, std::vector<BridgeMessage>& out) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mInner.Call(WebViewPlugin::GoName, kPoll, Json::MakeArray());
        Take(out);
    }
}

std::optional<size_t> SteadyBridge::LoadEnd() const {
    // A load asked for while another was under way may replace it before it ends, or follow its end: either way the
    // one awaited is the last asked for, whose end comes after its start. A load that fails at once has no start.
    std::optional<size_t> start;
    for (size_t i = 0; i < mHeld.size(); ++i) {
        Json callBack = Json::Parse(mHeld[i].text);
        if (callBack["response_type"].Int() == kStarted && callBack["content"]["url"].Text() == mLastUrl) start = i;
    }
    for (size_t i = start ? *start + 1 : 0; i < mHeld.size(); ++i) {
        Json callBack = Json::Parse(mHeld[i].text);
        int64_t kind = callBack["response_type"].Int();
        if (callBack["content"]["url"].Text() != mLastUrl) continue;
        if (kind == kFailed || (kind == kFinished && start)) return i;
    }
    return std::nullopt;
}

std::optional<size_t> SteadyBridge::PageMessage(std::string_view key, size_t from) const {
    for (size_t i = from; i < mHeld.size(); ++i) {
        Json callBack = Json::Parse(mHeld[i].text);
        if (callBack["response_type"].Int() == kPageMessage && callBack["content"]["jsData"]["key"].Text() == key)
            return i;
    }
    return std::nullopt;
}

void SteadyBridge::AnswerInput() {
    Take(mPassed);
    const size_t from = mHeld.size();
    mInner.Call(WebViewPlugin::GoName, kSettle, Json::MakeArray());
    WaitFor(
        [&] {
            Json answer = mInner.Call(WebViewPlugin::GoName, kSettled, Json::MakeArray());
            return !answer.Has("settled") || answer["settled"].Bool();
        },
        mPassed);
    mInputDue = std::max(mInputDue.value_or(0), Later(0));
    auto wager = PageMessage(JSCallBackKeys::WAGER, from);
    if (!wager) return;
    WaitFor([&] { return PageMessage(JSCallBackKeys::SPIN_STOP, *wager).has_value(); }, mPassed);
    if (mSpins && PageMessage(JSCallBackKeys::SPIN_STOP, *wager)) ++*mSpins;
    mSpinDue = std::max(mSpinDue.value_or(0), Later(kSpinFrames));
}

void SteadyBridge::HandOverAnswer(std::vector<BridgeMessage>& out) {
    mInputDue.reset();
    auto wager = PageMessage(JSCallBackKeys::WAGER);
    if (!mSpinDue || !wager || mLoadDue) return; // a page still awaited holds everything behind it
    // The wager shows at once; the spin's end keeps its frame.
    for (size_t i = 0; i <= *wager; ++i)
        out.push_back(std::move(mHeld[i]));
    mHeld.erase(mHeld.begin(), mHeld.begin() + static_cast<std::ptrdiff_t>(*wager + 1));
}

void SteadyBridge::DrainMessages(std::vector<BridgeMessage>& out) {
    for (auto& message : mPassed)
        out.push_back(std::move(message));
    mPassed.clear();
    Take(out);
    const uint64_t frame = CurrentFrame();
    if (mLoadDue && *mLoadDue <= frame) {
        WaitFor([&] { return LoadEnd().has_value(); }, out);
        mLoadDue.reset();
    }
    if (mInputDue && *mInputDue <= frame) HandOverAnswer(out);
    if (mSpinDue && *mSpinDue <= frame) mSpinDue.reset();
    if (mLoadDue || mInputDue || mSpinDue) return;
    // Nothing awaited: what came after the last end waits for nothing, so it goes too.
    for (auto& message : mHeld)
        out.push_back(std::move(message));
    mHeld.clear();
}

} // namespace hv
