/*
 * Fills one menu row from a MenuItem and passes its taps to the menu that owns it. SetAsset picks
 * the item and the owner out of its arguments, looks up the item's icon table entry and derives
 * the row's look, onboarding anchor and bubble from it. ItemClicked later relies on the item,
 * owner and entry stored there.
 */
#include "lobby/menus/QuickMenuItemHandler.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "lobby/menus/AbstractMenuListHandler.h"
#include "lobby/onboard/ComponentStateListener.h"
#include "messages/badges/NotificationBubbleCountHandler.h"

namespace hv {

void QuickMenuItemHandler::Describe(Class<QuickMenuItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Name", &QuickMenuItemHandler::_Name);
    c.Field("_MenuImage", &QuickMenuItemHandler::_MenuImage);
    c.Field("_MenuIconButton", &QuickMenuItemHandler::_MenuIconButton);
    c.Field("_HighliteBgGo", &QuickMenuItemHandler::_HighliteBgGo);
    c.Field("notificationBubbleHandler", &QuickMenuItemHandler::notificationBubbleHandler);
    c.Field("_defaultColor", &QuickMenuItemHandler::_defaultColor);
    c.Field("_highLightColor", &QuickMenuItemHandler::_highLightColor);
    c.Field("_MenuIconMap", &QuickMenuItemHandler::_MenuIconMap);
    c.Method("ItemClicked", &QuickMenuItemHandler::ItemClicked);
}

void QuickMenuItemHandler::OnCreated() {
    if (_MenuIconButton) _MenuIconButton->onClick.Add(Callback<>::Bind(this, &QuickMenuItemHandler::ItemClicked));
    if (_HighliteBgGo) _HighliteBgGo->SetActive(false);
}

void QuickMenuItemHandler::SetAsset(Value target, const Args& dataList) {
    // Arguments are recognised by type, not by position. A component counts as the owner only if
    // it implements IMenuItemClickListener, which ItemClicked casts back to.
    for (size_t i = 0; i < dataList.Size(); ++i) {
        if (auto item = dataList[i].As<MenuItem>()) mMenuItem = item;
        if (auto owner = dataList[i].Get<Ref<Component>>();
            owner && dynamic_cast<IMenuItemClickListener*>(owner->Get()))
            mOwner = *owner;
    }
    if (!mMenuItem) return;
    // Named after its item, so that each row can be told apart ("MenuRow_howto").
    if (mBaseName.empty()) mBaseName = Owner()->Name();
    // The base name is taken once; otherwise filling the row again would append a second id to the
    // first, as in "MenuRow_inbox_howto".
    Owner()->SetName(mBaseName + "_" + mMenuItem->MenuItemID);
    if (!mMenuItem->Name.empty()) SetText(_Name, mMenuItem->Name);
    // Reset first, so a refilled row whose new id has no entry does not keep the earlier one. The
    // pointer refers into _MenuIconMap, which must not be changed while it is in use. The first
    // matching entry wins.
    menuIconMap = nullptr;
    for (const auto& row : _MenuIconMap)
        if (row.menuId == mMenuItem->ID) {
            menuIconMap = &row;
            break;
        }
    if (!menuIconMap) return;
    // The lookup keeps a second fill from adding another listener to the same row.
    if (menuIconMap->AddComponentStateListener && !Owner()->Get<ComponentStateListener>()) {
        auto anchor = Owner()->Add<ComponentStateListener>();
        anchor->key = menuIconMap->onBoardKey;
        anchor->notifiyComponentReadyStateOn = ComponentReadyState::Custom;
        anchor->triggerOnBoardOnReady = true;
        anchor->Listen({BroadcastKeys::LobbyReady});
    }
    const bool current = mMenuItem->ActivePage;
    // The current page's item falls back to the normal icon when its entry has no pressed one.
    const std::string& icon =
        current && !menuIconMap->pressedIcon.empty() ? menuIconMap->pressedIcon : menuIconMap->normalIcon;
    SetText(_MenuImage, icon);
    if (_MenuIconButton) _MenuIconButton->SetInteractable(!current);
    if (_HighliteBgGo) _HighliteBgGo->SetActive(current);
    if (_Name) _Name->color = current ? _highLightColor : _defaultColor;
    auto& bubble = notificationBubbleHandler;
    if (menuIconMap->shouldListenToUnreadMessageCount && menuIconMap->broadcastKey != BroadcastKeys::None && bubble) {
        bubble->broadcastKey = menuIconMap->broadcastKey;
        // The first key of the tab list is replaced as well, and both are set before Init runs.
        if (!bubble->broadcastKeyListForPopupTabs.empty())
            bubble->broadcastKeyListForPopupTabs.front() = menuIconMap->broadcastKey;
        bubble->Init();
    }
}

void QuickMenuItemHandler::ItemClicked() {
    // Without a listening owner or an item the tap does nothing, and the bubble stays.
    auto* listener = mOwner ? dynamic_cast<IMenuItemClickListener*>(mOwner.Get()) : nullptr;
    if (!listener || !mMenuItem) return;
    listener->ItemClicked(mMenuItem);
    if (notificationBubbleHandler && menuIconMap && menuIconMap->hideNotificationBubbleAfterClicked)
        notificationBubbleHandler->HideNotification();
}

HV_COMPONENT(QuickMenuItemHandler);

} // namespace hv
