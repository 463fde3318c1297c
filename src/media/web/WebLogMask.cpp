/*
 * Masks addresses and page messages before they are written to the log. Callback parses the
 * message and passes its address through Url, so both mask addresses by the same rule.
 */
#include "media/web/WebLogMask.h"

#include "base/Json.h"

namespace hv::WebLogMask {

std::string Url(std::string_view url) {
    size_t fragment = url.find('#');
    std::string_view head = url.substr(0, fragment);
    size_t query = head.find('?');
    std::string out(head.substr(0, query));
    if (query != std::string_view::npos) {
        std::string_view rest = head.substr(query + 1);
        out += '?';
        bool first = true;
        while (true) {
            size_t amp = rest.find('&');
            std::string_view pair = rest.substr(0, amp);
            if (!first) out += '&';
            first = false;
            size_t eq = pair.find('=');
            out += pair.substr(0, eq);
            if (eq != std::string_view::npos) out += std::string("=") + kHidden;
            if (amp == std::string_view::npos) break;
            rest = rest.substr(amp + 1);
        }
    }
    if (fragment != std::string_view::npos) out += std::string("#") + kHidden;
    return out;
}

// Text that does not parse to a JSON object is hidden whole. An object content is rebuilt from its
// url and jsData key, which drops its other members.
std::string Callback(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.IsObject()) return kHidden;
    Json content = json["content"];
    if (content.IsObject()) {
        Json masked = Json::MakeObject();
        if (content.Has("url")) masked.SetText("url", Url(content["url"].Text()));
        if (content["jsData"].IsPresent())
            masked.Set("jsData", Json::MakeObject().SetText("key", content["jsData"]["key"].Text()));
        json = json.Clone();
        json.Set("content", masked);
    }
    return json.Dump();
}

} // namespace hv::WebLogMask
