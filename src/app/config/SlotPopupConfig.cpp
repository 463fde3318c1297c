/*
 * Finds the pop-up table of the current app mode and creates pop-ups from the templates it names.
 * Current fetches the table; Open creates under a parent the caller gives, while Show picks the
 * scene's canvas itself. ShowFilled joins Current and Show, then hands data to the new pop-up.
 */
#include "app/config/SlotPopupConfig.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/AssetParser.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hv {

void FieldTraits<PopupTemplate>::Parse(std::string_view text, PopupTemplate& out, FieldContext& ctx) {
    // An empty name passes, as it marks a pop-up the mode lacks; a misspelt one fails while the
    // table loads, not when a player opens it.
    if (!text.empty() && !Engine::Get().GetAssets().HasTemplate(text))
        ctx.Fail("no template '" + std::string(text) + "'");
    out.name = std::string(text);
}

void SlotPopupConfig::Describe(ConfigClass<SlotPopupConfig>& c) {
// Registers each listed member under its own name, so adding a name to a list creates both the
// member and its attribute.
#define HV_POPUP_FIELD(name) c.Field(#name, &SlotPopupConfig::name);
    HV_COMMON_POPUPS(HV_POPUP_FIELD)
    HV_SLOT_POPUPS(HV_POPUP_FIELD)
#undef HV_POPUP_FIELD
}

namespace {
void NotAvailable() { GorvikUtils::Log("SlotPopupConfig Not Available", ZENTLogType::Critical); }
} // namespace

std::shared_ptr<const SlotPopupConfig> SlotPopupConfig::Current() {
    auto config = DependencyOr(&ApplicationDependencies::_CommonAlerts, kAssetName);
    auto table = config ? config->LoadConfig<SlotPopupConfig>() : nullptr;
    if (!table) NotAvailable();
    return table;
}

Ref<Object> SlotPopupConfig::Open(PopupTemplate SlotPopupConfig::* field, Ref<Object> parent) {
    auto table = Current();
    if (!table) return nullptr;
    // The reference points into the table, which the local shared pointer keeps alive until the
    // pop-up is made.
    const PopupTemplate& popup = (*table).*field;
    if (popup.empty()) {
        NotAvailable();
        return nullptr;
    }
    try {
        return Engine::Get().GetAssets().Instantiate(popup.name, parent);
    } catch (const std::exception& e) {
        LogError("messages", "the pop-up '{}' could not be made: {}", popup.name, e.what());
        return nullptr;
    }
}

Ref<Object> SlotPopupConfig::Show(const std::string& templateName) {
    if (templateName.empty() || !ViewController::IsActive()) return {};
    auto manager = ViewController::pInstance()->ZentSceneManager();
    Ref<Object> canvas = manager ? manager->PopupCanvas() : Ref<Object>();
    // A scene without a pop-up canvas gets the pop-up under the manager's own object.
    if (!canvas && manager) canvas = manager->Owner();
    if (!canvas) return {};
    // Unlike Open, this lets an exception from Instantiate reach the caller.
    return Engine::Get().GetAssets().Instantiate(templateName, canvas);
}

Ref<Object> SlotPopupConfig::ShowFilled(PopupTemplate SlotPopupConfig::* field, const Args& data) {
    auto config = Current();
    // A missing table has been logged by Current; an empty field returns null without a log line.
    if (!config || ((*config).*field).empty()) return {};
    Ref<Object> popup = Show(((*config).*field).name);
    // A pop-up without an AssetParser is still returned, just without the data.
    if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>()) handler->SetAsset({}, data);
    return popup;
}

} // namespace hv
