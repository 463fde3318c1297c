#pragma once
// A menu drawn from the server's menu answer. The component asks for its menu (kind and page from the scene) and
// draws the items into its footer list, a row per item from the row template, each row bound with [item, menu].
// A footer longer than its item count shows the first items and a context toggle that lists the rest. An answer
// without items leaves what is drawn; a failed footer request changes nothing.
#include "app/core/AssetParser.h"
#include "lobby/menus/MenuItem.h"
#include "net/HTTPRequest.h"
#include "net/HTTPResponse.h"
#include <memory>

namespace hv {

class IMenuItemClickListener {
public:
    virtual ~IMenuItemClickListener() = default;
    virtual void ItemClicked(const std::shared_ptr<MenuItem>& menuItem) = 0;
};

class AbstractMenuListHandler : public AssetParser, public IMenuItemClickListener {
public:
    static void Describe(Class<AbstractMenuListHandler>& c);

    MenuType _MenuType = MenuType::NONE;
    ActivePagesName _ActivePageName = ActivePagesName::NONE;
    Ref<Object> _FooterListViewManager;  // the rows' parent
    Ref<Object> _ContextListViewManager; // the overflow rows' parent
    Ref<Object> _ContextMenuButtonGo;    // the context toggle
    Ref<Object> _ContextPanel;           // shown while the overflow list is open
    std::string _RowTemplate = "lobby/MenuRow";
    std::string _PrefabQuickMenu;
    bool requestOnEnable = false;
    int _NumberOfItemsToShowInFooter = 5;
    bool _ShowFooterItemsAsPerFilterCount = true;
    std::shared_ptr<QuickMenuData> mQuickMenuData;
    Json mGuestUserContent;

    bool IsRequestOnEnable() const { return requestOnEnable; }
    void SetAsset(Value target, const Args& dataList) override {}
    void ItemClicked(const std::shared_ptr<MenuItem>& menuItem) override;
    virtual void Init() = 0;
    virtual void ProcessMenuItemAction(const std::shared_ptr<MenuItem>& menuItem) = 0;
    virtual void MenuListResponseListener(const HTTPResponse& response);

    /// Asks for the menu of this component's page; nothing for a component of type NONE.
    void RequestMenu(MenuType menuType, bool isTrellisPriorityPassEnabled, HTTPResponseDelegate responseListener = {});
    /// Draws a menu; a page other than NONE becomes this menu's page.
    void ProcessMenuData(const std::shared_ptr<QuickMenuData>& quickMenuData, ActivePagesName pageKey);
    /// How many rows the footer list shows.
    size_t RowCount() const { return _FooterListViewManager ? _FooterListViewManager->ChildCount() : 0; }
    size_t ContextRowCount() const { return _ContextListViewManager ? _ContextListViewManager->ChildCount() : 0; }

protected:
    void FillRows(const Ref<Object>& parent, size_t from, size_t to);
    static void ClearRows(const Ref<Object>& parent);
    bool mIsContextMenuOpen = false;
};

} // namespace hv
