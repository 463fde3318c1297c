/*
 * Carries one REST call from its parts to a classified answer. SendReq resolves the endpoint
 * entry, has GenerateReuqest fill the shared record, and hands the request to the pump, either at
 * once or from the location callback. GeneratePostData then rebuilds body and headers for an
 * attempt, and HttpTransfer::From, ParseHTTPResponse and ProcessResponse turn the result into a
 * status with an alert. The record in mRequestData is the common ground: its state drives
 * SendReq_Async, and it must exist before headers, ids or post data can be made.
 */
#include "net/HTTPRequest.h"

#include "engine/Log.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPManager.h"
#include "net/HTTPRequestData.h"
#include "net/NetNeighbours.h"

#include <ctime>
#include <fmt/format.h>

namespace hv {

namespace {

constexpr const char* kContentType = "application/json";
constexpr const char* kLocationLog = "LocationResponseListener() - ";

/// The app-wide alert-command router, looked up when the button is pressed.
AlertResponseDelegate AlertRouter() {
    return AlertResponseDelegate::Function([](const std::shared_ptr<AlertDialogInfo>& info) {
        if (auto& router = NetNeighbours::Get().alertDialogActionListener) router(info);
    });
}

/// Every scalar of the body travels as a string.
Json Stringified(const Json& node) {
    // Walks the tree and builds a new one, leaving the source untouched. Null is the exception
    // among the scalars: it stays null and does not become text.
    if (node.IsObject()) {
        Json out = Json::MakeObject();
        for (auto& [key, value] : node.Members())
            out.Set(key, Stringified(value));
        return out;
    }
    if (node.IsArray()) {
        Json out = Json::MakeArray();
        for (auto& element : node.Elements())
            out.Push(Stringified(element));
        return out;
    }
    if (node.IsNull()) return node;
    return Json::FromText(node.Text());
}

void SetParameter(Json& body, const HttpRequestParameter& parameter) {
    // An empty key or value leaves the member out of the body altogether, so the service sees it
    // as missing, not as "".
    if (parameter.Key.empty() || parameter.Value.empty()) return;
    body.SetText(parameter.Key, parameter.Value);
}

/// The reader refuses text that starts as JSON and is broken; anything else that is no JSON reads as no alert.
bool LooksLikeJson(std::string_view body) {
    // The npos test comes before the index, so empty or blank text answers false without reading
    // past the end. "OK" also gives false and is not parsed, while " {x" gives true and goes to
    // the parser.
    size_t first = body.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
}

bool IsErrorAlert(const AlertDialogInfo& alert) { return alert.type == AlertMessageType::ERROR; }

std::string FirstCommand(const AlertMessage& message) {
    return message.Actions.empty() ? std::string() : message.Actions.front().Command;
}

} // namespace

HTTPRequest::~HTTPRequest() = default;

bool HTTPRequest::AllowLogging() const { return NetNeighbours::Get().enableDebug; }
bool HTTPRequest::AllowDataCollection() const { return NetNeighbours::Get().allowDataCollection; }

void HTTPRequest::Initialize(RequestType type, HTTPResponseDelegate callback, std::string version,
                             HttpRequestPriority priority) {
    mRequestType = type;
    mResponseCB = std::move(callback);
    mVersion = std::move(version);
    mPriority = priority;
}

void HTTPRequest::Initialize(RequestType type, HttpRequestPriority priority) {
    mRequestType = type;
    mPriority = priority;
}

void HTTPRequest::Initialize(RequestType type, URIList key, HTTPResponseDelegate callback, HttpRequestPriority priority,
                             bool gpsRequired) {
    // Goes through the first overload with an empty version, which also clears a version set
    // earlier.
    Initialize(type, std::move(callback), {}, priority);
    mRequestMethodKey = key;
    isGpsRequired = gpsRequired;
}

const std::vector<RequestPropertyKey>& HTTPRequest::PropertyKeys() {
    // Expanded on first use and kept from then on, so later changes in what REQUEST_PROPERTY()
    // returns have no effect on this request.
    if (!mPropertyKeys) mPropertyKeys = ExpandRequestProperty(REQUEST_PROPERTY());
    return *mPropertyKeys;
}

bool HTTPRequest::HasFlag(RequestPropertyKey key) {
    for (auto flag : PropertyKeys())
        if (flag == key) return true;
    return false;
}

void HTTPRequest::AddFlag(RequestPropertyKey key) {
    // The family's own keys must be expanded before the push: PropertyKeys() skips the expansion
    // once the list exists. A PARALLEL flag counts only if it is added before Enqueue() picks the
    // lane.
    if (!mPropertyKeys) mPropertyKeys = ExpandRequestProperty(REQUEST_PROPERTY());
    mPropertyKeys.value().push_back(key);
}

void HTTPRequest::AddData(const std::vector<HTTPParamKey>& keys) {
    mDynamicParameters.insert(mDynamicParameters.end(), keys.begin(), keys.end());
}

void HTTPRequest::AddData(const std::vector<HttpRequestParameter>& parameters) {
    mDefaultReqParameter.insert(mDefaultReqParameter.end(), parameters.begin(), parameters.end());
}

void HTTPRequest::AddData(const Json& node) {
    // The object is made before the node is checked, so even a node that is no object leaves an
    // empty custom object behind, which is enough for ValidateRequest() to accept a POST.
    if (!mCustomParameter.IsObject()) mCustomParameter = Json::MakeObject();
    if (!node.IsObject()) return;
    for (auto& [key, value] : node.Members())
        mCustomParameter.Set(key, value.Clone());
}

void HTTPRequest::AddDataText(std::string_view jsonText) {
    if (jsonText.empty()) return;
    // Broken text throws to the caller, before anything has been added.
    AddData(Json::ParseOrThrow(jsonText));
}

void HTTPRequest::AddHeaders(const std::map<std::string, std::string>& headers) {
    // Without a record the headers are dropped, not kept for later; the record first exists after
    // GenerateReuqest().
    if (!mRequestData) return;
    for (auto& [name, value] : headers)
        mRequestData->Headers.emplace(name, value);
}

std::string HTTPRequest::Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    // Only slashes at the seam are trimmed: "base//" and "/v1/" give "base/v1/". When one side is
    // empty, the other comes back with its slashes as they are.
    while (!a.empty() && a.back() == '/')
        a.remove_suffix(1);
    while (!b.empty() && b.front() == '/')
        b.remove_prefix(1);
    return std::string(a) + "/" + std::string(b);
}

