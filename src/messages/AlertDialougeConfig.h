#pragma once
// The alert configuration asset: which template shows an alert of each category.
//
//   <AlertDialougeConfig AssetName="AlertDialougeConfig">
//     <AlertDialougeItem _Category="Default" _TypeID="NONE" _PrefabRef="messages/AlertDialog_Default"/>
//   </AlertDialougeConfig>
//
// Categories and type ids are given by name (any case) or number; the template is a template name. An unknown
// attribute or row, or a template that is not there, is an AssetError with file and line.
#include "app/config/ZentConfig.h"
#include "base/EnumNames.h"
#include <string>
#include <vector>

namespace hv {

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
    std::vector<AlertDialougeItem> _Types;

protected:
    void ReadChild(const AssetNode& child) override;
};

} // namespace hv
