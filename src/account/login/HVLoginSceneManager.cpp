/*
 * Runs the sign-in scene: it shows the screen that belongs to the navigator's current view, starts
 * guest and social sign-ins, and acts on their answers. UpdateView switches the screens and,
 * through Show, chooses who gets the back key; OnViewSwitchComplete does what has to wait until
 * the switch is over. LoginResponse is the common end of the sign-ins: success stores what later
 * scenes need and starts LoginSuccessAction, while a refusal opens a dialog whose button returns
 * to one of the two alert listeners.
 */
#include "account/login/HVLoginSceneManager.h"
#include "account/login/GuestLoginRequest.h"
#include "account/login/LoginViews.h"
#include "account/login/MigrateUserPopupHandler.h"
#include "account/login/MigrationPopupHandler.h"
#include "account/login/SocialLoginRequest.h"
#include "account/records/AutheticationResponse.h"
#include "account/session/AuthService.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/IZentBackListener.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "media/device/AnalyticsPluginHandler.h"
#include "media/location/ZtLocationServicePluginHandler.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(HVLoginSceneManager);

namespace {

// Portrait and landscape IDs count as the same view, and a null view matches none.
bool IsView(const ViewID* view, const ViewID& portrait, const ViewID& landscape) {
    return view && (view->Equals(&portrait) || view->Equals(&landscape));
}

} // namespace

void HVLoginSceneManager::Describe(Class<HVLoginSceneManager>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("_SignInScreenGO", &HVLoginSceneManager::_SignInScreenGO);
    c.Field("_EmailSignInMigrationScreenGO", &HVLoginSceneManager::_EmailSignInMigrationScreenGO);
    c.Field("_ZentSighUpScreen", &HVLoginSceneManager::_ZentSighUpScreen);
    c.Field("_AgeVerification", &HVLoginSceneManager::_AgeVerification);
    c.Field("_EmailConformation", &HVLoginSceneManager::_EmailConformation);
    c.Field("_SetPassword", &HVLoginSceneManager::_SetPassword);
    c.Field("_EnterPassword", &HVLoginSceneManager::_EnterPassword);
    c.Field("_ForgotPassword", &HVLoginSceneManager::_ForgotPassword);
    c.Field("_SelfExcludeConfirmation", &HVLoginSceneManager::_SelfExcludeConfirmation);
    c.Field("_StarterBonus1", &HVLoginSceneManager::_StarterBonus1);
    c.Field("_StarterBonus2", &HVLoginSceneManager::_StarterBonus2);
    c.Field("_StarterBonus3", &HVLoginSceneManager::_StarterBonus3);
    c.Method("OnClickGuest", &HVLoginSceneManager::OnClickGuest);
    c.Method("OnClickSignInView", &HVLoginSceneManager::OnClickSignInView);
    c.Method("OnClickRegisterView", &HVLoginSceneManager::OnClickRegisterView);
    c.Method("OnClickWelcomeView", &HVLoginSceneManager::OnClickWelcomeView);
    c.Method("OnClickTOS", &HVLoginSceneManager::OnClickTOS);
    c.Method("OnClickPrivacyPolicy", &HVLoginSceneManager::OnClickPrivacyPolicy);
    c.Method("ChangeInstance", &HVLoginSceneManager::ChangeInstance);
}

void HVLoginSceneManager::OnCreated() {
    ViewController::pInstance()->ZentSceneManager(Ref<ZentSceneManager>(this));
    // The sign-in views are portrait, whichever screen came before.
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
}

void HVLoginSceneManager::Show(const Ref<Object>& object, bool on, bool takesBackKey) {
    if (!object) return;
    object->SetActive(on);
    // Only the screen being shown may touch the back listener. UpdateView hides the other screens
    // in the same pass, some of them after the right one is shown, and those calls must not clear
    // what it registered.
    if (!on || !takesBackKey) return;
    // Cleared first, so a shown screen without a listener does not leave the back key with the
    // screen before it.
    activeViewBackListerner = nullptr;
    for (const auto& component : object->Components())
        if (dynamic_cast<IZentBackListener*>(component.get()))
            activeViewBackListerner = Ref<Component>(component.get());
}

