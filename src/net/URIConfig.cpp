/*
 * Turns configuration nodes into a searchable list of endpoint entries. A table maps each
 * attribute name to a pointer to member, which tells both where the value goes and whether it is
 * text or a flag. FromAsset builds a new table from a root node, while ReadChild appends one entry
 * to an existing table; both go through ReadItem, so entries are checked alike on either path.
 * Find then scans the list in the order the entries were added.
 */
#include "net/URIConfig.h"

#include "engine/Assets.h"
#include "engine/Registry.h"

#include <map>
#include <variant>

namespace hv {

namespace {

using Member = std::variant<std::string URIConfigItem::*, bool URIConfigItem::*>;

// A field of URIConfigItem can be read from the asset only when it has a row here; without one,
// ReadItem refuses its attribute as unknown. The variant's alternative must match the field's
// type, since ReadItem picks the parsing by it.
const std::map<std::string, Member, std::less<>>& Members() {
    static const std::map<std::string, Member, std::less<>> table = {
        {"_URIDisplayName", &URIConfigItem::_URIDisplayName},
        {"_URI", &URIConfigItem::_URI},
        {"_ServiceDisplayName", &URIConfigItem::_ServiceDisplayName},
        {"_ServicePath", &URIConfigItem::_ServicePath},
        {"_Version", &URIConfigItem::_Version},
        {"_EnableLocation", &URIConfigItem::_EnableLocation},
        {"_ShouldEnableLocationPropertiesFromSettings", &URIConfigItem::_ShouldEnableLocationPropertiesFromSettings},
        {"_ShouldProceedWithLocation", &URIConfigItem::_ShouldProceedWithLocation},
        {"_AppIdentifier", &URIConfigItem::_AppIdentifier},
        {"_AppIdentifierInPostReq", &URIConfigItem::_AppIdentifierInPostReq},
        {"_RequireWifiInfo", &URIConfigItem::_RequireWifiInfo},
        {"_RequireMockInfo", &URIConfigItem::_RequireMockInfo},
        {"_RequireCellInfo", &URIConfigItem::_RequireCellInfo},
        {"_SendZentTokenImplicitly", &URIConfigItem::_SendZentTokenImplicitly},
        {"_IgnoreRequestValidation", &URIConfigItem::_IgnoreRequestValidation},
        {"_LocationSettingsEnableAlertMessage", &URIConfigItem::_LocationSettingsEnableAlertMessage},
        {"_shouldEnableSystemLocationPermissionAndAccessPrompt",
         &URIConfigItem::_shouldEnableSystemLocationPermissionAndAccessPrompt},
    };
    return table;
}

[[noreturn]] void Fail(const AssetNode& node, const std::string& why) { throw AssetError(node.Where() + ": " + why); }

URIConfigItem ReadItem(const AssetNode& node) {
    if (node.element != "URIConfigItem") Fail(node, "unknown element <" + node.element + "> in URIConfig");
    URIConfigItem item;
    for (auto& [name, value] : node.attributes) {
        auto member = Members().find(name);
        if (member == Members().end()) Fail(node, "unknown URIConfigItem field " + name);
        if (auto text = std::get_if<std::string URIConfigItem::*>(&member->second)) {
            item.*(*text) = value;
            continue;
        }
        if (value != "true" && value != "false") Fail(node, name + " must be true or false");
        // Only the two exact spellings get this far: "true" stores true and "false" stores false,
        // while "True" or "1" has thrown above.
        item.*std::get<bool URIConfigItem::*>(member->second) = value == "true";
    }
    // Find goes by this name, so an entry without it could not be looked up.
    if (item._URIDisplayName.empty()) Fail(node, "URIConfigItem without _URIDisplayName");
    return item;
}

} // namespace

URIConfig URIConfig::FromAsset(const AssetNode& root) {
    if (root.element != "URIConfig") Fail(root, "the root of the endpoint table must be <URIConfig>");
    URIConfig config;
    for (auto& child : root.children)
        config._URIConfigItemList.push_back(ReadItem(child));
    return config;
}

void URIConfig::ReadChild(const AssetNode& child) { _URIConfigItemList.push_back(ReadItem(child)); }

HV_CONFIG(URIConfig);

// The result points into the vector, so adding an entry may invalidate it. An entry whose name is
// already taken stays hidden behind the earlier one.
const URIConfigItem* URIConfig::Find(std::string_view name) const {
    for (auto& item : _URIConfigItemList)
        if (item._URIDisplayName == name) return &item;
    return nullptr;
}

} // namespace hv
