#pragma once
// The status dialog's configuration asset: its template for each kind of busy dialog.
//
//   <StatusDialougeConfig AssetName="StatusDialougeConfig" _ProgressDialogWithAction="">
//     <StatusDialougeItem _Type="Default" _PrefabRef="messages/StatusDialog_Default"/>
//   </StatusDialougeConfig>
#include "app/config/ZentConfig.h"
#include "base/EnumNames.h"
#include <string>
#include <vector>

namespace hv {

/// Every dialog that Show opens is Default; the others are slots of the configuration.
enum class StatusDialougeType { Default = 0, GameSearch = 1, UpdatePlayField = 2 };
HV_ENUM_NAMES(StatusDialougeType, Default, GameSearch, UpdatePlayField)

struct StatusDialougeItem {
    StatusDialougeType _Type = StatusDialougeType::Default;
    std::string _PrefabRef; // a template name; empty: no template
};

class StatusDialougeConfig : public ZentConfig {
public:
    static void Describe(ConfigClass<StatusDialougeConfig>& c);

    std::vector<StatusDialougeItem> _Types;
    std::string _ProgressDialogWithAction; // the progress dialog with a button; no opener uses it

protected:
    void ReadChild(const AssetNode& child) override;
};

} // namespace hv
