#pragma once
// The show game's own pop-up templates, by role. The show mode keeps the slots' table as its common pop-ups, so
// that the settings, alerts and store open there too; this table is loaded by its own name beside it.
//
//   <BRIXPopupConfig AssetName="BRIXPopupConfig" _HowToPlay="showgame/HowToPlayPopup"/>
#include "app/config/SlotPopupConfig.h"

namespace hv {

class BRIXPopupConfig : public BaseCommonPopupConfig {
public:
    static constexpr const char* kAssetName = "BRIXPopupConfig";
    static void Describe(ConfigClass<BRIXPopupConfig>& c);
    PopupTemplate _StreakPopup, _EneterDrawing, _PrizeInfo, _HowToPlay;

    /// The table, or nothing (logged) when the edition ships none.
    static std::shared_ptr<const BRIXPopupConfig> Current();
    /// Adds a new instance of that role's template under the current scene manager's object; nothing when the
    /// table, the template or the scene is missing.
    static Ref<Object> Open(PopupTemplate BRIXPopupConfig::* field);
};

} // namespace hv
