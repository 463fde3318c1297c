#pragma once
// Configuration assets: editor-authored records of an edition, one XML file each in assets/config, loaded by name.
// The root element names the record's class, its attributes are the fields:
//
//   <DeveloperSettings AssetName="DeveloperSettings" _AllowDebugLog="true" _LogTypes="Http;Critical"/>
//
// Every class is declared once in a closed table (HV_CONFIG in its .cpp) with its fields, a line each, parsed as
// template fields are (numbers, flags, enums by name, lists "a;b", "@KEY" texts):
//
//   static void Describe(ConfigClass<DeveloperSettings>& c) { c.Field("_AllowDebugLog",
//   &DeveloperSettings::_AllowDebugLog); }
//
// An unknown class, attribute or child element is an AssetError with file and line. A reader asks for the kind it
// expects with LoadConfig<T>(): the asset itself when it is a T (or derives from one), else nothing.
#include "engine/Assets.h"
#include "engine/Registry.h"
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace hv {

class ZentConfig : public std::enable_shared_from_this<ZentConfig> {
public:
    virtual ~ZentConfig() = default;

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

protected:
    /// One child element of the asset (a row of a table). The base refuses children.
    virtual void ReadChild(const AssetNode& child);
    friend class ConfigTypes;
};

/// The closed table of configuration classes.
class ConfigTypes {
public:
    using FieldSetter = std::function<void(ZentConfig&, std::string_view, FieldContext&)>;
    struct Info {
        std::string name;
        std::function<std::shared_ptr<ZentConfig>()> make;
        std::map<std::string, FieldSetter, std::less<>> fields;
    };
    static const Info* Find(std::string_view name);
    static void Add(Info info);
    /// Sets the fields of `config` from the node's attributes (AssetName and AssetReference included).
    static void ReadFields(const Info& info, ZentConfig& config, const AssetNode& node);
    /// Reads the attributes of a child row into a plain record with the fields given.
    static void
    ReadRow(const std::map<std::string, std::function<void(std::string_view, FieldContext&)>, std::less<>>& fields,
            const AssetNode& node);
};

template <class T> class ConfigClass {
public:
    explicit ConfigClass(ConfigTypes::Info& info) : mInfo(info) {}
    template <class F, class Owner> ConfigClass& Field(const char* name, F Owner::* member) {
        mInfo.fields[name] = [member](ZentConfig& c, std::string_view text, FieldContext& ctx) {
            FieldTraits<F>::Parse(text, static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }

private:
    ConfigTypes::Info& mInfo;
};

namespace detail {
template <class T> bool RegisterConfig(const char* name) {
    ConfigTypes::Info info;
    info.name = name;
    info.make = [] { return std::shared_ptr<ZentConfig>(std::make_shared<T>()); };
    ConfigClass<T> c(info);
    if constexpr (requires { T::Describe(c); }) T::Describe(c);
    ConfigTypes::Add(std::move(info));
    return true;
}
} // namespace detail

#define HV_CONFIG(T) [[maybe_unused]] static const bool hv_config_##T = ::hv::detail::RegisterConfig<T>(#T)

} // namespace hv
