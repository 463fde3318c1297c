// The steady bridge: a page's load ends for the game at a frame drawn from the seed however long the browser took,
// the web view's call-backs wait behind it, and other plugins' messages pass at once.
#include "devtools/drive/SteadyBridge.h"
#include "base/Json.h"
#include "media/web/WebViewPlugin.h"
#include "support/EngineFixture.h"
#include <map>

namespace hv {
namespace {

/// A browser that reports a load started at once and finished `lateness` polls later.
class HandBridge final : public IPluginBridge {
public:
    explicit HandBridge(int lateness) : mLateness(lateness) {}
    bool HasPlugin(std::string_view) const override { return true; }
    Json Call(std::string_view, std::string_view method, const Json& args) override {
        if (method == "_WebViewPluginLoadUrl") {
            mLoading = args[0].Text();
            mPolls = 0;
            CallBack(1);
        }
        if (method == "_WebViewPluginPoll" && !mLoading.empty() && ++mPolls >= mLateness) {
            CallBack(2);
            mLoading.clear();
        }
        return Json::MakeObject();
    }
    void DrainMessages(std::vector<BridgeMessage>& out) override {
        for (auto& m : mQueue)
            out.push_back(std::move(m));
        mQueue.clear();
    }
    void Other() { mQueue.push_back({"DeepLink", "OnLink", "x"}); }

private:
    void CallBack(int kind) {
        Json callBack = Json::MakeObject();
        callBack.Set("response_type", Json::FromInt(kind));
        mQueue.push_back({WebViewPlugin::GoName, WebViewPlugin::ListenerMethod, callBack.Dump()});
    }
    int mLateness, mPolls = 0;
    std::string mLoading;
    std::vector<BridgeMessage> mQueue;
};

class SteadyBridgeTest : public test::EngineTest {
protected:
    /// Loads a page, polls the browser once a frame as the web view does, and notes the frame of each message.
    std::map<std::string, uint64_t> Play(int lateness) {
        HandBridge inner(lateness);
        SteadyBridge bridge(inner, 9);
        const uint64_t start = E().GetClock().Frame();
        bridge.Call(WebViewPlugin::GoName, "_WebViewPluginLoadUrl", Json::Parse(R"(["http://page/"])"));
        inner.Other();
        std::map<std::string, uint64_t> got;
        for (int i = 0; i < SteadyBridge::kMaxDelayFrames + 2; ++i) {
            std::vector<BridgeMessage> messages;
            bridge.DrainMessages(messages);
            for (auto& m : messages) {
                std::string key = m.method == WebViewPlugin::ListenerMethod
                                      ? "kind " + std::to_string(Json::Parse(m.text)["response_type"].Int())
                                      : m.objectName;
                got[key] = E().GetClock().Frame() - start;
            }
            bridge.Call(WebViewPlugin::GoName, "_WebViewPluginPoll", Json::MakeArray());
            Frames(1);
        }
        return got;
    }
};

TEST_F(SteadyBridgeTest, APageEndsLoadingAtTheSameFrameHoweverLongTheBrowserTakes) {
    auto quick = Play(1);
    auto slow = Play(2000);
    EXPECT_EQ(quick["DeepLink"], 0u) << "other plugins' messages are not held";
    ASSERT_TRUE(quick.contains("kind 2"));
    EXPECT_GE(quick["kind 2"], 1u);
    EXPECT_EQ(quick["kind 1"], quick["kind 2"]) << "the start waits with the end";
    EXPECT_EQ(quick, slow);
}

} // namespace
} // namespace hv
