/*
 * Copies a JSON block into a GamblingInfo, leaving each field without a key at its default.
 */
#include "app/core/GamblingInfo.h"
#include "base/Json.h"

namespace hv {

std::shared_ptr<GamblingInfo> GamblingInfo::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto info = std::make_shared<GamblingInfo>();
    if (node.Has("title")) info->Title = node["title"].Text();
    if (node.Has("url")) info->Url = node["url"].Text();
    if (node.Has("helpLine")) info->Helpline = node["helpLine"].Text();
    if (node.Has("msg")) {
        // Created before the loop, so a "msg" without elements gives an empty list, not an absent
        // one.
        auto& lines = info->Message.emplace();
        for (const Json& line : node["msg"].Elements())
            lines.push_back(line.Text());
    }
    return info;
}

} // namespace hv
