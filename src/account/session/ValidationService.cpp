/*
 * A wall-clock deadline drives the keep-alive: the frame step sends the request once the deadline
 * has passed, and the answer sets the next deadline, so a second keep-alive doesn't start while
 * one is out. Init creates the component but arms nothing; StartService has to follow before the
 * first request can go. The one instance is held in a static reference, which both StopService and
 * destruction by the engine clear along with the pending requests. The position for the location
 * check is static too and outlives the component.
 */
#include "account/session/ValidationService.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/AuthRequest.h"
#include "net/rts/RtsManager.h"
#include <charconv>
#include <chrono>

namespace hv {

HV_COMPONENT(ValidationService);

namespace {

// Fractional seconds since the clock's epoch, the same scale as mValidateTockenTime, so the two
// can be compared directly.
double WallSeconds() {
    auto now = Engine::Get().GetClock().WallNow().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

// An empty pointer counts as free to send. A request whose response has arrived still counts as
// outstanding until its state moves on, which keeps a new one from replacing it too early.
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

// The owner is fetched first because it is reached through mInstance. The reference is then
// emptied before the object goes, so Exists() is already false while OnDestroyed runs, and the
// second ClearRequests there finds nothing left to clear.
void ValidationService::StopService() {
    if (!mInstance) return;
    mInstance->ClearRequests();
    Ref<Object> object = mInstance->Owner();
    mInstance.Reset();
    DestroyNow(object);
}

// Counts from now, not from the old deadline: called at second 1000 it gives 1120, and a call at
// 1050 moves that to 1170.
void ValidationService::ResetLogin() { mValidateTockenTime = WallSeconds() + kKeepAliveSeconds; }

void ValidationService::OnFrame() {
    switch (SessionNetwork::State()) {
    case NetworkState::READY:
    case NetworkState::PROCESSING:
        if (mValidateTockenTime && WallSeconds() >= *mValidateTockenTime) {
            // Emptied before sending, or the next frame would find the deadline still passed and
            // try again. If ValidateLogin turns back because a request is out, that request's
            // answer sets the deadline anew.
            mValidateTockenTime.reset();
            ValidateLogin();
        }
        return;
    case NetworkState::AUTHENTICATING:
    case NetworkState::RE_AUTHENTICATING:
    case NetworkState::FAILED:
        // This destroys the object the method is running on, so nothing after it may touch a
        // member.
        StopService();
        return;
    default:
        return;
    }
}

std::shared_ptr<HTTPRequest> ValidationRequest::CreateValidateLoginRequest(HTTPResponseDelegate callback) {
    auto request = HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, URIList::KEEP_SESSION_ALIVE,
                                                               std::move(callback), HttpRequestPriority::VALIDATION);
    request->AddData(Json::MakeObject());
    return request;
}

std::shared_ptr<HTTPRequest> ValidationRequest::CreateValidateGPSRequest(const GPS& gps,
                                                                         HTTPResponseDelegate callback) {
    auto request = HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, URIList::VALIDATE_GPS,
                                                               std::move(callback), HttpRequestPriority::VALIDATION);
    std::vector<HTTPParamKey> keys{HTTPParamKey::ClientIdentity};
    if (AuthService::IsZentTockenAvailable()) keys.push_back(HTTPParamKey::ZentTocken);
    request->AddData(keys);
    std::vector<HttpRequestParameter> fixed;
    // With no location to give, the entry is left out and the app's identity and version are still
    // sent.
    if (auto location = HTTPRequestData::GetGpsJson(gps)) fixed.push_back(*location);
    fixed.push_back(HTTPRequestData::AppIdentity());
    fixed.push_back(HTTPRequestData::AppVersion());
    request->AddData(fixed);
    request->AddData(Json::MakeObject());
    return request;
}

void ValidationService::ValidateLogin() {
    if (IsOutstanding(mLoginRequest)) return;
    mLoginRequest = ValidationRequest::CreateValidateLoginRequest(
        HTTPResponseDelegate::Bind(this, &ValidationService::ValidateZentTockenListner));
    mLoginRequest->SendReq();
}

// The cache is filled on the first call, so a position stored later isn't seen by this run. The
// caller gets a reference to the cache itself, and a change made through it stays.
GPS& ValidationService::GpsData() {
    if (!mGpsData) {
        // The stored position is a number written as text; anything else reads as 0.
        auto text = [](const char* key) {
            std::string stored = PlayerPrefs::GetString(key);
            double value = 0;
            // Parsing stops at the first character that doesn't fit and leaves 0 when nothing
            // could be read: "12.5abc" gives 12.5, "abc" gives 0. It ignores the locale, so the
            // decimal sign must be a point.
            std::from_chars(stored.data(), stored.data() + stored.size(), value);
            char buffer[32];
            // Writes the shortest text that reads back as the same number, so "45.4640" becomes
            // "45.464". That takes at most 24 characters for a double, which the buffer holds.
            auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, written.ptr);
        };
        mGpsData = GPS{text(Constants::LATITUDE), text(Constants::LONGITUDE)};
    }
    return *mGpsData;
}

void ValidationService::ValidateGPS() {
    if (IsOutstanding(mGpsRequest)) return;
    mGpsRequest = ValidationRequest::CreateValidateGPSRequest(
        GpsData(), HTTPResponseDelegate::Bind(this, &ValidationService::ValidateGpsListner));
    mGpsRequest->SendReq();
}

// A failed location check ends in the log at most; it raises no alert and leaves the keep-alive
// deadline alone.
void ValidationService::ValidateGpsListner(const HTTPResponse& response) {
    bool failed =
        response.responseStatus == ResponseStatus::Fail || response.responseStatus == ResponseStatus::ServerError;
    if (failed && !response.httpErrorText.empty()) LogWarning("account", "{}", response.httpErrorText);
}

void ValidationService::ValidateZentTockenListner(const HTTPResponse& response) {
    // Re-armed before the status is looked at, so a failed check doesn't end the cycle.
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
    // The buttons are kept in the message, so an alert without one gets an empty message first.
    // The actions assigned next replace those the server sent, and they are written into the
    // response's own alert object where it brought one.
    if (!alert->message) alert->message = std::make_shared<AlertMessage>();
    alert->message->Actions = {AlertDialogAction(AlertButton::OK(), AlertButtonCommand::LOGIN)};
    AuthService::UseCommandRouter(alert);
    return alert;
}

void ValidationService::OnAppFocus(bool focused) {
    if (focused) InvokeNetwork();
}

void ValidationService::InvokeNetwork() {
    // A log-in whose state is still GET_Rts_LOBBY doesn't count as active, so the lobby data is
    // requested again in that case too.
    if (RtsManager::IsRtsLoggedIn() && SessionNetwork::State() != NetworkState::GET_Rts_LOBBY) {
        LogInfo("account", "App Invoked & Session Active");
        return;
    }
    LogInfo("account", "App Invoked & Rts In Active");
    AuthService::GetLobbyData();
}

// The callbacks are bound to this component, so both requests are cleared before it goes away.
// Emptying the pointers makes a second call do nothing.
void ValidationService::ClearRequests() {
    if (mLoginRequest) mLoginRequest->ClearRequest();
    mLoginRequest.reset();
    if (mGpsRequest) mGpsRequest->ClearRequest();
    mGpsRequest.reset();
}

void ValidationService::OnDestroyed() {
    ClearRequests();
    // The comparison keeps the end of one component from emptying a reference that points to
    // another, or that StopService has already emptied.
    if (mInstance.Get() == this) mInstance.Reset();
}

} // namespace hv
