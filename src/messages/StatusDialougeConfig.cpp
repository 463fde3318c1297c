/*
 * Reads each StatusDialougeItem element into a row of _Types and leaves other elements to the base
 * class. Document order matters, because PickTemplateRow falls back to the first row.
 */
#include "messages/StatusDialougeConfig.h"

#include "engine/widgets/WidgetFields.h"
#include "messages/TemplateField.h"

namespace hv {

void StatusDialougeConfig::Describe(ConfigClass<StatusDialougeConfig>& c) {
    c.Field("_ProgressDialogWithAction", &StatusDialougeConfig::_ProgressDialogWithAction);
}
HV_CONFIG(StatusDialougeConfig);

void StatusDialougeConfig::ReadChild(const AssetNode& child) {
    if (child.element != "StatusDialougeItem") {
        ZentConfig::ReadChild(child);
        return;
    }
    // The row starts as Default without a template, and the parsers below write straight into it.
    StatusDialougeItem item;
    ConfigTypes::ReadRow(
        {
            {"_Type",
             [&](std::string_view v, FieldContext& c) { FieldTraits<StatusDialougeType>::Parse(v, item._Type, c); }},
            {"_PrefabRef", [&](std::string_view v, FieldContext& c) { ParseTemplateName(v, item._PrefabRef, c); }},
        },
        child);
    _Types.push_back(std::move(item));
}

} // namespace hv
