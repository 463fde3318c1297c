#pragma once
// A stand-in for the client's plugin bridge that holds the web view's call-backs to frames drawn from a seed, so
// that a scripted run plays out the same however long the browser takes over a page. A page asked for at one frame
// is taken as loaded at a later frame drawn from the seed: there, Poll waits for the browser to report the load's
// end (up to kWaitSeconds of wall time), and the web view's call-backs up to that end are handed over then. While a
// load is awaited, the web view's other call-backs wait behind it; the other plugins' messages pass at once.
//
// It wraps the bridge of a running client and must go before that client closes.
#include "engine/platform/Bridge.h"
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

namespace hv {

class SteadyBridge final : public IPluginBridge {
public:
    static constexpr int kMaxDelayFrames = 30;
    static constexpr double kWaitSeconds = 30;

    SteadyBridge(IPluginBridge& inner, uint32_t seed);

    bool HasPlugin(std::string_view className) const override { return mInner.HasPlugin(className); }
    Json Call(std::string_view className, std::string_view method, const Json& args) override;
    void DrainMessages(std::vector<BridgeMessage>& out) override;

private:
    /// Takes what the inner bridge queued: the web view's call-backs into mHeld, the rest into `out`.
    void Take(std::vector<BridgeMessage>& out);
    /// Where the first call-back that ends a load is in mHeld, if it has come.
    std::optional<size_t> LoadEnd() const;

    IPluginBridge& mInner;
    std::mt19937 mRandom;
    std::deque<BridgeMessage> mHeld;
    std::optional<uint64_t> mLoadDue; // the frame at which the page asked for last is taken as loaded
};

} // namespace hv