std::string HTTPRequest::GetRequestUrl() const {
    std::string url = SERVER_URL();
    // The literal path counts only without an entry. With one, the parts are joined in the order
    // of the list below and empty parts add no slash: base "b", service path "s", no path and
    // version "v1" give "b/s/v1".
    if (!uRIConfigItem) return mRequestMethod.empty() ? url : Combine(url, mRequestMethod);
    for (auto* part : {&uRIConfigItem->_ServicePath, &uRIConfigItem->_URI, &uRIConfigItem->_Version})
        if (!part->empty()) url = Combine(url, *part);
    if (uRIConfigItem->_AppIdentifier) url = Combine(url, NetNeighbours::Get().appIdentity);
    return url;
}

const std::string& HTTPRequest::Url() const {
    // A lasting empty string, because the method returns a reference and needs something to refer
    // to while there is no record.
    static const std::string kNone;
    return mRequestData ? mRequestData->Url : kNone;
}

std::string HTTPRequest::GetPostData() const {
    Json body = Json::MakeObject();
    // Dynamic values are looked up again on each call, so a repeated attempt carries what they are
    // at that moment, not what they were when the request was filed.
    for (auto key : mDynamicParameters)
        SetParameter(body, HTTPRequestData::Dynamic(key));
    for (auto& parameter : mDefaultReqParameter)
        SetParameter(body, parameter);
    if (mCustomParameter.IsObject())
        for (auto& [key, value] : mCustomParameter.Members())
            body.Set(key, Stringified(value));
    return body.Dump();
}

