/*
 * Loads the table of template names and creates pop-ups from it in the current scene. Get hands
 * out the shared table, and Show takes one template name and returns the object it created.
 */
#include "slots/popups/SlotPopupConfig.h"

#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationDependencies.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/TemplateField.h"

namespace hv {

HV_CONFIG(SlotPopupConfig);

void SlotPopupConfig::Describe(ConfigClass<SlotPopupConfig>& c) {
    c.Field("GameTypePopup", &SlotPopupConfig::GameTypePopup);
    c.Field("LowCreditsPopup", &SlotPopupConfig::LowCreditsPopup);
    c.Field("SlotGameEntryInstructionPopup", &SlotPopupConfig::SlotGameEntryInstructionPopup);
    c.Field("TournamentLeavePopup", &SlotPopupConfig::TournamentLeavePopup);
    c.Field("GlobalLeaderBoard", &SlotPopupConfig::GlobalLeaderBoard);
    c.Field("CharmsMeterAnimator", &SlotPopupConfig::CharmsMeterAnimator);
}

std::shared_ptr<const SlotPopupConfig> SlotPopupConfig::Get() {
    // Only a successful load is remembered: after a failure config stays null, so the next call
    // tries, and logs, again.
    static std::shared_ptr<const SlotPopupConfig> config;
    if (config) return config;
    // An exception ends here as a log line and a null result, so callers need only test for null.
    try {
        if (auto asset = DependencyOr(&ApplicationDependencies::_CommonAlerts, kAssetName))
            config = asset->LoadConfig<SlotPopupConfig>();
    } catch (const std::exception& e) {
        LogError("Slots", "Unable to load SlotPopupConfig: {}", e.what());
        return nullptr;
    }
    if (!config) LogError("Slots", "Unable to load SlotPopupConfig");
    return config;
}

Ref<Object> SlotPopupConfig::Show(const std::string& templateName) {
    if (templateName.empty() || !ViewController::IsActive()) return {};
    auto manager = ViewController::pInstance()->ZentSceneManager();
    Ref<Object> canvas = manager ? manager->PopupCanvas() : Ref<Object>();
    // The manager's own owner stands in as parent when the scene has no pop-up canvas; without a
    // manager canvas stays null and nothing is created.
    if (!canvas && manager) canvas = manager->Owner();
    if (!canvas) return {};
    return Engine::Get().GetAssets().Instantiate(templateName, canvas);
}

} // namespace hv
