#pragma once
// The "variants" block of the authentication answer: where downloadable content would come from. Nothing downloads
// it in this client; it is parsed and kept.
#include "base/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace hv {

enum class ResourceType { PreFetchBundles = 0, GameBundles = 1, AuxBundles = 2 };
enum class AssetBundleType { Default = 0, Scene = 1, MainAsset = 2, Dependency = 3, Manifest = 4 };

class VariantResponse {
public:
    struct Variant {
        std::optional<int64_t> SceneID;
        std::optional<std::string> SceneName, Message, ManifestFileName;
        std::optional<std::string> VariantKey; // kept as sent; read lower-cased
        ResourceType ResourceType = ResourceType::PreFetchBundles;
        std::string Key() const;
    };

    explicit VariantResponse(const Json& json);
    /// The part after the "-" of an "rpVer" like "HVQT-12_3", when it is a version number; else nothing.
    static std::optional<std::string> VersionOf(std::string_view rpVer);

    std::optional<std::string> BasePath, Group, RepositotyVersion;
    std::optional<std::vector<Variant>> SceneCollection;
};

} // namespace hv