UpdateViewStatus HVLoginSceneManager::UpdateView(const ViewID* view, const Value& data) {
    const auto& p = ZENTGameState::LoginPortrait();
    const auto& l = ZENTGameState::Login();
    // Text as view data names the provider a guest is converting to. Without it the conversion is
    // dropped, except on the confirmation and consent views, which are steps within a sign-in and
    // must not end it.
    if (const std::string* provider = data.Get<std::string>()) {
        mIsUserConversion = *provider;
    } else if (!IsView(view, p.Email_Conformation, l.Email_Conformation) &&
               !IsView(view, p.SelfExcludeConfirmation, l.SelfExcludeConfirmation)) {
        mIsUserConversion.clear();
        AuthService::CancelUserConversion();
    }
    // The form that asked for this view waited behind the busy dialog; the view it wanted is here.
    StatusDialog::Hide();
    Show(_SignInScreenGO, IsView(view, p.SignIn, l.SignIn));
    // Two views share this one screen, so both are tested in a single call; separate calls would
    // let the second hide what the first showed.
    Show(_EmailSignInMigrationScreenGO,
         IsView(view, p.Email_Migrate, l.Email_Migrate) || IsView(view, p.WelcomScreen, l.WelcomScreen));
    bool signup = IsView(view, p.ZENTSignup, l.ZENTSignup);
    Show(_ZentSighUpScreen, signup);
    // A guest's conversion to a social account starts that sign-in as soon as the registration view is up.
    if (signup) StartSocialSignIn(mIsUserConversion);
    Show(_AgeVerification, IsView(view, p.AgeVerificationForm, l.AgeVerificationForm));
    Show(_EmailConformation, IsView(view, p.Email_Conformation, l.Email_Conformation));
    // The three password screens pass false: showing them leaves the registered back listener as
    // it is.
    Show(_SetPassword, IsView(view, p.Set_Password, l.Set_Password), false);
    Show(_EnterPassword, IsView(view, p.Enter_Password, l.Enter_Password), false);
    Show(_ForgotPassword, IsView(view, p.Forgot_Password, l.Forgot_Password), false);
    bool consent = IsView(view, p.SelfExcludeConfirmation, l.SelfExcludeConfirmation);
    Show(_SelfExcludeConfirmation, consent);
    // The consent screen is filled after it has been activated. Its data is wrapped as the single
    // argument, so the parser finds it at index 0.
    if (consent && _SelfExcludeConfirmation && !data.IsNull())
        if (auto parser = _SelfExcludeConfirmation->Get<AssetParser>())
            parser->SetAsset(Value(Ref<Component>(this)), Args{data});
    return UpdateViewStatus::Complete;
}

void HVLoginSceneManager::OnViewSwitchComplete(const ViewID* currView, const ViewID* prevView) {
    const auto& p = ZENTGameState::LoginPortrait();
    const auto& l = ZENTGameState::Login();
    if (IsView(currView, p.SignIn, l.SignIn) || IsView(currView, p.WelcomScreen, l.WelcomScreen)) {
        const auto& switchGame = ZENTGameState::SwitchGame();
        // Tells arrival from the splash screen or a game switch from moving about within the
        // scene. Only the former may sign in without a click; otherwise returning to the welcome
        // view would start a sign-in again.
        bool fromLaunch = prevView && (prevView->Equals(&ZENTGameState::SplashScreen().SplashScreen) ||
                                       prevView->Equals(&switchGame.LoginLandscapeView) ||
                                       prevView->Equals(&switchGame.LoginPortraitView));
        std::string email = UserProperty::UserEmail().value_or("");
        auto entry = _EmailSignInMigrationScreenGO ? _EmailSignInMigrationScreenGO->Get<MigrateUserPopupHandler>()
                                                   : Ref<MigrateUserPopupHandler>();
        // Needs all three: the entry form, an arrival from launch and a stored address.
        if (entry && fromLaunch && !email.empty()) entry->SignInByEmail(email);
        // Runs on each arrival at the sign-in or welcome view, whether or not a sign-in was
        // started.
        ViewController::pInstance()->ClearStateCollection();
    } else if (IsView(currView, p.AgeVerificationForm, l.AgeVerificationForm) &&
               AuthService::IsProcessingUserConversion) {
        // The guest's session ends here; the code view stays for the new account.
        AuthService::ClearSession(false, true);
    }
}

void HVLoginSceneManager::OnClickBackListener() {
    auto* listener = dynamic_cast<IZentBackListener*>(activeViewBackListerner.Get());
    // Without a listener the key does nothing. A listener that returns true has dealt with the
    // key, as the confirmation view does to stay in place; false lets the navigation below run.
    if (!listener || listener->OnClickBack()) return;
    auto navigator = ViewController::pInstance();
    const auto& p = ZENTGameState::LoginPortrait();
    const auto& l = ZENTGameState::Login();
    // The welcome view is the root of the scene: back leaves the app there and goes one view back
    // elsewhere.
    if (IsView(navigator->ActiveView(), p.WelcomScreen, l.WelcomScreen))
        GorvikUtils::QuitApp();
    else
        navigator->LoadPreviousView();
}

