#pragma once
// A stand-in for the native web view behind the bridge, for tests that need no browser.
#include "engine/platform/Bridge.h"
#include "media/web/WebViewPlugin.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hv::test {

/// Answers every web-view method and keeps the calls, "method args" a line.
class RecordingBridge final : public IPluginBridge {
public:
    std::vector<std::string> calls;
    bool HasPlugin(std::string_view name) const override { return name == WebViewPlugin::GoName; }
    Json Call(std::string_view, std::string_view method, const Json& args) override {
        if (method == "Instance") return Json::Parse(R"({"available":true})");
        if (method != "_WebViewPluginPoll") calls.push_back(std::string(method) + " " + args.Dump());
        return Json::MakeObject();
    }
    void DrainMessages(std::vector<BridgeMessage>&) override {}
    bool Saw(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

} // namespace hv::test
