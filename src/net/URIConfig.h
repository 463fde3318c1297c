#pragma once
// The endpoint table: for each endpoint key, its path below the service's base address and the extras that requests
// to it carry. Read from the configuration asset "URIConfig":
//   <URIConfig> <URIConfigItem _URIDisplayName="USER_SIGNIN" _ServicePath="auth" _URI="signin" .../> </URIConfig>
// Attributes that are absent keep the defaults below; an unknown attribute is an error with file and line.
#include "app/config/ZentConfig.h"
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct AssetNode;

struct URIConfigItem {
    std::string _URIDisplayName;
    std::string _URI;
    std::string _ServiceDisplayName;
    std::string _ServicePath;
    std::string _Version;
    bool _EnableLocation = false;
    bool _ShouldEnableLocationPropertiesFromSettings = false;
    bool _ShouldProceedWithLocation = false;
    bool _AppIdentifier = false;
    bool _AppIdentifierInPostReq = false;
    bool _RequireWifiInfo = false;
    bool _RequireMockInfo = false;
    bool _RequireCellInfo = false;
    bool _SendZentTokenImplicitly = false;
    bool _IgnoreRequestValidation = false;
    std::string _LocationSettingsEnableAlertMessage;
    bool _shouldEnableSystemLocationPermissionAndAccessPrompt = false;
};

class URIConfig : public ZentConfig {
public:
    static constexpr const char* kAssetName = "URIConfig";
    static void Describe(ConfigClass<URIConfig>&) {}

    /// Throws AssetError on an unknown element or attribute, or a flag that is not "true" or "false".
    static URIConfig FromAsset(const AssetNode& root);
    /// The first entry of exactly this name (case-sensitive), or nothing.
    const URIConfigItem* Find(std::string_view name) const;
    const std::vector<URIConfigItem>& Items() const { return _URIConfigItemList; }

    std::vector<URIConfigItem> _URIConfigItemList;

protected:
    void ReadChild(const AssetNode& child) override;
};

} // namespace hv
