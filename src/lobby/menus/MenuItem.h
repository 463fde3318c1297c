#pragma once
// The server's menus: the footer bar and the quick-menu list of a page. The server picks the items, their captions
// and order, and marks the page the menu sits on ("ap"); each item's id fixes what a tap does. The list type of an
// item is its id text, so a list can pick a row template per id.
#include "app/core/BroadcastKeys.h"
#include "base/EnumNames.h"
#include "engine/Registry.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

enum class MenuType { NONE = -1, FOOTER = 0, QUICKMENU = 1 };
enum class ActivePagesName {
    NONE = -1,
    LANDINGPAGE = 0,
    WEBSITE = 1,
    SLOTSMAIN = 2,
    SLOTSVIP = 3,
    HVSPORTSMAIN = 4,
    TRELLIS = 5,
    PRIORITYPASS = 6
};
enum class MenuItemId {
    none = 0,
    home = 1,
    casino = 2,
    sportsbook = 3,
    website = 4,
    trellis = 5,
    prioritypass = 6,
    inbox = 7,
    leaderboard = 8,
    goals = 9,
    social = 10,
    gift = 11,
    settings = 12,
    store = 13,
    profile = 14,
    register_ = 15,
    logout = 16,
    login = 17,
    authenticate_now = 18,
    howto = 19,
    tvshow = 20
};

HV_ENUM_NAMES(MenuType, NONE, FOOTER, QUICKMENU);
HV_ENUM_NAMES(ActivePagesName, NONE, LANDINGPAGE, WEBSITE, SLOTSMAIN, SLOTSVIP, HVSPORTSMAIN, TRELLIS, PRIORITYPASS);
/// Templates name the menu kind and page by member name: `_MenuType="FOOTER" _ActivePageName="SLOTSMAIN"`.
template <> struct EnumFieldNames<MenuType> {
    static std::optional<MenuType> Parse(std::string_view text) { return hv::Parse<MenuType>(text); }
};
template <> struct EnumFieldNames<ActivePagesName> {
    static std::optional<ActivePagesName> Parse(std::string_view text) { return hv::Parse<ActivePagesName>(text); }
};

const char* NameOf(MenuType type);
const char* NameOf(ActivePagesName page);
/// By member name ("howto") or number ("19"); none for anything else.
MenuItemId MenuItemIdOf(std::string_view text);

struct MenuItem : ListItemData {
    std::string Name, IconName, MenuItemID, ActionURL;
    MenuItemId ID = MenuItemId::none;
    bool ActivePage = false;
    /// Nothing for a node that is not an object with members.
    static std::shared_ptr<MenuItem> Parse(const Json& node);
};

struct QuickMenuData : Record {
    std::optional<std::vector<std::shared_ptr<ListItemData>>> MenuItems; // absent when "items" is missing or empty
    Json GuestUserContent;                                               // "gucContent", kept as sent
    /// Nothing for empty text or an empty object; empty elements of "items" are skipped.
    static std::shared_ptr<QuickMenuData> Parse(std::string_view text);
    size_t Count() const { return MenuItems ? MenuItems->size() : 0; }
};

/// One row of a row template's icon table: "id|icon|pressedIcon|onBoardKey|bubbleKey" (the last three optional).
struct MenuIconMap {
    MenuItemId menuId = MenuItemId::none;
    std::string normalIcon, pressedIcon;
    bool AddComponentStateListener = false;
    int onBoardKey = 0;
    bool shouldListenToUnreadMessageCount = false;
    BroadcastKeys broadcastKey = BroadcastKeys::None;
    bool hideNotificationBubbleAfterClicked = false;
};

template <> struct FieldTraits<MenuIconMap> {
    static void Parse(std::string_view t, MenuIconMap& out, FieldContext& ctx);
};

} // namespace hv
