#include "account/login/ZentSignninPopupHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "app/core/AssetParser.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

namespace {
constexpr const char* kAddressRefused = "1033";
} // namespace

HV_COMPONENT(ZentSignninPopupHandler);

void ZentSignninPopupHandler::Describe(Class<ZentSignninPopupHandler>& c) {
    c.Extends<AccountForm>();
    c.Field("_HelpButton", &ZentSignninPopupHandler::_HelpButton);
    c.Field("_GetHelpPrefab", &ZentSignninPopupHandler::_GetHelpPrefab);
    c.Method("OnClickSignIn", &ZentSignninPopupHandler::OnClickSignIn);
    c.Method("OnClickHelp", &ZentSignninPopupHandler::OnClickHelp);
}

void ZentSignninPopupHandler::OnEnabled() {
    AccountForm::OnEnabled();
    ShowHelp(false);
}

void ZentSignninPopupHandler::ShowHelp(bool shown) {
    if (_HelpButton) _HelpButton->SetActive(shown);
}

void ZentSignninPopupHandler::OnClickSignIn() {
    if (!CheckInput()) return;
    ShowHelp(false);
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->Login(this, this);
}

void ZentSignninPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                            std::shared_ptr<AutheticationResponse> response) {
    const bool refused =
        status == LoginStatus::Failed && aInfo && aInfo->message && aInfo->message->Code == kAddressRefused;
    AccountForm::LoginResponse(status, aInfo, response);
    if (refused) ShowHelp(true);
}

void ZentSignninPopupHandler::OnClickHelp() {
    if (_GetHelpPrefab.empty()) return;
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager) return;
    ShowError({});
    ShowHelp(false);
    const std::string email = UserEmail();
    Owner()->SetActive(false);
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(_GetHelpPrefab, manager->Owner());
    if (auto parser = popup->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(email)});
}

} // namespace hv
