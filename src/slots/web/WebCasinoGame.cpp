/*
 * Takes the web casino view from the navigator, keeps the game it brings, and serves the screen's
 * buttons and pop-up hooks. OnCreated registers this manager with the ViewController, and
 * UpdateView then receives the view with its data. The page itself is reached only through the
 * static calls of WebViewPlugin, whose instance is tested before it is shown or hidden.
 */
#include "slots/web/WebCasinoGame.h"

#include "app/config/ApplicationConfig.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Log.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewPlugin.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "slots/records/SlotGameResponse.h"

namespace hv {

namespace {
constexpr const char* kChannel = "Slots";
constexpr const char* kTestAlert = "Alert Created";
} // namespace

void WebCasinoGame::Describe(Class<WebCasinoGame>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("_HeaderObj", &WebCasinoGame::_HeaderObj);
    c.Field("_ChipBalanceLabel", &WebCasinoGame::_ChipBalanceLabel);
    c.Field("_HeaderSprite", &WebCasinoGame::_HeaderSprite);
    c.Field("_BackgroundImage", &WebCasinoGame::_BackgroundImage);
    c.Method("OnClickBackListener", &WebCasinoGame::OnClickBackListener);
    c.Method("OnClickShowWebView", &WebCasinoGame::OnClickShowWebView);
    c.Method("ShowStatusDiag", &WebCasinoGame::ShowStatusDiag);
    c.Method("ShowAlertDiag", &WebCasinoGame::ShowAlertDiag);
}
HV_COMPONENT(WebCasinoGame);

void WebCasinoGame::OnCreated() {
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<ZentSceneManager>(this));
}

// Fails for a null view or one other than WebCasino, before the kept game is touched.
UpdateViewStatus WebCasinoGame::UpdateView(const ViewID* view, const Value& data) {
    if (!view || !view->Equals(&ZENTGameState::WebCasino().WebCasino)) return UpdateViewStatus::Failed;
    // Data of another type leaves the earlier game in place. After a game with a page address, an
    // update without an answer therefore still passes the check below and does not redirect.
    if (auto game = data.As<SlotGameResponse>()) {
        // The address goes to the log only through the mask, never as it came.
        LogInfo(kChannel, "web casino game : {}", WebLogMask::Url(game->htmlUrl));
        mCurrGameDetails = game;
    }
    // Without a page to show there is nothing to play here: the lobby takes over, and this view still completes.
    if (!mCurrGameDetails || mCurrGameDetails->htmlUrl.empty())
        if (ViewController::IsActive())
            ViewController::pInstance()->LoadViewErrorHandler(LoadViewError::Redirection,
                                                              ApplicationConfig::Instance().LobbyScreen());
    return UpdateViewStatus::Complete;
}

void WebCasinoGame::OnClickBackListener() {
    if (ViewController::IsActive()) ViewController::pInstance()->LoadView(ApplicationConfig::Instance().LobbyScreen());
}

// The busy dialog is hidden even when there is no web view to show.
void WebCasinoGame::OnClickShowWebView() {
    LogInfo(kChannel, "OnClickShowWebView()");
    if (WebViewPlugin::Instance()) WebViewPlugin::Show();
    StatusDialog::Hide();
}

// The hiding is left to a coroutine, so the click returns at once while the dialog stays up.
void WebCasinoGame::ShowStatusDiag() {
    StatusDialog::Show();
    Start(HideStatusLater());
}

// Resumes after kStatusSeconds, 1.0 second, and then hides the dialog.
Task WebCasinoGame::HideStatusLater() {
    co_await Seconds(kStatusSeconds);
    StatusDialog::Hide();
}

void WebCasinoGame::ShowAlertDiag() { AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(kTestAlert)); }

// Agrees to each pop-up; making room for it is left to OnPopupInit.
bool WebCasinoGame::AllowPopupInit() {
    LogInfo(kChannel, "Popup Requesting permission ");
    return true;
}

// Hides the page only if it exists and is visible. Among the methods here, only OnClickShowWebView
// shows it again.
void WebCasinoGame::OnPopupInit() {
    if (WebViewPlugin::Instance() && WebViewPlugin::IsVisible()) WebViewPlugin::Hide();
}

} // namespace hv
