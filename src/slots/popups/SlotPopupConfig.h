#pragma once
// The slot screens' pop-up templates, one configuration asset named by the app's common-alerts dependency:
//
//   <SlotPopupConfig AssetName="SlotPopupConfig" GameTypePopup="slots/GameTypePopup" .../>
//
// An empty field means the pop-up is not offered.
#include "app/config/ZentConfig.h"
#include <memory>
#include <string>

namespace hv {

class SlotPopupConfig : public ZentConfig {
public:
    static constexpr const char* kAssetName = "SlotPopupConfig";
    static void Describe(ConfigClass<SlotPopupConfig>& c);

    std::string GameTypePopup;
    std::string LowCreditsPopup;
    std::string SlotGameEntryInstructionPopup;
    std::string TournamentLeavePopup;
    std::string GlobalLeaderBoard;
    std::string CharmsMeterAnimator;

    /// The configuration, loaded on first use; null (and the reason logged) when it cannot be read.
    static std::shared_ptr<const SlotPopupConfig> Get();
    /// Instantiates a template under the current scene's pop-up canvas; null when there is no template, scene or
    /// canvas.
    static Ref<Object> Show(const std::string& templateName);
};

} // namespace hv