bool HTTPRequest::ValidateRequest() {
    if (mRequestType == RequestType::GET) return true;
    // Tests whether data was added, not whether it reaches the body: a parameter with an empty
    // value passes here and is still left out by SetParameter.
    return !mDynamicParameters.empty() || !mDefaultReqParameter.empty() || mCustomParameter.IsObject();
}

std::shared_ptr<RequestData> HTTPRequest::GeneratePostData(const std::map<std::string, std::string>& headers) {
    if (!mRequestData) return nullptr;
    mRequestData->JsonData = GetPostData();
    mRequestData->Data = mRequestData->JsonData; // the text is UTF-8 already
    // Assigned afresh on each attempt, before the passed headers are added, so cookies from an
    // earlier attempt do not linger.
    mRequestData->Headers = {{"Content-Type", kContentType}};
    AddHeaders(headers);
    return mRequestData;
}

bool HTTPRequest::GenerateReuqest() {
    std::string server = SERVER_URL();
    // Both checks come before the record is touched, so a refused request keeps the state it had.
    if (server.empty() || !ValidateRequest()) return false;
    if (!mRequestData) mRequestData = std::make_shared<RequestData>();
    // The order matters from here: the hash is taken from the address, and GetRequestId() needs
    // both.
    mRequestData->Url = GetRequestUrl();
    mRequestData->Server = server;
    mRequestData->UrlHash = StringHash(mRequestData->Url);
    mRequestData->mThreadPriority = WWWThreadThreadPriority();
    // Made once per object; sending the same request again keeps its first id.
    if (mRequestId.empty()) mRequestId = GetRequestId();
    if (mRequestId.empty()) return false;
    mRequestData->RequestState = HTTPRequestState::Queued;
    mRequestData->RequestId = mRequestId;
    return true;
}

