/*
 * Loads the shared table of pop-up templates and opens one of its entries. Open gets the table
 * from Current, picks the entry through a member pointer and instantiates it; a failure at any of
 * these steps is logged and gives null, which callers must expect.
 */
#include "messages/popups/SlotPopupConfig.h"

#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/TemplateField.h"

namespace hv {

void FieldTraits<PopupTemplate>::Parse(std::string_view text, PopupTemplate& out, FieldContext& ctx) {
    ParseTemplateName(text, out.name, ctx);
}

// The pop-up lists are macros that apply a given macro to each name, so a name added to a list is
// registered here as well.
#define HV_POPUP_FIELD(T, name) c.Field(#name, &T::name);
#define HV_BASE_FIELD(name) HV_POPUP_FIELD(BaseCommonPopupConfig, name)
#define HV_SLOT_FIELD(name) HV_POPUP_FIELD(SlotPopupConfig, name)

void BaseCommonPopupConfig::Describe(ConfigClass<BaseCommonPopupConfig>& c){
    HV_BASE_COMMON_POPUPS(HV_BASE_FIELD)} HV_CONFIG(BaseCommonPopupConfig);

void SlotPopupConfig::Describe(ConfigClass<SlotPopupConfig>& c){
    // The base names are registered again for this class; pointers to base members also work on
    // the derived type.
    HV_BASE_COMMON_POPUPS(HV_BASE_FIELD) HV_SLOT_POPUPS(HV_SLOT_FIELD)} HV_CONFIG(SlotPopupConfig);

namespace {
void NotAvailable() { GorvikUtils::Log("SlotPopupConfig Not Available", ZENTLogType::Critical); }
} // namespace

std::shared_ptr<const SlotPopupConfig> SlotPopupConfig::Current() {
    auto config = DependencyOr(&ApplicationDependencies::_CommonAlerts, kAssetName);
    auto table = config ? config->LoadConfig<SlotPopupConfig>() : nullptr;
    if (!table) NotAvailable();
    return table;
}

// The field argument picks the entry, for example &SlotPopupConfig::_LikeUsPopup. The local table
// pointer keeps the entry alive while it is used.
Ref<Object> SlotPopupConfig::Open(PopupTemplate SlotPopupConfig::* field, Ref<Object> parent) {
    auto table = Current();
    if (!table) return nullptr;
    const PopupTemplate& popup = (*table).*field;
    if (popup.Empty()) {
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

} // namespace hv
