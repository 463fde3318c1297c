#pragma once
// The show service marks "no list" by leaving a key out or sending an empty array; both read as no list, so that a
// screen keeps what it shows rather than emptying it.
#include "base/Json.h"
#include "base/JsonRecord.h"
#include <optional>
#include <vector>

namespace hv::showgame {

/// The array under `node` read element by element; nothing for an absent key, a non-array or an empty array.
template <class T> std::optional<std::vector<T>> ListOrNothing(const Json& node) {
    if (!node.IsArray() || !node.HasMembers()) return std::nullopt;
    std::vector<T> out;
    jsonrecord::Read(node, out);
    return out;
}

/// Every element read as a whole number, in array order; nothing when the key is absent or not an array.
inline std::optional<std::vector<int>> Numbers(const Json& node) {
    if (!node.IsArray()) return std::nullopt;
    std::vector<int> out;
    for (const Json& element : node.Elements())
        out.push_back(static_cast<int>(element.Int()));
    return out;
}

} // namespace hv::showgame
