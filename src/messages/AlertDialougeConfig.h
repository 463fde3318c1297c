#pragma once
#include "app/config/ZentConfig.h"
// The alert configuration asset: which template shows an alert of each category.
//
//   <AlertDialougeConfig AssetName="AlertDialougeConfig">
//     <AlertDialougeItem _Category="Default" _TypeID="NONE" _PrefabRef="messages/AlertDialog_Default"/>
//   </AlertDialougeConfig>
//
// Categories and type ids are given by name (any case) or number; the template is a template name. An unknown
// attribute or child, or a template that is not there, is an AssetError with file and line.
#include "base/EnumNames.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct AssetNode;

enum class AlertDialougeCategory {
    Default = 0,
    System = 1,
    Input = 2,
    ResourceManagerError = 3,
    RegionChange = 4,
    Confirm = 5,
    TitleBodyOneButtonAndClose = 6,
};
HV_ENUM_NAMES(AlertDialougeCategory, Default, System, Input, ResourceManagerError, RegionChange, Confirm,
              TitleBodyOneButtonAndClose)

/// Carried with an alert through the queue; it plays no part in the choice of template.
enum class AlertDialougeTypeID { NONE = 0, T1 = 1, T2 = 2 };
HV_ENUM_NAMES(AlertDialougeTypeID, NONE, T1, T2)

struct AlertDialougeItem {
    AlertDialougeCategory _Category = AlertDialougeCategory::Default;
    AlertDialougeTypeID _TypeID = AlertDialougeTypeID::NONE;
    std::string _PrefabRef; // a template name; empty: no template
};

class AlertDialougeConfig : public ZentConfig {
public:
    static void Describe(ConfigClass<AlertDialougeConfig>& c);
    std::vector<AlertDialougeItem> _Types;

    /// The asset of that name from assets/config; nothing when there is no such file. Throws AssetError when broken.
    static std::shared_ptr<AlertDialougeConfig> Load(std::string_view name);
    static std::shared_ptr<AlertDialougeConfig> FromAsset(const AssetNode& root);

protected:
    void ReadChild(const AssetNode& row) override;
};

} // namespace hv
