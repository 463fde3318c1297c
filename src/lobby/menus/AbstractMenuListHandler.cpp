/*
 * Requests a menu and turns its items into rows under a footer parent. RequestMenu sends the call,
 * MenuListResponseListener parses a successful answer, and ProcessMenuData decides how many items
 * fit and passes the range to FillRows. ItemClicked hands an item on to the derived class's
 * ProcessMenuItemAction. FillRows reads mQuickMenuData, so the menu must be stored before any row
 * is drawn.
 */
#include "lobby/menus/AbstractMenuListHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lobby/menus/MenuRequest.h"

namespace hv {

void AbstractMenuListHandler::Describe(Class<AbstractMenuListHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_MenuType", &AbstractMenuListHandler::_MenuType);
    c.Field("_ActivePageName", &AbstractMenuListHandler::_ActivePageName);
    c.Field("_FooterListViewManager", &AbstractMenuListHandler::_FooterListViewManager);
    c.Field("_ContextListViewManager", &AbstractMenuListHandler::_ContextListViewManager);
    c.Field("_ContextMenuButtonGo", &AbstractMenuListHandler::_ContextMenuButtonGo);
    c.Field("_ContextPanel", &AbstractMenuListHandler::_ContextPanel);
    c.Field("_RowTemplate", &AbstractMenuListHandler::_RowTemplate);
    c.Field("_PrefabQuickMenu", &AbstractMenuListHandler::_PrefabQuickMenu);
    c.Field("requestOnEnable", &AbstractMenuListHandler::requestOnEnable);
    c.Field("_NumberOfItemsToShowInFooter", &AbstractMenuListHandler::_NumberOfItemsToShowInFooter);
    c.Field("_ShowFooterItemsAsPerFilterCount", &AbstractMenuListHandler::_ShowFooterItemsAsPerFilterCount);
}

void AbstractMenuListHandler::RequestMenu(MenuType menuType, bool isTrellisPriorityPassEnabled,
                                          HTTPResponseDelegate responseListener) {
    // The test is on the component's own type, while the request carries the menuType argument;
    // the two may differ.
    if (_MenuType == MenuType::NONE) return;
    // A caller that passes its own listener replaces the default one, and so has to call
    // ProcessMenuData itself to get the menu drawn.
    if (!responseListener)
        responseListener =
            Callback<const HTTPResponse&>::Bind(this, &AbstractMenuListHandler::MenuListResponseListener);
    MenuRequest::GetMenuList(std::move(responseListener), menuType, NameOf(_ActivePageName),
                             isTrellisPriorityPassEnabled)
        ->SendReq();
}

void AbstractMenuListHandler::MenuListResponseListener(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success) return; // the footer stays as it was
    mQuickMenuData = QuickMenuData::Parse(response.responseData);
    ProcessMenuData(mQuickMenuData, ActivePagesName::NONE);
}

void AbstractMenuListHandler::ProcessMenuData(const std::shared_ptr<QuickMenuData>& quickMenuData,
                                              ActivePagesName pageKey) {
    // Stored before the checks below, so the data is replaced even when no row is redrawn. The
    // default listener passes this very member, and assigning a shared_ptr to itself is harmless.
    mQuickMenuData = quickMenuData;
    if (pageKey != ActivePagesName::NONE) _ActivePageName = pageKey;
    if (!quickMenuData || !_FooterListViewManager) return;
    mGuestUserContent = quickMenuData->GuestUserContent;
    const size_t count = quickMenuData->Count();
    if (count == 0) return;
    // A negative setting counts as 0. With a limit of 5, a filtered footer of 8 items draws the
    // first 5 and shows the toggle; one of exactly 5 draws them all and hides it.
    const size_t limit = static_cast<size_t>(std::max(0, _NumberOfItemsToShowInFooter));
    const bool overflow = _MenuType == MenuType::FOOTER && _ShowFooterItemsAsPerFilterCount && count > limit;
    if (_ContextMenuButtonGo) _ContextMenuButtonGo->SetActive(overflow);
    ClearRows(_FooterListViewManager);
    FillRows(_FooterListViewManager, 0, overflow ? limit : count);
}

// Draws items from "from" up to but not including "to", cut to the menu's length: with 8 items, 5
// to 20 draws items 5, 6 and 7. Rows are added after those already there, so a redraw calls
// ClearRows first.
void AbstractMenuListHandler::FillRows(const Ref<Object>& parent, size_t from, size_t to) {
    if (!parent || !mQuickMenuData) return;
    const auto& menu = mQuickMenuData->MenuItems;
    if (!menu) return;
    auto& assets = Engine::Get().GetAssets();
    const auto& items = *menu;
    for (size_t i = from; i < std::min(to, items.size()); ++i) {
        auto row = assets.Instantiate(_RowTemplate, parent);
        if (auto handler = row->Get<AssetParser>())
            handler->SetAsset(Value(Ref<Component>(this)), Args{Value(items[i]), Value(Ref<Component>(this))});
    }
}

void AbstractMenuListHandler::ClearRows(const Ref<Object>& parent) {
    if (!parent) return;
    for (auto& child : parent->Children())
        DestroyNow(child);
}

void AbstractMenuListHandler::ItemClicked(const std::shared_ptr<MenuItem>& menuItem) {
    if (!menuItem) return;
    ProcessMenuItemAction(menuItem);
}

HV_COMPONENT(AbstractMenuListHandler);

} // namespace hv