std::string HTTPRequest::GetRequestId() {
    if (!mRequestData || mRequestData->Url.empty()) return {};
    mGenerationTime = HTTPRequestData::Now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(mGenerationTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(mGenerationTime.time_since_epoch()).count() % 1000;
    // Address hash, then day, hour, minute and milliseconds. With hash -12, on the 7th at 09:05
    // and 42 ms into the second, the id is "-12_07:09:05:042".
    return fmt::format("{}_{:02}:{:02}:{:02}:{:03}", mRequestData->UrlHash, local.tm_mday, local.tm_hour, local.tm_min,
                       millis);
}

bool HTTPRequest::SendReq() {
    std::string name = ToString(mRequestMethodKey);
    // NONE names no endpoint: such a request goes to its literal path, or its bare base address, whatever the table.
    const URIConfigItem* entry =
        mRequestMethodKey == URIList::NONE ? nullptr : HTTPManager::Instance().GetURIInfo(name);
    // The entry is copied into the request. Without one, an entry from an earlier send is cleared,
    // so that GetRequestUrl() falls back to the literal path.
    if (entry)
        uRIConfigItem = *entry;
    else
        uRIConfigItem.reset();
    if (uRIConfigItem) {
        // These parameters must be added before GenerateReuqest(), whose validation counts them: a
        // POST with no data of its own passes when its entry asks for the token.
        if (uRIConfigItem->_SendZentTokenImplicitly) AddData(std::vector{HTTPParamKey::ZentTocken});
        if (uRIConfigItem->_AppIdentifierInPostReq) AddData(std::vector{HTTPRequestData::AppIdentity()});
    }
    if (!GenerateReuqest()) return false;
    auto& neighbours = NetNeighbours::Get();
    // isGpsRequired has an effect only together with an endpoint entry; without one, or without a
    // location provider, the request is queued straight away.
    bool wantsFix = uRIConfigItem && (uRIConfigItem->_EnableLocation || isGpsRequired);
    if (wantsFix && neighbours.getLocation) {
        // The callback holds a weak reference, so it does not keep the request alive: if the last
        // owner lets go before the fix arrives, nothing is queued. Until then State() already
        // reads Queued although the pump does not have the request yet.
        std::weak_ptr<HTTPRequest> self = weak_from_this();
        neighbours.getLocation(*uRIConfigItem, [self](Json geo, const std::string& status) {
            if (auto request = self.lock()) request->LocationResponseListener(std::move(geo), status);
        });
        return true;
    }
    Enqueue();
    return true;
}

void HTTPRequest::LocationResponseListener(Json geo, const std::string& status) {
    // No outcome stops the request; the status only decides whether coordinates go along. A denied
    // permission or an unknown status discards them, while a time-out or failure still sends those
    // that were passed.
    if (status == "PermissionDenied") {
        LogInfo("Http", "{}{}", kLocationLog, status);
        geo = Json();
    } else if (status == "Timeout" || status == "Failed" || status == "AccessDenied") {
        LogInfo("Http", "{}{}", kLocationLog, status);
    } else if (status != "Success") {
        geo = Json();
    }
    if (geo.IsObject() && geo.HasMembers()) AddData(geo);
    Enqueue();
}

void HTTPRequest::Enqueue() {
    // Throws std::bad_weak_ptr unless a shared_ptr owns the request, so it must not live on the
    // stack.
    auto self = shared_from_this();
    if (HasFlag(RequestPropertyKey::PARALLEL)) {
        HTTPManager::Instance().CreatePrellelReq(self);
        return;
    }
    // The priority matters in this lane only; the parallel branch above does not pass it on.
    HTTPManager::Instance().AddRequest(self, static_cast<int>(mPriority));
}

void HTTPRequest::RetryRequest() {
    // With the default of one retry, the first call raises the count from 0 to 1 and sets Pending;
    // a second call changes nothing, not even the state.
    if (!DoAllowRetry()) return;
    ++mCurrRetryCount;
    if (mRequestData) mRequestData->RequestState = HTTPRequestState::Pending;
}

void HTTPRequest::ClearRequest() {
    if (auto helper = mRequestGO.Get()) Destroy(helper->Owner());
    mRequestGO.Reset();
}

void HTTPRequest::SendResponse(const HTTPResponse& response) {
    if (mResponseCB) mResponseCB(response);
}

HTTPResponse HTTPRequest::ParseHTTPResponse(const HttpTransfer& transfer) {
    HTTPResponse response;
    const std::string& body = transfer.answer.body;
    // No error and no body is a failure without alert or text, so callers must not count on
    // alertinfo being set.
    if (transfer.error.empty() && body.empty()) {
        response.responseStatus = ResponseStatus::Fail;
        return response;
    }
    if (!transfer.error.empty()) {
        response.httpErrorText = NetText("ERR_HTTP_SERVER_UNABLE_TO_REACH");
        int digits = 0;
        while (digits < 3 && digits < static_cast<int>(transfer.error.size()) &&
               std::isdigit(static_cast<unsigned char>(transfer.error[digits])))
            ++digits;
        if (digits == 3) response.httpStatusCode = std::stoi(transfer.error.substr(0, 3));
        // Its buttons' commands go to the app-wide router, as a server alert's do.
        auto alert = AlertDialogInfo::GetAlertDialogInfo(&response, AlertRouter());
        if (alert && alert->message) alert->message->Value = NetText("ERR_HTTP_SERVER_UNABLE_TO_REACH");
        response.responseStatus = ResponseStatus::ServerError;
        response.alertinfo = alert;
        return response;
    }
    response.responseData = body;
    response.httpStatusCode = 200;
    if (LooksLikeJson(body)) response.responseJson = Json::ParseOrThrow(body); // a broken body is the answer's fault
    auto alert = AlertDialogInfo::GetAlertDialogInfo(&response, {});
    // An alert that is not of type ERROR does not spoil the success; it travels with the response
    // for display.
    if (!alert || !IsErrorAlert(*alert)) {
        response.isSuccess = true;
        response.responseStatus = ResponseStatus::Success;
        response.alertinfo = alert;
        return response;
    }
    if (!alert->message) return response;
    std::string first = FirstCommand(*alert->message);
    // Only the first button's command is looked at, and AUTO_LOGIN is tested before the message
    // code. An alert with AUTO_LOGIN and code DIRECT_PROCESS is therefore a SessionError, not a
    // RedirectionError.
    if (first == AlertButtonCommand::AUTO_LOGIN) {
        response.responseStatus = ResponseStatus::SessionError;
        alert->command = first;
    } else if (first == AlertButtonCommand::CLOSE || first == AlertButtonCommand::LOGIN ||
               alert->message->Code == AlertMessageCode::DIRECT_PROCESS) {
        response.responseStatus = ResponseStatus::RedirectionError;
        alert->command = first;
    } else {
        response.responseStatus = ResponseStatus::Fail;
    }
    response.alertinfo = alert;
    return response;
}

bool HTTPRequest::ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response) {
    response = ParseHTTPResponse(transfer);
    auto& neighbours = NetNeighbours::Get();
    std::string message;
    // Without a central handler the answer is never held back, whatever its status.
    bool handled = neighbours.networkErrorHandler &&
                   neighbours.networkErrorHandler(response.responseStatus, message, response.responseData);
    if (handled && !response.responseData.empty()) {
        auto alert = AlertDialogInfo::GetAlertDialogInfoFromJson(response.responseData);
        // Held back are alerts whose first button is AUTO_LOGIN or whose code is
        // SERVER_MAINTENANCE. The caller then finds a plain alert in `response`, and mResponse is
        // left as it was.
        bool heldBack =
            alert && alert->message &&
            ((!alert->message->Actions.empty() && FirstCommand(*alert->message) == AlertButtonCommand::AUTO_LOGIN) ||
             alert->message->Code == AlertMessageCode::SERVER_MAINTENANCE);
        if (heldBack) {
            response.alertinfo = AlertDialogInfo::GetSimpleAlertDialog(NetText("ERROR_UNABLE_TO_PROCESS"));
            return false;
        }
    }
    // The copy is what SendReq_Async later hands out; the pump works on with `response` itself.
    mResponse = std::make_shared<HTTPResponse>(response);
    return true;
}

