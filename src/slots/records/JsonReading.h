#pragma once
// How the slot answers are read: a key counts only when present and not null, and a list is made only from an
// array with at least one element, each element handed to its parser as its own JSON text.
#include "base/Json.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv::slotjson {

/// An object with at least one member parsed from text; absent otherwise.
inline Json ObjectOf(std::string_view text) {
    Json node = Json::Parse(text);
    return node.IsObject() && node.HasMembers() ? node : Json();
}

/// Whether `key` is absent (or null) or an array: a list sent as anything else is a malformed answer, not an empty one.
inline bool ListOrAbsent(const Json& node, std::string_view key) {
    return !node[key].IsPresent() || node[key].IsArray();
}

inline void CopyText(const Json& node, std::string_view key, std::string& out) {
    if (node[key].IsPresent()) out = node[key].Text();
}

/// The list of `key`, each element parsed by `parse` from its text; an element that parses to nothing stays null.
template <class T, class F>
std::optional<std::vector<std::shared_ptr<T>>> ListOf(const Json& node, std::string_view key, F parse) {
    Json array = node[key];
    if (!array.IsArray() || array.Count() == 0) return std::nullopt;
    std::vector<std::shared_ptr<T>> out;
    for (const Json& element : array.Elements())
        out.push_back(parse(element.Dump()));
    return out;
}

inline std::optional<std::vector<std::string>> TextsOf(const Json& node, std::string_view key) {
    Json array = node[key];
    if (!array.IsArray() || array.Count() == 0) return std::nullopt;
    std::vector<std::string> out;
    for (const Json& element : array.Elements())
        out.push_back(element.Text());
    return out;
}

} // namespace hv::slotjson
