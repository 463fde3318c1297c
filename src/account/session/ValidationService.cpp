#include "account/session/ValidationService.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/AuthRequest.h"
#include "net/rts/RtsManager.h"
#include <chrono>

namespace hv {

HV_COMPONENT(ValidationService);

namespace {

double WallSeconds() {
    auto now = Engine::Get().GetClock().WallNow().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

bool IsOutstanding(const std::shared_ptr<HTTPRequest>& request) {
    if (!request) return false;
    HTTPRequestState state = request->State();
    return state == HTTPRequestState::Queued || state == HTTPRequestState::RequestSent ||
           state == HTTPRequestState::ResponseRecived;
}

} // namespace

Ref<ValidationService> ValidationService::Init() {
    if (mInstance) return mInstance;
    Ref<Object> object = Engine::Get().GetWorld().Create(InstanceName);
    object->MakePersistent();
    mInstance = object->Add<ValidationService>();
    return mInstance;
}

void ValidationService::StopService() {
    if (!mInstance) return;
    mInstance->ClearRequests();
    Ref<Object> object = mInstance->Owner();
    mInstance.Reset();
    DestroyNow(object);
}

void ValidationService::ResetLogin() { mValidateTockenTime = WallSeconds() + kKeepAliveSeconds; }

void ValidationService::OnFrame() {
    switch (SessionNetwork::State()) {
    case NetworkState::READY:
    case NetworkState::PROCESSING:
        if (mValidateTockenTime && WallSeconds() >= *mValidateTockenTime) {
            mValidateTockenTime.reset();
            ValidateLogin();
        }
        return;
    case NetworkState::AUTHENTICATING:
    case NetworkState::RE_AUTHENTICATING:
    case NetworkState::FAILED:
        StopService();
        return;
    default:
        return;
    }
}

void ValidationService::ValidateLogin() {
    if (IsOutstanding(mLoginRequest)) return;
    mLoginRequest = HttpRefactoring::AuthRequest::CreateRequest(
        RequestType::POST, URIList::KEEP_SESSION_ALIVE,
        HTTPResponseDelegate::Bind(this, &ValidationService::ValidateZentTockenListner),
        HttpRequestPriority::VALIDATION);
    mLoginRequest->AddData(Json::MakeObject());
    mLoginRequest->SendReq();
}

void ValidationService::ValidateZentTockenListner(const HTTPResponse& response) {
    ResetLogin();
    ResponseStatus status = response.responseStatus;
    if (status != ResponseStatus::Fail && status != ResponseStatus::ServerError &&
        status != ResponseStatus::SessionError)
        return;
    AlertDialog::Create(FailureAlert(response));
}

std::shared_ptr<AlertDialogInfo> ValidationService::FailureAlert(const HTTPResponse& response) {
    auto alert = response.alertinfo ? response.alertinfo
                                    : AlertDialogInfo::GetSimpleAlertDialog(NetText("ERR_HTTP_SERVER_UNABLE_TO_REACH"));
    if (!alert->message) alert->message = std::make_shared<AlertMessage>();
    alert->message->Actions = {AlertDialogAction(AlertButton::OK(), AlertButtonCommand::LOGIN)};
    AuthService::UseCommandRouter(alert);
    return alert;
}

void ValidationService::OnAppFocus(bool focused) {
    if (focused) InvokeNetwork();
}

void ValidationService::InvokeNetwork() {
    if (RtsManager::IsRtsLoggedIn() && SessionNetwork::State() != NetworkState::GET_Rts_LOBBY) {
        LogInfo("account", "App Invoked & Session Active");
        return;
    }
    LogInfo("account", "App Invoked & Rts In Active");
    AuthService::GetLobbyData();
}

void ValidationService::ClearRequests() {
    if (mLoginRequest) mLoginRequest->ClearRequest();
    mLoginRequest.reset();
}

void ValidationService::OnDestroyed() {
    ClearRequests();
    if (mInstance.Get() == this) mInstance.Reset();
}

} // namespace hv
