#pragma once
// Reads a configuration asset (assets/config/NAME.xml). Its root element names a registered class and its attributes
// that class's fields, as a component in a template does; every child element is read the same way:
//
//   <StartConfig scene="Start"/>
//
// An unknown class or field, or a value that does not parse, throws AssetError with the file and line.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Registry.h"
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
    /// The configuration by name, whose root must be a T.
    template <class T> static std::unique_ptr<T> Load(Assets& assets, std::string_view name) {
        auto node = assets.Config(name);
        ConfigNode read = Read(*node);
        auto* typed = dynamic_cast<T*>(read.value.get());
        if (!typed) throw AssetError(node->file + ":" + std::to_string(node->line) + ": not a " + node->element);
        read.value.release();
        return std::unique_ptr<T>(typed);
    }
};

} // namespace hv
