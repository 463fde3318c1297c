#pragma once
// Reads a node as a component of a registered class, outside any template: its attributes are that class's fields
// and every child element is read the same way. The asset check reads the theme's styles with it.
// An unknown class or field, or a value that does not parse, throws AssetError with the file and line.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace hv {

struct ConfigNode {
    std::unique_ptr<Component> value;
    std::vector<ConfigNode> children;
};

class ConfigLoader {
public:
    static ConfigNode Read(const AssetNode& node);
};

} // namespace hv
