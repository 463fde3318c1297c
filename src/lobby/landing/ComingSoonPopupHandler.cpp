/*
 * Carries the ways out of the coming-soon panel: the web view, the casino by way of the splash
 * screen, or plain closing. Both web buttons end in ShowHVWebScreen, where pActionFlag stops a
 * repeat until OnEnabled sets it again.
 */
#include "lobby/landing/ComingSoonPopupHandler.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "media/sound/ZentSoundManager.h"
#include "messages/StatusDialog.h"

namespace hv {

void ComingSoonPopupHandler::Describe(Class<ComingSoonPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Method("OnClickShowHVWebView", &ComingSoonPopupHandler::OnClickShowHVWebView);
    c.Method("OnClickShowHVWebViewImmediate", &ComingSoonPopupHandler::OnClickShowHVWebViewImmediate);
    c.Method("OnClickCasinoGame", &ComingSoonPopupHandler::OnClickCasinoGame);
    c.Method("OnClcikClose", &ComingSoonPopupHandler::OnClcikClose);
}

void ComingSoonPopupHandler::ShowHVWebScreen() {
    const ViewID* site = &ZENTGameState::HVWebScreen().HVWebView;
    // A refused tap must change nothing, so this precedes the music, the flag and the dialog.
    if (!pActionFlag || !ViewController::TakesNow(site)) return;
    // The site has sound of its own: the casino's music fades out and stays off.
    if (ZentSoundManager::Exists()) ZentSoundManager::Instance()->StopBackgroundSound(false);
    // Only an accepted tap uses up the showing's one exit to the site.
    pActionFlag = false;
    StatusDialog::Show();
    ViewController::pInstance()->LoadView(site);
}

// Whether this tap counts depends on TakesNow alone; pActionFlag is neither read nor cleared here.
void ComingSoonPopupHandler::OnClickCasinoGame() {
    const ViewID* splash = &ZENTGameState::SplashScreen().SplashScreen;
    if (!ViewController::TakesNow(splash)) return;
    StatusDialog::Show();
    ViewController::pInstance()->LoadView(splash);
}

void ComingSoonPopupHandler::DeInit() { DestroyNow(Owner()); }

HV_COMPONENT(ComingSoonPopupHandler);

} // namespace hv
