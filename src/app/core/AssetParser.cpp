#include "app/core/AssetParser.h"
#include "app/core/GorvikUtils.h"

namespace hv {

void AssetParser::Describe(Class<AssetParser>& c) {
    c.Method("PopupTurnedOn", &AssetParser::PopupTurnedOn);
    c.Method("PopupTurnedOff", &AssetParser::PopupTurnedOff);
    c.Method("DeInit", &AssetParser::DeInit);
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
    return text;
}

} // namespace hv
