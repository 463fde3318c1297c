/*
 * Shows the logo objects of Set1 and hides the others on creation, and parses the scene text that
 * fills the item list.
 */
#include "app/startup/ZentLogoHandler.h"
#include "engine/Object.h"

namespace hv {

HV_COMPONENT(ZentLogoHandler);

namespace {
constexpr size_t kItemsForAChoice = 2;
}

void ZentLogoHandler::Describe(Class<ZentLogoHandler>& c) { c.Field("_LogoItems", &ZentLogoHandler::_LogoItems); }

void ZentLogoHandler::OnCreated() {
    if (_LogoItems.size() < kItemsForAChoice) return;
    for (auto& item : _LogoItems)
        if (item.LogoGO) item.LogoGO->SetActive(item.Mode == IconSet::Set1);
}

void FieldTraits<ZentLogoHandler::LogoItem>::Parse(std::string_view text, ZentLogoHandler::LogoItem& out,
                                                   FieldContext& ctx) {
    text = fields::Trim(text);
    auto space = text.find(' ');
    if (space == std::string_view::npos) ctx.Fail("a logo item is 'SET #object'");
    int mode = 0;
    FieldTraits<int>::Parse(text.substr(0, space), mode, ctx);
    // The bounds follow the IconSet values, so a new set needs a higher limit here.
    if (mode < 0 || mode > 2) ctx.Fail("a logo item's set is 0, 1 or 2");
    out.Mode = static_cast<ZentLogoHandler::IconSet>(mode);
    // For "1 #logoB" the number before the first space gives Set2 and the rest names the object.
    FieldTraits<Ref<Object>>::Parse(text.substr(space + 1), out.LogoGO, ctx);
}

} // namespace hv
