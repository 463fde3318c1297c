/*
 * Turns server JSON and template text into menu records. QuickMenuData::Parse walks the "items"
 * array and hands each element to MenuItem::Parse, which resolves the id text through
 * MenuItemIdOf; the icon table's rows resolve their ids through the same function, so a row and an
 * item match by enum value. Unknown ids become none instead of failing.
 */
#include "lobby/menus/MenuItem.h"
#include "engine/Registry.h"
#include "slots/records/JsonReading.h"
#include <array>
#include <charconv>

namespace hv {

namespace {
// Indexed by MenuItemId's value, so the order here must follow the enum: "howto" stands at index
// 19 because MenuItemId::howto is 19. A new id needs an entry at the same position in both.
constexpr std::array<const char*, 21> kIdNames{
    "none",        "home",  "casino",           "sportsbook", "website",  "trellis", "prioritypass", "inbox",
    "leaderboard", "goals", "social",           "gift",       "settings", "store",   "profile",      "register",
    "logout",      "login", "authenticate_now", "howto",      "tvshow"};
} // namespace

const char* NameOf(MenuType type) {
    switch (type) {
    case MenuType::FOOTER:
        return "FOOTER";
    case MenuType::QUICKMENU:
        return "QUICKMENU";
    case MenuType::NONE:
        break;
    }
    return "NONE";
}

const char* NameOf(ActivePagesName page) {
    static constexpr std::array<const char*, 7> kNames{"LANDINGPAGE",  "WEBSITE", "SLOTSMAIN",   "SLOTSVIP",
                                                       "HVSPORTSMAIN", "TRELLIS", "PRIORITYPASS"};
    // NONE is -1, so the lower bound has to be checked before the value is used as an index.
    const int index = static_cast<int>(page);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(index)] : "NONE";
}

MenuItemId MenuItemIdOf(std::string_view text) {
    for (size_t i = 0; i < kIdNames.size(); ++i)
        if (text == kIdNames[i]) return static_cast<MenuItemId>(i);
    // The whole text must be a number within the table: "19" gives howto, while "19x" stops before
    // its end and "21" is past the last id, so both give none.
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 &&
        number < static_cast<int>(kIdNames.size()))
        return static_cast<MenuItemId>(number);
    return MenuItemId::none;
}

std::shared_ptr<MenuItem> MenuItem::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto item = std::make_shared<MenuItem>();
    item->Name = node["name"].Text();
    item->IconName = node["icon"].Text();
    item->MenuItemID = node["id"].Text();
    item->ID = MenuItemIdOf(item->MenuItemID);
    item->ActionURL = node["actionUrl"].Text();
    item->ActivePage = node["ap"].Bool();
    // The id text is kept as sent, even when it resolves to none, so a row template can still be
    // picked for an id the enum does not know.
    item->lType = item->MenuItemID;
    return item;
}

std::shared_ptr<QuickMenuData> QuickMenuData::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto data = std::make_shared<QuickMenuData>();
    std::vector<std::shared_ptr<ListItemData>> items;
    for (const Json& element : node["items"].Elements())
        if (auto item = MenuItem::Parse(element)) items.push_back(item);
    // Left absent rather than set to an empty vector, so testing the optional alone tells whether
    // there are items.
    if (!items.empty()) data->MenuItems = std::move(items);
    data->GuestUserContent = node["gucContent"];
    return data;
}

// Reads the columns by position, so an optional one can be left empty to reach a later one:
// "howto|A||7" gives icon "A", no pressed icon and onboarding key 7.
void FieldTraits<MenuIconMap>::Parse(std::string_view t, MenuIconMap& out, FieldContext& ctx) {
    auto parts = fields::Split(t, '|');
    if (parts.size() < 2)
        ctx.Fail("a menu icon row is 'id|icon[|pressed|onBoardKey|bubbleKey|hide]': '" + std::string(t) + "'");
    out.menuId = MenuItemIdOf(fields::Trim(parts[0]));
    out.normalIcon = std::string(fields::Trim(parts[1]));
    out.pressedIcon = parts.size() > 2 ? std::string(fields::Trim(parts[2])) : "";
    if (parts.size() > 3 && !fields::Trim(parts[3]).empty()) {
        out.onBoardKey = static_cast<int>(fields::ParseInt(fields::Trim(parts[3]), ctx));
        // Key 0 counts as no anchor, the same as an empty column.
        out.AddComponentStateListener = out.onBoardKey != 0;
    }
    if (parts.size() > 4 && !fields::Trim(parts[4]).empty()) {
        FieldTraits<BroadcastKeys>::Parse(fields::Trim(parts[4]), out.broadcastKey, ctx);
        out.shouldListenToUnreadMessageCount = out.broadcastKey != BroadcastKeys::None;
    }
    // "hide": a tap on the row clears its bubble.
    out.hideNotificationBubbleAfterClicked = parts.size() > 5 && fields::Trim(parts[5]) == "hide";
}

} // namespace hv
