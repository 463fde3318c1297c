// The page watch: what the page posts counts from the latest page the game asked for or the page's own new load,
// so that `until page` never takes a message of the page before for one of the page now.
#include "devtools/drive/PageWatch.h"
#include "base/Json.h"
#include "media/web/WebViewPlugin.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

class QueueBridge final : public IPluginBridge {
public:
    bool HasPlugin(std::string_view) const override { return true; }
    Json Call(std::string_view, std::string_view, const Json&) override { return Json::MakeObject(); }
    void DrainMessages(std::vector<BridgeMessage>& out) override {
        for (auto& m : queue)
            out.push_back(std::move(m));
        queue.clear();
    }
    void CallBack(int kind, const std::string& key = {}) {
        Json callBack = Json::MakeObject();
        callBack.Set("response_type", Json::FromInt(kind));
        callBack.Set("content", Json::MakeObject().Set("jsData", Json::MakeObject().SetText("key", key)));
        queue.push_back({WebViewPlugin::GoName, WebViewPlugin::ListenerMethod, callBack.Dump()});
    }
    std::vector<BridgeMessage> queue;
};

TEST(PageWatchTest, APageCountsWhatItPostedSinceTheGameAskedForItOrItLoadedAgain) {
    QueueBridge inner;
    auto log = std::make_shared<PageLog>();
    std::vector<BridgeMessage> out;
    {
        PageWatch watch(inner, nullptr, log);
        EXPECT_EQ(log->bridge, &watch);
        inner.CallBack(1);
        inner.CallBack(4, "score");
        inner.queue.push_back({"DeepLink", "OnLink", "x"});
        watch.DrainMessages(out);
        EXPECT_EQ(out.size(), 3u) << "everything passes through";
        EXPECT_TRUE(log->Posted("score"));
        EXPECT_FALSE(log->Posted("wager"));

        watch.Call(WebViewPlugin::GoName, "_WebViewPluginLoadUrl", Json::Parse(R"(["http://next/"])"));
        EXPECT_FALSE(log->Posted("score")) << "the page before posted it";
        inner.CallBack(4, "score");
        inner.CallBack(1); // the page went on to a new load of its own
        watch.DrainMessages(out);
        EXPECT_FALSE(log->Posted("score"));
    }
    EXPECT_EQ(log->bridge, nullptr) << "gone with its client";
}

} // namespace
} // namespace hv
