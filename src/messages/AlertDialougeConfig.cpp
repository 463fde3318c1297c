/*
 * Collects each AlertDialougeItem child as a row of _Types, in the order the children are read,
 * and leaves other elements to the base class.
 */
#include "messages/AlertDialougeConfig.h"

#include "engine/widgets/WidgetFields.h"
#include "messages/TemplateField.h"

namespace hv {

HV_CONFIG(AlertDialougeConfig);

void AlertDialougeConfig::ReadChild(const AssetNode& child) {
    if (child.element != "AlertDialougeItem") {
        ZentConfig::ReadChild(child);
        return;
    }
    // A fresh item for each child, so a value set by one row cannot carry over into the next.
    AlertDialougeItem item;
    ConfigTypes::ReadRow(
        {
            {"_Category", [&](std::string_view v,
                              FieldContext& c) { FieldTraits<AlertDialougeCategory>::Parse(v, item._Category, c); }},
            {"_TypeID",
             [&](std::string_view v, FieldContext& c) { FieldTraits<AlertDialougeTypeID>::Parse(v, item._TypeID, c); }},
            {"_PrefabRef", [&](std::string_view v, FieldContext& c) { ParseTemplateName(v, item._PrefabRef, c); }},
        },
        child);
    _Types.push_back(std::move(item));
}

} // namespace hv
