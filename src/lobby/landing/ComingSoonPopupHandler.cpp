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
    // The site has sound of its own: the casino's music fades out and stays off.
    if (ZentSoundManager::Exists()) ZentSoundManager::Instance()->StopBackgroundSound(false);
    if (!pActionFlag) return;
    pActionFlag = false;
    StatusDialog::Show();
    if (auto controller = ViewController::pInstance()) controller->LoadView(&ZENTGameState::HVWebScreen().HVWebView);
}

void ComingSoonPopupHandler::OnClickCasinoGame() {
    StatusDialog::Show();
    if (auto controller = ViewController::pInstance())
        controller->LoadView(&ZENTGameState::SplashScreen().SplashScreen);
}

void ComingSoonPopupHandler::DeInit() { DestroyNow(Owner()); }

HV_COMPONENT(ComingSoonPopupHandler);

} // namespace hv
