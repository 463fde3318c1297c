#pragma once
// A stand-in for the client's plugin bridge that holds the web view's call-backs to frames drawn from a seed, so
// that a scripted run plays out the same however long the browser takes over a page. Three things are awaited:
//  - a page asked for at one frame is taken as loaded at a later frame drawn from the seed: there, Poll waits for
//    the browser to report the end of the last load asked for, and the web view's call-backs up to that end are handed
//    over then;
//  - input handed to the page (a press, a release, a key, typing, the wheel) is answered before the call returns:
//    the page is asked to settle, and when that answer starts a spin of the page's game (a wager), the call also
//    waits until the page reports the spin's end, so that the page's own request meets the back end at the same
//    point of the same frame on every run, with no request of the client's and no move of the held clock beside
//    it. What the page posted is handed over at a later frame drawn from the seed, up to the wager; the rest
//    kSpinFrames (the page's reels turn for 0.7 s) plus a delay drawn from the seed after the input. Each spin
//    that ran out to its end is counted in `spins`, when given;
// A message the client sends the page and the input after it travel to the browser by separate ways, so the input
// could overtake it when the machine is busy (a tap on the page's spin button before the page knows its balance):
// input after such a message waits until the page has taken it.
// The web view's call-backs still held or queued when the browser is closed are dropped.
// Each wait lasts up to kWaitSeconds of wall time. While anything is awaited, the web view's other call-backs wait
// behind it; the other plugins' messages pass at once.
//
// It wraps the bridge of a running client and must go before that client closes.
#include "engine/platform/Bridge.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class SteadyBridge final : public IPluginBridge {
public:
    static constexpr int kMaxDelayFrames = 30;
    static constexpr int kSpinFrames = 42;
    static constexpr double kWaitSeconds = 30;

    SteadyBridge(IPluginBridge& inner, uint32_t seed, std::shared_ptr<int> spins = nullptr);

    bool HasPlugin(std::string_view className) const override { return mInner.HasPlugin(className); }
    Json Call(std::string_view className, std::string_view method, const Json& args) override;
    void DrainMessages(std::vector<BridgeMessage>& out) override;

private:
    /// Takes what the inner bridge queued: the web view's call-backs into mHeld, the rest into `out`.
    void Take(std::vector<BridgeMessage>& out);
    /// Polls the browser until `done` holds or kWaitSeconds have passed.
    void WaitFor(const std::function<bool()>& done, std::vector<BridgeMessage>& out);
    /// Where the call-back that ends the last load asked for is in mHeld, if it has come.
    std::optional<size_t> LoadEnd() const;
    /// Where the first message of the page with that key is in mHeld, at `from` or after.
    std::optional<size_t> PageMessage(std::string_view key, size_t from = 0) const;
    /// Waits until the page has answered the input just given, and for the end of the spin that answer may have
    /// started; draws the frames at which both are handed over.
    void AnswerInput();
    /// At the input's frame: the answer up to the wager, when a spin is still to end.
    void HandOverAnswer(std::vector<BridgeMessage>& out);
    /// Waits until the page has run what the client sent it.
    void PageTakesMessages();
    /// A frame from now, `least` and up to kMaxDelayFrames more.
    uint64_t Later(uint64_t least);

    IPluginBridge& mInner;
    std::mt19937 mRandom;
    std::deque<BridgeMessage> mHeld;
    std::string mLastUrl;               // the page asked for last
    std::optional<uint64_t> mLoadDue;   // the frame at which the page asked for last is taken as loaded
    std::optional<uint64_t> mInputDue;  // the frame at which the input given to the page is taken as answered
    std::optional<uint64_t> mSpinDue;   // the frame at which the end of the page's spin is handed over
    std::shared_ptr<int> mSpins;        // the page's spins that ran out, or null
    bool mToPage = false;               // the client sent the page a message that it may not have run yet
    std::vector<BridgeMessage> mPassed; // other plugins' messages taken while waiting outside DrainMessages
};

} // namespace hv
