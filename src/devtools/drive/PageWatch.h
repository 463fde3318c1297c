#pragma once
// Passes the client's plugin bridge through and notes what the page in the web view posts, so that a journey can
// wait on the page itself (`until page KEY`) rather than on a guess of how long the browser takes. The keys count
// from the latest page the game asked for, or the page's own latest load.
//
// It wraps the bridge of a running client and must go before that client closes; the log outlives it.
#include "engine/platform/Bridge.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

/// What the page shown now has posted, and the bridge to ask it through while a client runs.
struct PageLog {
    std::vector<std::string> keys; // the "key" of each message since the page began loading
    IPluginBridge* bridge = nullptr;
    bool Posted(const std::string& key) const;
};

class PageWatch final : public IPluginBridge {
public:
    /// `owner` keeps `inner` alive when it is a wrapper of its own (may be null).
    PageWatch(IPluginBridge& inner, std::unique_ptr<IPluginBridge> owner, std::shared_ptr<PageLog> log);
    ~PageWatch() override;
    PageWatch(const PageWatch&) = delete;
    PageWatch& operator=(const PageWatch&) = delete;

    bool HasPlugin(std::string_view className) const override { return mInner.HasPlugin(className); }
    Json Call(std::string_view className, std::string_view method, const Json& args) override;
    void DrainMessages(std::vector<BridgeMessage>& out) override;

private:
    IPluginBridge& mInner;
    std::unique_ptr<IPluginBridge> mOwner;
    std::shared_ptr<PageLog> mLog;
};

} // namespace hv
