#include "app/config/SlotPopupConfig.h"
#include "engine/Engine.h"

namespace hv {

void FieldTraits<PopupTemplate>::Parse(std::string_view text, PopupTemplate& out, FieldContext& ctx) {
    if (!text.empty() && !Engine::Get().GetAssets().HasTemplate(text))
        ctx.Fail("no template '" + std::string(text) + "'");
    out.name = std::string(text);
}

void SlotPopupConfig::Describe(ConfigClass<SlotPopupConfig>& c) {
#define HV_POPUP_FIELD(name) c.Field(#name, &SlotPopupConfig::name);
    HV_COMMON_POPUPS(HV_POPUP_FIELD)
    HV_SLOT_POPUPS(HV_POPUP_FIELD)
#undef HV_POPUP_FIELD
}

} // namespace hv
