/*
 * Sends the header menu's taps to other views through ViewController. The way to the web site
 * stops the background sound and shows the busy dialog before it loads, and pActionFlag lets that
 * happen once; the way to the landing page has no such guard.
 */
#include "lobby/menus/HamburgerMainmenuHandler.h"
#include "app/core/NotYetAvailable.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "media/sound/ZentSoundManager.h"
#include "messages/StatusDialog.h"

namespace hv {

namespace {
void Load(const ViewID* view) {
    if (auto controller = ViewController::pInstance()) controller->LoadView(view, {});
}
} // namespace

void HamburgerMainmenuHandler::Describe(Class<HamburgerMainmenuHandler>& c) {
    c.Extends<AssetParser>();
    c.Method("OnClickBackToLandingPage", &HamburgerMainmenuHandler::OnClickBackToLandingPage);
    c.Method("OnClickSports", &HamburgerMainmenuHandler::OnClickSports);
    c.Method("OnClickHome", &HamburgerMainmenuHandler::OnClickHome);
    c.Method("OnClickClose", &HamburgerMainmenuHandler::OnClickClose);
}

void HamburgerMainmenuHandler::OnClickBackToLandingPage() {
    const ViewID* site = &ZENTGameState::HVWebScreen().HVWebView;
    // A tap turned down by TakesNow returns before the flag is cleared, so a later tap can still
    // go through.
    if (!pActionFlag || !ViewController::TakesNow(site)) return;
    if (auto sound = ZentSoundManager::Instance()) sound->StopBackgroundSound(false);
    pActionFlag = false;
    StatusDialog::Show();
    Load(site);
}

// The sports book is not in this version.
void HamburgerMainmenuHandler::OnClickSports() { NotYetAvailable("LOBBY_FEATURE_SPORTS"); }

void HamburgerMainmenuHandler::OnClickHome() { Load(&ZENTGameState::HVWebScreen().HVLandingView); }

HV_COMPONENT(HamburgerMainmenuHandler);

} // namespace hv
