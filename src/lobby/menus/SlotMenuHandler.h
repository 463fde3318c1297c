#pragma once
// The menus of the casino: the footer of a page and, from its quick-menu button, the quick-menu pop-up. Each item's
// id decides what a tap does (the action table in the .cpp); items whose screens belong to parts of the casino that
// are not in this version say so with a toast. A quick menu closes after any tap; an open overflow list closes too.
#include "account/session/LogoutHandler.h"
#include "app/core/IBroadcastListner.h"
#include "engine/Task.h"
#include "engine/widgets/WidgetFields.h"
#include "lobby/menus/AbstractMenuListHandler.h"
#include <vector>

namespace hv {

class AlertDialogInfo;
class Image;

class SlotMenuHandler : public AbstractMenuListHandler, public IBroadcastListner {
public:
    static void Describe(Class<SlotMenuHandler>& c);

    bool mIsLineBustingEnabled = false;
    std::vector<BroadcastKeys> _BroadcastKeys;
    SpriteName _NormalSprite, _PressedSprite; // the context toggle's picture while its list is closed and open
    Ref<Image> toggleImage;

    void Init() override;
    void ProcessMenuItemAction(const std::shared_ptr<MenuItem>& menuItem) override;
    void ItemClicked(const std::shared_ptr<MenuItem>& menuItem) override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void DeInit() override;

    void OnClickQuickMenu();
    void SendMenuRequest(MenuType menuType);
    void QuickMenuListResponseListener(const HTTPResponse& response);
    /// Opens the overflow list, or closes it when it is open.
    void OnClickContextMenu();
    bool IsContextMenuOpen() const { return mIsContextMenuOpen; }

    void OnClickHome();
    void OnClickCasino();
    void OnClickWebSite();
    void OnClickInbox();
    void OnClickLeaderboard();
    /// Opens the settings once the real-time lobby data has come; before that it does nothing.
    void OnClickSettings();
    /// The guest's way to keep the account: the sign-in type chooser, with the menu's guest texts.
    void OnClickRegister();
    void OnClickHowTo();
    void OnClickLogout();
    /// The sign-out question's answer (it needs nothing of this screen, which may be gone by then).
    static void AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& answer) {
        LogoutHandler::AlertDialogActionListener_AppQuit(answer);
    }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

protected:
    void SetContextMenu(bool open);
    static void PlayMusic();
};

/// The quick-menu pop-up: filled by the menu that opened it, closed by its close button or after any tap.
class SlotQuickMenuHandler final : public SlotMenuHandler {
public:
    static void Describe(Class<SlotQuickMenuHandler>& c);
    void OnClickCloseMenu();
    void PopupTurnedOff() override { OnClickCloseMenu(); }
    void OnFirstFrame() override {}
};

/// The landing page's footer: the landing block's menu items the first time it is shown, the server's menu after.
class LandingPageMenuHandler final : public SlotMenuHandler {
public:
    static void Describe(Class<LandingPageMenuHandler>& c);
    void OnEnabled() override;
    void OnFirstFrame() override {}

private:
    Task FillFromLanding();
};

} // namespace hv