void HVLoginSceneManager::OnClickTOS() { loginviews::OpenTerms(Owner(), false); }

void HVLoginSceneManager::OnClickPrivacyPolicy() { loginviews::OpenPrivacyPolicy(Owner(), false); }

void HVLoginSceneManager::ChangeInstance() {
    // Either the build constant or developer mode is enough to open the instance scene.
    if (Constants::ENABLE_CHANGE_INSTANCE || ApplicationProperty::DeveloperMode())
        Engine::Get().GetScenes().Load(Constants::CHANGE_INSTANCE_SCENE);
}

void HVLoginSceneManager::StartSocialSignIn(const std::string& provider) {
    // A provider that is neither of the two starts nothing, so UpdateView can pass on its stored
    // value unchecked, even when no conversion is running.
    if (provider == FacebookLoginRequest::kProvider) {
        StatusDialog::Show();
        FacebookLoginRequest::CreateRequest()->Login(this, this);
    } else if (provider == AppleLoginRequest::kProvider) {
        StatusDialog::Show();
        AppleLoginRequest::CreateRequest()->Login(this, this);
    }
}

void HVLoginSceneManager::OnClickSignInView() {
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().SignIn);
}

void HVLoginSceneManager::OnClickRegisterView() {
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().ZENTSignup);
}

void HVLoginSceneManager::OnClickWelcomeView() {
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
}

void HVLoginSceneManager::GueslLogin() {
    StatusDialog::Show();
    // The manager is both the credentials source and the handler, so the answer returns to
    // LoginResponse.
    GuestLoginRequest::CreateRequest()->Login(this, this);
}

bool HVLoginSceneManager::OfferStarterBonus(const std::shared_ptr<AutheticationResponse>& response,
                                            NewAccountBonus newAccount, Ref<Object> parent) {
    // True means a pop-up was opened and has the response. False means none was, and this method
    // has then not hidden the busy dialog.
    if (!response) return false;
    const std::string* chosen = nullptr;
    // The kind selects the template for new accounts only; _StarterBonus2 does not depend on it.
    const std::string& newAccountTemplate = newAccount == NewAccountBonus::Activated ? _StarterBonus3 : _StarterBonus1;
    // Chip offers take precedence over starter data. Exactly two offers choose _StarterBonus2,
    // while one or three choose the new-account template. Without offers, the MigratedUser flag
    // makes the same choice.
    const auto& offers = response->StarterChips;
    const auto& starter = response->StarterData;
    if (offers && !offers->empty())
        chosen = offers->size() == 2 ? &_StarterBonus2 : &newAccountTemplate;
    else if (starter)
        chosen = starter->MigratedUser ? &_StarterBonus2 : &newAccountTemplate;
    if (!chosen) return false;
    // Compares addresses, not texts, so the test still tells the templates apart if two fields
    // hold the same name. The registration is reported before the checks below, and so also counts
    // when no pop-up can be opened.
    if (chosen == &newAccountTemplate)
        OnRegistrationComplete(response->SessionInfo ? response->SessionInfo->Provider : std::string());
    if (chosen->empty() || !parent) return false;
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(*chosen, parent);
    // The pop-up gets this manager as its opener and the whole response as its argument.
    if (auto parser = popup->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(response)});
    StatusDialog::Hide();
    return true;
}

void HVLoginSceneManager::OnRegistrationComplete(const std::string& provider) {
    if (provider.empty()) return;
    // Maps provider codes to the method names used in the event: "GUST" is reported as "Guest" and
    // "APL" as "Apple".
    static constexpr std::pair<const char*, const char*> kMethods[] = {
        {"HVQT", "Email"}, {"FB", "Facebook"}, {"GUST", "Guest"}, {"APL", "Apple"}};
    std::string method;
    for (auto [code, name] : kMethods)
        if (provider == code) method = name;
    AnalyticsPluginHandler::CompletedRegistrationEvent(method);
}

