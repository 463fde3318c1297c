/*
 * Finds the show's pop-up table by its asset name and adds a chosen template to the current scene.
 * Open calls Current on each use and keeps no table between calls.
 */
#include "showgame/lobby/BRIXPopupConfig.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hv {

HV_CONFIG(BRIXPopupConfig);

void BRIXPopupConfig::Describe(ConfigClass<BRIXPopupConfig>& c) {
    c.Field("_StreakPopup", &BRIXPopupConfig::_StreakPopup);
    c.Field("_EneterDrawing", &BRIXPopupConfig::_EneterDrawing);
    c.Field("_PrizeInfo", &BRIXPopupConfig::_PrizeInfo);
    c.Field("_HowToPlay", &BRIXPopupConfig::_HowToPlay);
}

std::shared_ptr<const BRIXPopupConfig> BRIXPopupConfig::Current() {
    auto config = ZentConfig::Load(kAssetName);
    auto table = config ? config->LoadConfig<BRIXPopupConfig>() : nullptr;
    if (!table) GorvikUtils::Log("BRIXPopupConfig Not Available", ZENTLogType::Critical);
    return table;
}

// The caller picks the role with a member pointer: &BRIXPopupConfig::_HowToPlay makes this read
// that field of the loaded table.
Ref<Object> BRIXPopupConfig::Open(PopupTemplate BRIXPopupConfig::* field) {
    auto table = Current();
    // The order matters: the table is tested before the field is read through it, and IsActive
    // before pInstance is used below.
    if (!table || ((*table).*field).empty() || !ViewController::IsActive()) return {};
    auto manager = ViewController::pInstance()->ZentSceneManager();
    if (!manager) return {};
    try {
        return Engine::Get().GetAssets().Instantiate(((*table).*field).name, manager->Owner());
    } catch (const std::exception& e) {
        // A template that fails to load is logged and gives an empty reference, so the exception
        // does not reach the click handler.
        LogError("ShowGame", "the pop-up '{}' could not be made: {}", ((*table).*field).name, e.what());
        return {};
    }
}

} // namespace hv
