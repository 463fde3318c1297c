#pragma once
// Payload records are made by class name from a notification's data node (the configuration names the class).
// Every record registers its maker here with the constructor form it has: the data node is the last argument.
#include "app/core/GorvikUtils.h"
#include "base/Json.h"
#include <memory>

namespace hv {

/// The data node among a maker's arguments (the last one), or an absent node.
inline Json PayloadNode(const Args& arguments) {
    if (arguments.Empty()) return Json();
    auto node = arguments.At<Json>(arguments.Size() - 1);
    return node ? *node : Json();
}

/// Registers T, made from the data node alone.
template <class T> bool RegisterPayload(const char* name) {
    GorvikUtils::RegisterType(
        name, [](const Args& a) -> std::shared_ptr<Record> { return std::make_shared<T>(PayloadNode(a)); });
    return true;
}

/// The text of a key when the key is present, else nothing.
inline std::optional<std::string> TextIfPresent(const Json& node, std::string_view key) {
    if (!node.Has(key) || !node[key].IsPresent()) return std::nullopt;
    return node[key].Text();
}
/// The whole number of a key when the key is present, else the fallback.
inline int IntIfPresent(const Json& node, std::string_view key, int fallback = 0) {
    return node.Has(key) && node[key].IsPresent() ? static_cast<int>(node[key].Int()) : fallback;
}

} // namespace hv
