#pragma once
// How the balance and wallet records read their members: an entry point gives nothing for a node that is not an
// object with members, and a number that is missing or no number reads 0.
#include "base/Json.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv::records {

inline bool HasMembers(const Json& node) { return node.IsObject() && node.HasMembers(); }

/// The member's text, or nothing when it is missing or empty.
inline std::optional<std::string> NonEmptyText(const Json& member) {
    auto text = member.OptionalText();
    if (!text || text->empty()) return std::nullopt;
    return text;
}

/// A text entry point: nothing for empty text, else the node entry point of the record on the parsed text.
template <class R> std::shared_ptr<R> ParseText(std::string_view text) {
    if (text.empty()) return nullptr;
    return R::Parse(Json::Parse(text));
}

} // namespace hv::records