// Taken by value so that the coroutine's frame shares ownership and the request outlives each
// suspension.
Task HTTPRequest::SendReq_Async(std::shared_ptr<HTTPRequest> request) {
    if (!request->SendReq()) co_return;
    while (true) {
        HTTPRequestState state = request->State();
        if (state == HTTPRequestState::Failed) co_return;
        // A request dropped by clearing is neither filed nor in a lane any more.
        if (state == HTTPRequestState::ResponseValidated) {
            co_yield Value(state);
            // mResponse can be empty here if a family overrides ProcessResponse() without storing
            // it; then only the state is handed out.
            if (request->mResponse) co_yield Value(request->mResponse);
            co_return;
        }
        co_yield Value(state);
    }
}

HttpTransfer HttpTransfer::From(HttpAnswer answer) {
    HttpTransfer transfer;
    if (answer.error != HttpError::None)
        transfer.error = answer.errorText.empty() ? "transfer failed" : answer.errorText;
    else if (!answer.Succeeded())
        transfer.error = fmt::format("HTTP/1.1 {} {}", answer.status, answer.reason);
    // Moved last, since the error text above is built from the answer's fields.
    transfer.answer = std::move(answer);
    return transfer;
}

int32_t StringHash(std::string_view text) {
    // 32-bit FNV-1a: xor the byte, then multiply, wrapping modulo 2^32. Reading bytes as unsigned
    // keeps those above 127 from being sign-extended. The signed result can be negative; empty
    // text gives -2128831035.
    constexpr uint32_t kOffset = 2166136261u, kPrime = 16777619u;
    uint32_t hash = kOffset;
    for (unsigned char c : text)
        hash = (hash ^ c) * kPrime;
    return static_cast<int32_t>(hash);
}

} // namespace hv