void HVLoginSceneManager::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                        std::shared_ptr<AutheticationResponse> response) {
    if (status == LoginStatus::Success) {
        // The answer's messages for the player wait for the lobby, which shows them once it is ready.
        const auto* actions = response ? &response->ActionInfoList : nullptr;
        // Checks in turn for a response, a list and at least one entry. Failing any of them leaves
        // AlertActionsInfo as it was.
        if (actions && *actions && !(*actions)->empty()) {
            auto messages = std::make_shared<std::vector<std::shared_ptr<AlertMessage>>>();
            for (const Json& node : **actions)
                messages->push_back(AlertMessage::Parse(node));
            UserProperty::AlertActionsInfo = messages;
        }
        // The loyalty-card link prompt waits for the lobby; the geofences go to the location plugin with the
        // session they belong to. A block the answer left out keeps what was stored before.
        if (response && response->TrellisCardMigrationPopupInfo)
            UserProperty::LinkTrellisCardPopupInfo = response->TrellisCardMigrationPopupInfo;
        // The fences are passed on only together with a non-empty session token, since the plugin
        // is configured with both.
        if (response && response->SessionInfo && !response->SessionInfo->ZentToken.empty() && response->GeoFencesInfo)
            ZtLocationServicePluginHandler::Config(response->GeoFencesInfo->ToJSONString(),
                                                   response->SessionInfo->ZentToken);
        // Started last, because it loads the next view and the values stored above must be in
        // place by then.
        Start(LoginSuccessAction());
    } else {
        // A refusal without a message opens no dialog; it only takes down the busy dialog and is
        // logged.
        if (aInfo && aInfo->message) {
            const std::string& code = aInfo->message->Code;
            if (code == AlertMessageCode::USER_MIGRATE || code == AlertMessageCode::USER_MIGRATE_INPUR) {
                // The migration prompt answers through its own listener: declining goes on to the lobby.
                aInfo->actionCB = AlertResponseDelegate::Bind(this, &HVLoginSceneManager::AlertDialogActionListener);
                // If the migration pop-up does not open, the plain dialog shows the same info. The
                // callback is bound beforehand, so the answer reaches the same listener either
                // way.
                if (!MigrationPopupHandler::Open(aInfo)) AlertDialog::Create(aInfo);
            } else {
                aInfo->actionCB = AlertResponseDelegate::Bind(this, &HVLoginSceneManager::AlertActionListener);
                AlertDialog::Create(aInfo);
            }
        }
        StatusDialog::Hide();
    }
    LogInfo("account", "Login Status : {}",
            status == LoginStatus::Success  ? "Success"
            : status == LoginStatus::Failed ? "Failed"
            : status == LoginStatus::Busy   ? "Busy"
                                            : "Duplicate");
}

void HVLoginSceneManager::AlertActionListener(const std::shared_ptr<AlertDialogInfo>& alertInfo) {
    if (!alertInfo) return;
    // Guest sign-in is handled here because it needs this manager as credentials and handler;
    // other commands go through the router.
    if (alertInfo->command == AlertButtonCommand::GUEST_LOGIN) {
        GueslLogin();
        return;
    }
    // The router works on a copy, so the dialog's own info keeps its callback. The copy's actionCB
    // is then called with the copy itself.
    auto routed = std::make_shared<AlertDialogInfo>(*alertInfo);
    AuthService::UseCommandRouter(routed);
    routed->actionCB(routed);
}

void HVLoginSceneManager::AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alertInfo) {
    if (!alertInfo) return;
    // Declining the migration counts as a finished sign-in, so it takes the same path as success.
    // A real command is routed as in AlertActionListener.
    if (alertInfo->command.empty() || alertInfo->command == "NONE") {
        Start(LoginSuccessAction());
        return;
    }
    auto routed = std::make_shared<AlertDialogInfo>(*alertInfo);
    AuthService::UseCommandRouter(routed);
    routed->actionCB(routed);
}

Task HVLoginSceneManager::LoginSuccessAction() {
    // Closes the sign-in: mode and orientation are set before the next view is loaded, so that
    // view starts with both in place.
    StatusDialog::Hide();
    // Opening this scene counts as the sports mode's sign-in; a player signed in here plays the slots, in
    // landscape.
    ApplicationConfig::UpdateMode(ApplicationConfig::Mode::SLOTS);
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::LandscapeLeft);
    // The loyalty-card menu item sends a player without a session here, and back to the card's view afterwards.
    const ViewID* target = UserProperty::ReturnToTrellisScene
                               ? &ZENTGameState::HVTrellisPortrait().HVTrellisPortraitView
                               : ApplicationConfig::Instance().LobbyScreen();
    // Checked after the choice above and overrides it: with both flags set, the Brix view wins
    // over the card's view.
    if (UserProperty::ReturnToShow) target = &ZENTGameState::SwitchGame().Brix;
    // Cleared at once so that it steers one sign-in only.
    UserProperty::ReturnToShow = false;
    // The lobby's ID is a pointer and may be null; nothing is loaded then.
    if (target) ViewController::pInstance()->LoadView(target);
    // This co_await is what makes the function a coroutine that can be passed to Start; the work
    // above is done before it yields.
    co_await NextFrame();
}

} // namespace hv
