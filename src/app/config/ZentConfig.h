#pragma once
// Configuration assets: editor-authored records of an edition, one XML file each in assets/config, loaded by name.
// The root element names the record's class, its attributes are the fields, as for a component in a template:
//
//   <DeveloperSettings AssetName="DeveloperSettings" _AllowDebugLog="true" _LogTypes="Http;Critical"/>
//
// A configuration class is a registered class (HV_COMPONENT) that is never put on an object; it declares its
// fields once in Describe and extends ZentConfig's. An unknown class or field, or a child element the class does
// not read, is an AssetError with file and line. A reader asks for the kind it expects with LoadConfig<T>(): the
// asset itself when it is a T (or derives from one), else nothing.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>
#include <string>

namespace hv {

class ZentConfig : public Component, public std::enable_shared_from_this<ZentConfig> {
public:
    static void Describe(Class<ZentConfig>& c);

    std::string AssetName;
    /// The name of another configuration asset this one refers to; empty when none.
    std::string AssetReference;

    template <class T> std::shared_ptr<const T> LoadConfig() const {
        return std::dynamic_pointer_cast<const T>(shared_from_this());
    }

    /// The configuration asset of that name. Nothing when there is no such file; an asset that is there but
    /// broken is an AssetError.
    static std::shared_ptr<ZentConfig> Load(std::string_view name);
    /// Builds a configuration from a parsed tree (throws AssetError).
    static std::shared_ptr<ZentConfig> FromAsset(const AssetNode& root, std::string_view assetName);
    /// Whether assets/config holds a file of that name.
    static bool Exists(std::string_view name);
    /// Makes the registered class the root names and sets its fields (not its children). Throws AssetError.
    static std::unique_ptr<Component> ReadFields(const AssetNode& root);

protected:
    /// One child element of the asset (a row of a table). The base refuses children.
    virtual void ReadChild(const AssetNode& child);
};

} // namespace hv
