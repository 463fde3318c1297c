// The steady bridge: a page's load ends for the game at a frame drawn from the seed however long the browser took,
// the web view's call-backs wait behind it, and other plugins' messages pass at once; so does the page's answer to
// a tap, and a spin of the page's game runs out before the tap's call returns and ends for the game at a frame of
// its own.
#include "devtools/drive/SteadyBridge.h"
#include "base/Json.h"
#include "engine/Engine.h"
#include "media/web/WebViewPlugin.h"
#include "support/EngineFixture.h"
#include <map>
#include <memory>

namespace hv {
namespace {

/// A browser that reports a load started at once and finished `lateness` polls later. A page in it answers a tap
/// `lateness` polls later with a message of key `tapKey`; a "wager" starts a spin, which ends `lateness` polls after
/// that with the new balance and the spin's end.
class HandBridge final : public IPluginBridge {
public:
    explicit HandBridge(int lateness, std::string tapKey = {}) : mLateness(lateness), mTapKey(std::move(tapKey)) {}
    bool HasPlugin(std::string_view) const override { return true; }
    Json Call(std::string_view, std::string_view method, const Json& args) override {
        if (method == "_WebViewPluginLoadUrl") {
            mLoading = args[0].Text();
            mPolls = 0;
            CallBack(1, Json::MakeObject().SetText("url", mLoading));
        }
        if (method == "_WebViewPluginPointer" && args[0].Text() == "up") mTapPolls = 0;
        if (method == "_WebViewPluginSettled") return Json::MakeObject().Set("settled", Json::FromBool(mTapPolls < 0));
        if (method == "_WebViewPluginPoll") Poll();
        return Json::MakeObject();
    }
    uint64_t spinEndedAt = 0; // the frame in which the page's spin ended
    void DrainMessages(std::vector<BridgeMessage>& out) override {
        for (auto& m : mQueue)
            out.push_back(std::move(m));
        mQueue.clear();
    }
    void Other() { mQueue.push_back({"DeepLink", "OnLink", "x"}); }

private:
    void Poll() {
        if (!mLoading.empty() && ++mPolls >= mLateness) {
            CallBack(2, Json::MakeObject().SetText("url", mLoading));
            mLoading.clear();
        }
        if (mTapPolls >= 0) ++mTapPolls;
        if (mTapPolls >= mLateness) {
            mTapPolls = -1;
            Post(mTapKey);
            if (mTapKey == "wager") mSpinPolls = 0;
        }
        if (mSpinPolls >= 0) ++mSpinPolls;
        if (mSpinPolls >= mLateness) {
            mSpinPolls = -1;
            Post("set_score");
            Post("spin_stop");
            spinEndedAt = Engine::Get().GetClock().Frame();
        }
    }
    void CallBack(int kind, Json content = Json::MakeObject()) {
        Json callBack = Json::MakeObject();
        callBack.Set("response_type", Json::FromInt(kind));
        callBack.Set("content", std::move(content));
        mQueue.push_back({WebViewPlugin::GoName, WebViewPlugin::ListenerMethod, callBack.Dump()});
    }
    void Post(const std::string& key) {
        Json content = Json::MakeObject();
        content.Set("jsData", Json::MakeObject().SetText("key", key));
        CallBack(4, content);
    }
    int mLateness, mPolls = 0;
    std::string mTapKey;
    int mTapPolls = -1, mSpinPolls = -1; // counting while the page answers a tap, or while its spin runs
    std::string mLoading;
    std::vector<BridgeMessage> mQueue;
};

class SteadyBridgeTest : public test::EngineTest {
protected:
    /// Loads a page, or taps the page shown, polls the browser once a frame as the web view does, and notes the
    /// frame of each message.
    std::map<std::string, uint64_t> Play(int lateness, const std::string& tapKey = {}) {
        spinEnded = 0;
        HandBridge inner(lateness, tapKey);
        SteadyBridge bridge(inner, 9, spins);
        const uint64_t start = E().GetClock().Frame();
        if (tapKey.empty())
            bridge.Call(WebViewPlugin::GoName, "_WebViewPluginLoadUrl", Json::Parse(R"(["http://page/"])"));
        else
            bridge.Call(WebViewPlugin::GoName, "_WebViewPluginPointer", Json::Parse(R"(["up", 10, 20])"));
        inner.Other();
        std::map<std::string, uint64_t> got;
        for (int i = 0; i < 2 * SteadyBridge::kMaxDelayFrames + SteadyBridge::kSpinFrames + 2; ++i) {
            std::vector<BridgeMessage> messages;
            bridge.DrainMessages(messages);
            for (auto& m : messages) {
                Json callBack = Json::Parse(m.text);
                std::string key = m.method != WebViewPlugin::ListenerMethod ? m.objectName
                                  : callBack["response_type"].Int() == 4
                                      ? "page " + callBack["content"]["jsData"]["key"].Text()
                                      : "kind " + std::to_string(callBack["response_type"].Int());
                got[key] = E().GetClock().Frame() - start;
            }
            bridge.Call(WebViewPlugin::GoName, "_WebViewPluginPoll", Json::MakeArray());
            Frames(1);
        }
        spinEnded = inner.spinEndedAt - start;
        return got;
    }
    uint64_t spinEnded = 0;                                // the frame of the last Play in which the page's spin ended
    std::shared_ptr<int> spins = std::make_shared<int>(0); // the spins of every Play that ran out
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

TEST_F(SteadyBridgeTest, ThePagesAnswerToATapAndTheEndOfItsSpinComeAtTheSameFramesHoweverLongTheBrowserTakes) {
    auto quick = Play(1, "lobby");
    auto slow = Play(500, "lobby");
    ASSERT_TRUE(quick.contains("page lobby"));
    EXPECT_GE(quick["page lobby"], 1u);
    EXPECT_EQ(quick, slow);
    EXPECT_EQ(*spins, 0) << "an answer that starts no spin is no spin";

    quick = Play(1, "wager");
    slow = Play(500, "wager");
    EXPECT_EQ(spinEnded, 0u) << "the spin ran out before the tap's call returned, with no frame beside it";
    ASSERT_TRUE(quick.contains("page spin_stop"));
    EXPECT_EQ(quick, slow);
    EXPECT_GE(quick["page wager"], 1u);
    EXPECT_GE(quick["page spin_stop"], static_cast<uint64_t>(SteadyBridge::kSpinFrames));
    EXPECT_EQ(quick["page set_score"], quick["page spin_stop"]);
    EXPECT_EQ(*spins, 2);
}

} // namespace
} // namespace hv
