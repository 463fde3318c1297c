#pragma once
// The social records read most keys only when they are there, so that what the server left out keeps its default.
#include "base/Json.h"
#include <string>
#include <string_view>

namespace hv::social {

inline void ReadText(const Json& node, std::string_view key, std::string& field) {
    if (node.Has(key)) field = node[key].Text();
}

inline void ReadBool(const Json& node, std::string_view key, bool& field) {
    if (node.Has(key)) field = node[key].Bool();
}

} // namespace hv::social
