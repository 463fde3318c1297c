/*
 * Binds the base handler's methods by name and implements its close and its casing of label text.
 */
#include "app/core/AssetParser.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/Appear.h"

namespace hv {

void AssetParser::Describe(Class<AssetParser>& c) {
    c.Method("PopupTurnedOn", &AssetParser::PopupTurnedOn);
    c.Method("PopupTurnedOff", &AssetParser::PopupTurnedOff);
    c.Method("DeInit", &AssetParser::DeInit);
}

void AssetParser::Close() {
    // The return matters: with an Appear the object must not also be destroyed here, which would
    // cut the easing short.
    if (auto appear = Get<Appear>()) return appear->Close();
    Destroy(Owner());
}

std::string AssetParser::Cased(const std::string& text, LabelCasing casing) {
    switch (casing) {
    case LabelCasing::Upper:
        return ToUpper(text);
    case LabelCasing::Lower:
        return ToLower(text);
    case LabelCasing::TitleCase:
        return GorvikUtils::ToTitleCase(text);
    case LabelCasing::None:
        break;
    }
    // None, or a value outside the enum, leaves the text unchanged.
    return text;
}

} // namespace hv
