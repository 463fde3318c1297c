/*
 * Each call and drain goes on to the wrapped bridge, and the shared log is updated on the way.
 * Call empties the keys as soon as a page load is asked for; DrainMessages empties them again when
 * a load starts and adds the key of each message the page posts. New keys therefore show up only
 * once the client drains its messages.
 */
#include "devtools/drive/PageWatch.h"

#include "base/Json.h"
#include "media/web/WebViewPlugin.h"
#include <algorithm>

namespace hv {

namespace {
// The web view's call-back kinds: a load began, a page posted a message.
constexpr int64_t kStartLoad = 1, kPageMessage = 4;
constexpr std::string_view kLoadUrl = "_WebViewPluginLoadUrl";
} // namespace

bool PageLog::Posted(const std::string& key) const { return std::ranges::find(keys, key) != keys.end(); }

PageWatch::PageWatch(IPluginBridge& inner, std::unique_ptr<IPluginBridge> owner, std::shared_ptr<PageLog> log)
    : mInner(inner), mOwner(std::move(owner)), mLog(std::move(log)) {
    mLog->bridge = this;
}

PageWatch::~PageWatch() {
    // Another PageWatch on the same log may have put itself there since; its pointer has to stay.
    if (mLog->bridge == this) mLog->bridge = nullptr;
}

Json PageWatch::Call(std::string_view className, std::string_view method, const Json& args) {
    if (className == WebViewPlugin::GoName && method == kLoadUrl) mLog->keys.clear();
    return mInner.Call(className, method, args);
}

void PageWatch::DrainMessages(std::vector<BridgeMessage>& out) {
    // Messages already in `out` are skipped, so none is noted twice.
    const size_t from = out.size();
    mInner.DrainMessages(out);
    for (size_t i = from; i < out.size(); ++i) {
        if (out[i].method != WebViewPlugin::ListenerMethod) continue;
        Json callBack = Json::Parse(out[i].text);
        int64_t kind = callBack["response_type"].Int();
        // Order counts: of message A, a load's start and message B in one drain, only B's key
        // stays.
        if (kind == kStartLoad) mLog->keys.clear();
        if (kind == kPageMessage) mLog->keys.push_back(callBack["content"]["jsData"]["key"].Text());
    }
}

} // namespace hv
