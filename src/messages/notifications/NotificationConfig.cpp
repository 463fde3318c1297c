/*
 * Reads each NotificationItem element into one entry of _Types, with its nested
 * NotificationAssetType rows in document order. Elements of other names, at either level, go to
 * the base class's ReadChild.
 */
#include "messages/notifications/NotificationConfig.h"

#include "engine/widgets/WidgetFields.h"
#include "messages/TemplateField.h"

namespace hv {

HV_CONFIG(NotificationConfig);

namespace {

// The returned parser holds a reference to its target, so the target must outlive the ReadRow call
// that uses it. Here both are locals of the same function.
template <class T> auto Into(T& out) {
    return [&out](std::string_view v, FieldContext& c) { FieldTraits<T>::Parse(v, out, c); };
}

NotificationAssetType ReadAssetType(const AssetNode& node) {
    NotificationAssetType type;
    ConfigTypes::ReadRow(
        {{"_TypeID", Into(type._TypeID)},
         {"_PrefabRef", [&](std::string_view v, FieldContext& c) { ParseTemplateName(v, type._PrefabRef, c); }}},
        node);
    return type;
}

} // namespace

void NotificationConfig::ReadChild(const AssetNode& child) {
    if (child.element != "NotificationItem") {
        ZentConfig::ReadChild(child);
        return;
    }
    NotificationItem item;
    ConfigTypes::ReadRow({{"_Category", Into(item._Category)},
                          {"broadCastKey", Into(item.broadCastKey)},
                          {"classNameForData", Into(item.classNameForData)},
                          {"IsEnabledUserPropertyCache", Into(item.IsEnabledUserPropertyCache)},
                          {"notificationCountType", Into(item.notificationCountType)},
                          {"_IsConvertNotifTypeToImplicit", Into(item._IsConvertNotifTypeToImplicit)}},
                         child);
    for (const auto& row : child.children) {
        if (row.element != "NotificationAssetType") {
            ZentConfig::ReadChild(row);
            continue;
        }
        item._Type.push_back(ReadAssetType(row));
    }
    // Moved in only after its rows are read, so _Types receives complete items.
    _Types.push_back(std::move(item));
}

} // namespace hv
