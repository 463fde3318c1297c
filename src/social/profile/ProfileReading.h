#pragma once
// How the profile records read their members: a text or flag only when its key is there, and the object a text
// holds (absent for empty text or text that is no object).
#include "base/Json.h"
#include <string>
#include <string_view>

namespace hv::profilereading {

inline Json ObjectOf(std::string_view text) {
    if (text.empty()) return Json();
    Json node = Json::Parse(text);
    return node.IsObject() ? node : Json();
}

inline void ReadText(const Json& node, std::string_view key, std::string& out) {
    if (node.Has(key)) out = node[key].Text();
}

inline void ReadBool(const Json& node, std::string_view key, bool& out) {
    if (node.Has(key)) out = node[key].Bool();
}

} // namespace hv::profilereading
