#pragma once
// Reading the rows of this folder's configuration assets: the asset by name when its file is there, and the
// attributes of a node into named fields, refusing any other attribute.
#include "engine/Assets.h"
#include "engine/Registry.h"
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace hv::config_rows {

using Setter = std::function<void(const std::string& value)>;

/// The parsed asset, or nothing when assets/config has no file of that name.
std::shared_ptr<const AssetNode> LoadAsset(std::string_view name);
/// Calls the setter of each attribute; an attribute without one is an AssetError with file and line.
void Read(const AssetNode& node, const std::map<std::string, Setter, std::less<>>& setters);
[[noreturn]] void Fail(const AssetNode& node, const std::string& why);
/// An enumerator by name (any case) or number.
template <class E> E ParseEnum(const AssetNode& node, const std::string& text) {
    if (auto e = Parse<E>(text)) return *e;
    Fail(node, "not a value of its list: " + text);
}
/// A template name that must exist.
std::string TemplateName(const AssetNode& node, const std::string& text);

} // namespace hv::config_rows
