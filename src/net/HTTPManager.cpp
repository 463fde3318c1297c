/*
 * Carries HTTP requests from two waiting lanes through one transport to their listeners: a keyed
 * queue that runs one request at a time, and a capped parallel list. The fixed step delivers
 * parked refusals and then, unless the offline alert holds traffic, starts at most one request per
 * lane; the frame step polls the transport. Each attempt is a coroutine that sends, waits for an
 * answer or a deadline, and lets the request judge the answer, which leads to the delegate, to a
 * retry or to removal. Clearing raises an epoch, which attempts compare before touching shared
 * state.
 */
#include "net/HTTPManager.h"

#include "app/core/PersistentObject.h"
#include "base/Json.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPRequestData.h"
#include "net/HTTPRequestLog.h"
#include "net/NetNeighbours.h"

#include <algorithm>

namespace hv {

namespace {

constexpr int kLastWaitingKey = 99; // Queued and Pending; a request in transfer or finished has 200 and up
constexpr int kNoPriority = static_cast<int>(HTTPRequestState::NONE);
constexpr int kDefaultPriority = static_cast<int>(HttpRequestPriority::DEFAULT);
constexpr const char* kChannel = "Http";
constexpr const char* kTimeoutText = "Operation timed out after 40000 milliseconds";
constexpr const char* kNoTransportText = "no HTTP client";

// A function-local static exists from its first use, so SetTransport can install a client before
// there is a manager. The pointer may be null, and the code here tests it before each call.
std::shared_ptr<IHttp>& Transport() {
    static std::shared_ptr<IHttp> transport;
    return transport;
}

Ref<HTTPManager>& InstanceRef() {
    static Ref<HTTPManager> instance;
    return instance;
}

double RealNow() { return Engine::Get().GetClock().RealSinceStart(); }

bool IsDownload(HTTPRequest& request) {
    return request.HasFlag(RequestPropertyKey::CONTENT_DOWNLOAD) ||
           request.HasFlag(RequestPropertyKey::CONTENT_DOWNLOAD_CACHED);
}

std::string Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// The first ';'-separated part of a Set-Cookie value that carries the session id.
std::optional<std::string> SessionPart(std::string_view value) {
    // The views below point into this local string, so it has to outlive the loop. If the searched
    // name were "SID", the value "a=1; SID=7; Path=/" would give "SID=7", name included.
    std::string trimmed = Trim(value);
    std::string_view rest = trimmed;
    while (!rest.empty()) {
        size_t semicolon = rest.find(';');
        std::string_view part = rest.substr(0, semicolon);
        if (part.find(SessionConstants::JSESSIONID) != std::string_view::npos) return Trim(part);
        if (semicolon == std::string_view::npos) break;
        rest.remove_prefix(semicolon + 1);
    }
    return std::nullopt;
}

} // namespace

/// One send attempt's exchange with the HTTP client; the completion may come after the attempt gave up.
struct HTTPManager::Exchange {
    bool done = false;
    // Raised when the deadline passes, so that a completion arriving later is ignored.
    bool abandoned = false;
    HttpAnswer answer;
    HttpRequestId id = 0;
};

HTTPManager& HTTPManager::Instance() { return *KeepPersistent(InstanceRef(), kObjectName); }

bool HTTPManager::Exists() { return bool(InstanceRef()); }

void HTTPManager::SetTransport(std::shared_ptr<IHttp> http) { Transport() = std::move(http); }

const URIConfigItem* HTTPManager::GetURIInfo(std::string_view name) {
    // The flag goes up before the read, so the asset is looked for once; if it is not listed,
    // later lookups return null without searching again.
    if (!mUriConfigRead) {
        mUriConfigRead = true;
        auto& assets = Engine::Get().GetAssets();
        auto names = assets.List("config");
        if (std::find(names.begin(), names.end(), URIConfig::kAssetName) != names.end())
            uriConfig = URIConfig::FromAsset(*assets.Config(URIConfig::kAssetName));
    }
    return uriConfig ? uriConfig->Find(name) : nullptr;
}

// ---- The sequential queue -------------------------------------------------------------------------------------

void HTTPManager::RemoveAllRequests(const std::string& url, const HTTPRequest& except) {
    // The first filed request to the very same address that the new one supersedes, whatever its state; at most one.
    for (const HTTPRequest* filed : mRequestQueue.Keys())
        if (filed != &except && filed->Url() == url && except.Supersedes(*filed)) {
            // The walk ends right after this removal, so the loop does not go on over a queue that
            // has just changed.
            mRequestQueue.Remove(filed);
            return;
        }
}

void HTTPManager::AddRequest(const std::shared_ptr<HTTPRequest>& request, int priority) {
    // The superseded request leaves before the new one is filed. Passing the new request as the
    // exception keeps it from removing itself when the same object is filed again, as
    // RunSequential does while offline.
    if (request->HasFlag(RequestPropertyKey::OVERRIDE)) RemoveAllRequests(request->Url(), *request);
    HTTPRequestLog::LogRequest(*request, HTTPRequestState::NONE, nullptr, {}, {});
    // The raw pointer is only the key; the shared pointer filed beside it keeps the request alive
    // while it waits. A priority equal to the NONE state counts as not given and becomes the
    // default.
    mRequestQueue.Add(request.get(), request, priority == kNoPriority ? kDefaultPriority : priority);
}

// ---- The parallel lane ------------------------------------------------------------------------------------------

void HTTPManager::CreateParallelReqProcessor(HTTPRequest& request) {
    // A retried request keeps the helper object of its first attempt.
    if (request.mRequestGO) return;
    Ref<Object> helper = Engine::Get().GetWorld().Create(ToString(request.mRequestMethodKey), Owner());
    request.mRequestGO = helper->Add<ParallelRequestProcesser>();
}

std::shared_ptr<HttpProcess> HTTPManager::CreatePrellelReq(const std::shared_ptr<HTTPRequest>& request) {
    CreateParallelReqProcessor(*request);
    auto process = std::make_shared<HttpProcess>();
    process->Request = request;
    process->ProcessHandler = request->mRequestGO;
    mParProcesses.push_back(process);
    return process;
}

// ---- The step ---------------------------------------------------------------------------------------------------

void HTTPManager::OnFrame() {
    if (auto& http = Transport()) http->Poll();
}

void HTTPManager::OnFixed() {
    // Refusals need no network, so they go out even while the offline alert holds both lanes.
    DeliverRefusals();
    if (mIsInternetFaileureAlertActive && !OfflineAlertStillUp()) mIsInternetFaileureAlertActive = false;
    if (mIsInternetFaileureAlertActive) return;
    StepSequential();
    StepParallel();
}

void HTTPManager::StepSequential() {
    // mIsQueueProcessing is the gate that keeps this lane to one transfer: SendAttempt raises it,
    // and HoldBack, EndAttempt or ClearHttp lowers it.
    if (mRequestQueue.Count() == 0 || mIsQueueProcessing) return;
    auto& neighbours = NetNeighbours::Get();
    if (neighbours.networkFailed && neighbours.networkFailed()) return;
    auto next = mRequestQueue.GetHighPriorityItem();
    // A request stays filed during its transfer, so the head can be one that was already sent. A
    // state up to 99 may start; one from 200 up is left alone.
    if (!next || static_cast<int>((*next)->State()) > kLastWaitingKey) return;
    RunSequential(*next);
}

void HTTPManager::StepParallel() {
    // With a maximum of 3, two active transfers let one more start in this step, while three make
    // the lane wait.
    if (mParProcesses.empty() || mActiveParProcesses.size() >= mConfig.MaxProcessCount) return;
    auto process = mParProcesses.front();
    mParProcesses.pop_front();
    mActiveParProcesses.push_back(process);
    RunParallel(process);
}

void HTTPManager::RunSequential(const std::shared_ptr<HTTPRequest>& request) {
    if (!NetNeighbours::Get().HasNetwork()) {
        // The request goes back under its own priority, and the gate has not been raised yet, so
        // it can be picked again once the alert is gone.
        AddRequest(request, static_cast<int>(request->Priority()));
        ShowInternetFaileureAlert();
        return;
    }
    auto process = std::make_shared<HttpProcess>();
    process->Request = request;
    process->ProcessHandler = this;
    // Recorded before the task starts, because EndAttempt compares against it and ClearHttp uses
    // it to find the running transfer.
    mActiveSeqProcess = process;
    // Named after the endpoint, so that a profile of the frame tells whose answer took its time.
    process->Process = Start(Transfer(process), ToString(request->mRequestMethodKey));
}

void HTTPManager::RunParallel(const std::shared_ptr<HttpProcess>& process) {
    if (!NetNeighbours::Get().HasNetwork()) {
        // StepParallel has already counted this process as active. Without the removal it would
        // hold a slot while merely waiting; it rejoins at the back of the list.
        std::erase(mActiveParProcesses, process);
        mParProcesses.push_back(process);
        ShowInternetFaileureAlert();
        return;
    }
    if (!process->ProcessHandler) {
        CreateParallelReqProcessor(*process->Request);
        process->ProcessHandler = process->Request->mRequestGO;
    }
    // The task runs on the helper object and not on the manager, which is why ClearHttp has to
    // stop parallel tasks one by one.
    process->Process = process->ProcessHandler->Start(Transfer(process), ToString(process->Request->mRequestMethodKey));
}

// ---- One attempt ------------------------------------------------------------------------------------------------

Task HTTPManager::Transfer(std::shared_ptr<HttpProcess> process) {
    // A clear during the wait or inside a listener changes mEpoch. An attempt whose copy no longer
    // matches ends quietly, since the lanes and the gate may by then serve newer requests.
    const uint64_t epoch = mEpoch;
    auto exchange = std::make_shared<Exchange>();
    try {
        SendAttempt(*process, exchange);
    } catch (const std::exception& fault) {
        Fault(process, fault.what());
        co_return;
    }
    // The transport is given the same limit, but this deadline also ends the wait if its
    // completion does not come. With a limit of 40 seconds, an attempt sent at 100.0 gives up at
    // 140.0.
    const double deadline = RealNow() + kTransferTimeoutSeconds;
    co_await Until([exchange, deadline] { return exchange->done || RealNow() >= deadline; });
    if (epoch != mEpoch) co_return;
    if (!exchange->done) {
        // Timed out on the client's clock: stop the exchange and answer as the HTTP client would.
        exchange->abandoned = true;
        // The abandoned flag is already up, so a completion set off by Abort could not overwrite
        // the timeout answer written below.
        if (auto& http = Transport()) http->Abort(exchange->id);
        exchange->answer = HttpAnswer{};
        exchange->answer.error = HttpError::Timeout;
        exchange->answer.errorText = kTimeoutText;
    }
    // The transfer is over. With the id at zero, a ClearHttp called from the delegate does not try
    // to abort it.
    process->transferId = 0;
    try {
        Answer(process, HttpTransfer::From(std::move(exchange->answer)));
    } catch (const JsonError& malformed) {
        // The answer itself is broken (cut short, not JSON): the server's fault, which the player is told about.
        if (epoch == mEpoch) Fault(process, malformed.what());
        co_return;
    } catch (const std::exception& fault) {
        // Anything else was thrown by our own code on an answer it should have handled: the record parsers or the
        // screen's answer handler. The player still gets the alert, but the fault must not pass for a bad answer.
        log::Caught("the answer handler of " + ToString(process->Request->mRequestMethodKey), fault.what());
        // The handler may have called ClearHttp before it threw; the lanes are then already reset,
        // and no failure answer is sent for the dropped request.
        if (epoch == mEpoch) Fault(process, fault.what());
        co_return;
    }
    if (epoch == mEpoch) EndAttempt(process);
}

void HTTPManager::SendAttempt(HttpProcess& process, const std::shared_ptr<Exchange>& exchange) {
    HTTPRequest& request = *process.Request;
    // Raised before the record is built. If building throws, Transfer passes the error to Fault,
    // whose EndAttempt lowers the gate again.
    if (request.HasFlag(RequestPropertyKey::SEQUENTIAL)) mIsQueueProcessing = true;
    auto record = request.GeneratePostData(CookiesOf(request.mRequestData ? request.mRequestData->Server : ""));
    if (!record) throw std::runtime_error("the request has no transfer record");

    HttpRequest http;
    http.url = record->Url;
    http.timeoutSeconds = kTransferTimeoutSeconds;
    http.maxAnswerBytes = kMaxAnswerBytes;
    bool download = IsDownload(request);
    if (!download && request.mRequestType == RequestType::POST) {
        record->mRequestSentTime = HTTPRequestData::Now();
        http.method = "POST";
        http.body = record->Data;
    }
    // A download goes out with its address and limits only, without the record's body or headers,
    // and so without any cookies placed among them.
    if (!download)
        for (auto& [name, value] : record->Headers)
            http.headers.Add(name, value);

    SetState(request, HTTPRequestState::RequestSent);
    HTTPRequestLog::LogRequest(request, HTTPRequestState::NONE, nullptr, {}, {});
    auto& transport = Transport();
    // A missing client is answered on the spot as a network error. The wait in Transfer then finds
    // the exchange done, and the failure takes the same path as one from the wire.
    if (!transport) {
        exchange->answer.error = HttpError::Network;
        exchange->answer.errorText = kNoTransportText;
        exchange->done = true;
        return;
    }
    // The attempt owns the exchange and the callback only watches it. Once a stopped attempt has
    // released it, a late completion finds nothing and returns.
    std::weak_ptr<Exchange> weak = exchange;
    exchange->id = transport->Start(std::move(http), [weak](const HttpAnswer& answer) {
        auto e = weak.lock();
        if (!e || e->abandoned) return;
        e->answer = answer;
        e->done = true;
    });
    // Kept on the process as well, because ClearHttp can reach the process but not the exchange.
    process.transferId = exchange->id;
}

void HTTPManager::Answer(const std::shared_ptr<HttpProcess>& process, const HttpTransfer& transfer) {
    auto request = process->Request;
    request->mRequestData->mResponseRecvTime = HTTPRequestData::Now();
    SetState(*request, HTTPRequestState::ResponseRecived);
    // This exit comes before the cookie update and the delegate, so such an answer changes no
    // session and reaches no listener. Transfer still calls EndAttempt afterwards, which reopens
    // the queue.
    if (request->HasFlag(RequestPropertyKey::IGNORE_RESPONSE)) {
        RemoveRequest(request);
        return;
    }
    std::string cookies;
    if (!IsDownload(*request)) cookies = UpdateCookies(transfer.answer.headers, request->mRequestData->Server);
    HTTPRequestLog::LogRequest(*request, HTTPRequestState::ResponseRecived, &transfer, {}, cookies);
    HTTPResponse response;
    // False means that the request did not accept the answer. The delegate is not called on this
    // path; HoldBack decides between another attempt and the end.
    if (!request->ProcessResponse(transfer, response)) {
        HoldBack(process, transfer);
        return;
    }
    SetState(*request, HTTPRequestState::ResponseValidated);
    response.httpRequest = request;
    // Out of the lanes before the delegate runs, so that a delegate may send the same request object again.
    TakeOutOfLanes(request);
    request->mRequestData->mResponseValidatedTime = HTTPRequestData::Now();
    // For a sequential request the gate is still up during this call, so whatever the delegate
    // files waits at least until EndAttempt has run.
    request->SendResponse(response);
    HTTPRequestLog::LogRequest(*request, HTTPRequestState::ResponseValidated, &transfer, {}, cookies);
    // Any other state shows that the delegate has put the same object to new use; clearing it now
    // would wipe the data of that new send.
    if (!request->HasFlag(RequestPropertyKey::DONT_DESTROY) && request->State() == HTTPRequestState::ResponseValidated)
        request->ClearRequest();
}

void HTTPManager::HoldBack(const std::shared_ptr<HttpProcess>& process, const HttpTransfer& transfer) {
    auto request = process->Request;
    if (!request->DoAllowRetry()) {
        SetState(*request, HTTPRequestState::Failed);
        RemoveRequest(request);
        return;
    }
    request->RetryRequest();
    // For a sequential request this is the whole refiling: it never left the queue, and the
    // Pending key puts it back among the waiting ones.
    SetState(*request, HTTPRequestState::Pending);
    if (request->HasFlag(RequestPropertyKey::SEQUENTIAL)) mIsQueueProcessing = false;
    if (request->HasFlag(RequestPropertyKey::PARALLEL)) {
        std::erase(mActiveParProcesses, process);
        // A parallel request was popped from its list when it started, so it needs a new entry.
        // The old process still belongs to the attempt that is ending, and EndAttempt will write
        // to it.
        auto again = std::make_shared<HttpProcess>();
        again->Request = request;
        again->ProcessHandler = request->mRequestGO;
        mParProcesses.push_back(again);
    }
    HTTPRequestLog::LogRequest(*request, HTTPRequestState::Pending, &transfer, {}, {});
}

void HTTPManager::Fault(const std::shared_ptr<HttpProcess>& process, const std::string& what) {
    const uint64_t epoch = mEpoch;
    HandleException(what, process->Request);
    // The listener called by HandleException may have cleared everything. The request has then
    // been dropped already, and the gate must be left as it is.
    if (epoch != mEpoch) return;
    RemoveRequest(process->Request);
    EndAttempt(process);
}

void HTTPManager::EndAttempt(const std::shared_ptr<HttpProcess>& process) {
    if (process->Request->HasFlag(RequestPropertyKey::SEQUENTIAL)) mIsQueueProcessing = false;
    // Reset only if it is still this attempt's process, so that ending a parallel attempt does not
    // forget a running sequential one.
    if (mActiveSeqProcess == process) mActiveSeqProcess.reset();
    process->transferId = 0;
}

void HTTPManager::SetState(HTTPRequest& request, HTTPRequestState state) {
    if (!request.mRequestData) return;
    // The state number doubles as the queue key. Writing both here keeps them in step, which
    // StepSequential relies on when it reads the state of the head.
    request.mRequestData->RequestState = state;
    if (request.HasFlag(RequestPropertyKey::SEQUENTIAL))
        mRequestQueue.UpdatePriority(static_cast<int>(state), &request);
}

void HTTPManager::TakeOutOfLanes(const std::shared_ptr<HTTPRequest>& request) {
    if (request->HasFlag(RequestPropertyKey::PARALLEL)) {
        // Only the active list is searched, so an entry that HoldBack has put back in the waiting
        // list stays there.
        std::erase_if(mActiveParProcesses, [&request](auto& p) { return p->Request == request; });
        return;
    }
    if (request->HasFlag(RequestPropertyKey::SEQUENTIAL)) mRequestQueue.Remove(request.get());
}

void HTTPManager::RemoveRequest(const std::shared_ptr<HTTPRequest>& request) {
    TakeOutOfLanes(request);
    if (!request->HasFlag(RequestPropertyKey::DONT_DESTROY)) request->ClearRequest();
}

void HTTPManager::HandleException(const std::string& what, const std::shared_ptr<HTTPRequest>& request) {
    LogWarning(kChannel, "Message : {} || Data :  || Source : HTTPManager || Stack : \n Request Url : {}", what,
               request->Url());
    // Requests with either flag fail with a log line only: neither their listener nor the shared
    // network error handler is told.
    if (request->HasFlag(RequestPropertyKey::IGNORE_ERRORS) || request->HasFlag(RequestPropertyKey::IGNORE_RESPONSE))
        return;
    HTTPResponse response;
    response.httpErrorText = NetText("ERROR_INVALID_RESPONSE");
    response.responseStatus = ResponseStatus::Fail;
    response.alertinfo = AlertDialogInfo::GetSimpleAlertDialog(response.httpErrorText);
    response.httpRequest = request;
    // An exception must not leave this method, or Fault would skip its removal and EndAttempt, and
    // a sequential request would leave the gate up.
    try {
        request->SendResponse(response);
    } catch (const std::exception& again) {
        // The listener failed on the plain failure answer we made ourselves: always a fault of our code.
        log::Caught("the failure listener of " + ToString(request->mRequestMethodKey), again.what());
    }
    auto& neighbours = NetNeighbours::Get();
    std::string message;
    if (neighbours.networkErrorHandler) neighbours.networkErrorHandler(ResponseStatus::Fail, message, {});
}

// ---- Cookies ----------------------------------------------------------------------------------------------------

std::map<std::string, std::string> HTTPManager::CookiesOf(const std::string& server) const {
    // The caller gets a copy, and an unknown server gives an empty map without adding an entry.
    auto found = mCookieList.find(server);
    return found == mCookieList.end() ? std::map<std::string, std::string>() : found->second;
}

std::string HTTPManager::UpdateCookies(const HttpHeaders& headers, const std::string& server) {
    if (headers.Lines().empty()) return {};
    // Starts from the cookies already held, so an answer that brings only one of the two session
    // values leaves the other in place.
    auto cookies = CookiesOf(server);
    std::string text;
    for (auto& value : headers.All(SessionConstants::JSessionKey)) {
        auto part = SessionPart(value);
        if (!part) continue;
        cookies[SessionConstants::JSessionCookieKey] = *part;
        text += "\nCookie = " + *part + " \n";
        // The first header line with a session part wins; later ones are not looked at.
        break;
    }
    if (auto hazelcast = headers.Get(SessionConstants::HazzleCastSessionKey)) {
        std::string value = Trim(*hazelcast);
        if (!value.empty()) {
            cookies[SessionConstants::HazzleCastCookieKey] = value;
            text += "hazelcast.sessionId = " + value + "\n";
        }
    }
    if (!cookies.empty()) mCookieList[server] = std::move(cookies);
    return text;
}

// ---- Refused requests, offline, clearing ------------------------------------------------------------------------

void HTTPManager::DeliverLater(const std::shared_ptr<HTTPRequest>& request, HTTPResponse response) {
    response.httpRequest = request;
    mRefused.emplace_back(request, std::move(response));
}

void HTTPManager::DeliverRefusals() {
    // The list is taken over first, because a listener may send another request that is refused
    // and added to mRefused. That refusal waits for the next step instead of growing the list
    // being walked.
    auto refused = std::move(mRefused);
    mRefused.clear();
    for (auto& [request, response] : refused) {
        try {
            request->SendResponse(response);
        } catch (const std::exception& fault) {
            // The refusal was made by us, not read from the wire: a listener that throws on it is a fault of our code.
            log::Caught("the listener of refused " + ToString(request->mRequestMethodKey), fault.what());
        }
    }
}

void HTTPManager::ShowInternetFaileureAlert() {
    // Both lanes can find the network gone in the same step; the second call ends here, so one
    // alert is shown.
    if (mIsInternetFaileureAlertActive) return;
    auto info = AlertDialogInfo::GetSimpleAlertWithActions(
        NetText("ERROR_NETWORK_OFFLINE"), {},
        AlertResponseDelegate::Bind(this, &HTTPManager::InternetFaileureAlertHandler),
        {AlertDialogAction(AlertButton::RETRY(), AlertButtonCommand::RETRY)});
    mIsInternetFaileureAlertActive = true;
    auto& neighbours = NetNeighbours::Get();
    mOfflineAlertProbe = neighbours.showAlert ? neighbours.showAlert(info, kSystemAlertCategory) : nullptr;
}

void HTTPManager::InternetFaileureAlertHandler(const std::shared_ptr<AlertDialogInfo>& info) {
    // Lowered first, because ShowInternetFaileureAlert returns at once while the flag is up. A
    // retry that is still offline thus brings a new alert, and any other outcome lets traffic
    // resume.
    mIsInternetFaileureAlertActive = false;
    mOfflineAlertProbe = nullptr;
    if (info && info->command == AlertButtonCommand::RETRY && !NetNeighbours::Get().HasNetwork())
        ShowInternetFaileureAlert();
}

bool HTTPManager::OfflineAlertStillUp() const {
    // The alert may be dropped or die with its scene without its button ever being pressed: then traffic resumes
    // (and a request taken while still offline shows it again). With no alert to show, wait for the network.
    if (mOfflineAlertProbe) return mOfflineAlertProbe();
    return !NetNeighbours::Get().HasNetwork();
}

void HTTPManager::ClearHttp(bool clearSessionIds) {
    LogInfo(kChannel, "HTTP CLEARED");
    try {
        // Raised before anything is dropped, so that an attempt which is still unwinding, such as
        // one whose delegate called this method, sees that it is outdated.
        ++mEpoch;
        if (clearSessionIds) mCookieList.clear();
        // Holds every dropped request until the end: the lanes are emptied first, and the requests
        // are marked and cleared only once nothing refers to them there.
        std::vector<std::shared_ptr<HTTPRequest>> dropped;
        dropped.reserve(mRequestQueue.Count());
        while (auto filed = mRequestQueue.GetHighPriorityItem()) {
            dropped.push_back(*filed);
            mRequestQueue.Remove(filed->get());
        }
        for (auto& process : mParProcesses)
            dropped.push_back(process->Request);
        for (auto& process : mActiveParProcesses)
            dropped.push_back(process->Request);
        // A finished request leaves the queue before its delegate runs, so a clear called from
        // that delegate finds it only through this process.
        if (mActiveSeqProcess) dropped.push_back(mActiveSeqProcess->Request);

        auto& scheduler = Engine::Get().GetScheduler();
        auto& http = Transport();
        auto stop = [&](const std::shared_ptr<HttpProcess>& process) {
            // An id of zero means that no exchange is open, so only the task has to be stopped.
            if (http && process->transferId) http->Abort(process->transferId);
            scheduler.Stop(process->Process);
        };
        StopTasks();
        mRequestQueue.Clear();
        mParProcesses.clear();
        if (mActiveSeqProcess) stop(mActiveSeqProcess);
        mActiveSeqProcess.reset();
        mIsQueueProcessing = false;
        for (auto& process : mActiveParProcesses)
            stop(process);
        mActiveParProcesses.clear();
        // Refusals not yet delivered are discarded, and their listeners get no call.
        mRefused.clear();
        // A dropped request ends as Failed without an answer, so that whoever waits on it sees the end.
        for (auto& request : dropped) {
            if (request->mRequestData) request->mRequestData->RequestState = HTTPRequestState::Failed;
            if (!request->HasFlag(RequestPropertyKey::DONT_DESTROY)) request->ClearRequest();
        }
    } catch (const std::exception& fault) {
        LogError(kChannel, "ClearHttp : ex.Source :HTTPManager || ex.TargetSite ClearHttp || ex.Message{}",
                 fault.what());
    }
}

// Reaches the tasks started on this object, the sequential attempt among them; parallel attempts
// run on their helpers.
void HTTPManager::OnDisabled() { StopTasks(); }

} // namespace hv
