#pragma once
// The single REST request pump. Two lanes:
//  - sequential: a priority queue served one at a time, lowest key first, first filed first within a key. A request
//    stays in the queue while it is in transfer, re-keyed by its state (200 and up), so it is never taken twice;
//  - parallel: first in, first out, at most MaxProcessCount transfers at once, each run by a helper object that is
//    named after the request's endpoint key and sits under the pump's object.
// Each attempt rebuilds body and headers, adds the server's session cookies, sends with a 40 s time-out measured on
// the engine's clock, keeps the cookies the server sets, lets the request classify the answer and then delivers it,
// sends it again within its retry count, or drops it. A fault while answering delivers Fail with
// "ERROR_INVALID_RESPONSE". Delegates run inside the transfer and may send requests or clear the pump.
//
// Everything runs on the main thread: the pump step once per fixed step, the transfers' waits once per frame. No
// frame ever waits for the network.
#include "app/core/PriorityQueue.h"
#include "engine/Component.h"
#include "engine/platform/Http.h"
#include "net/HTTPRequest.h"
#include "net/URIConfig.h"
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class AlertDialogInfo;

/// The helper of a parallel request: its object runs the transfer, so destroying it ends the transfer.
class ParallelRequestProcesser final : public Component {};

/// One request in progress.
struct HttpProcess {
    std::shared_ptr<HTTPRequest> Request;
    TaskHandle Process;
    Ref<Component> ProcessHandler;
    HttpRequestId transferId = 0; // the HTTP client's, while a transfer runs
};

struct HTTPConfig {
    int SequentialProcessTiemout = 10;
    size_t MaxProcessCount = 10;
    int ParellelProcessTimeout = 60;
    int ValidateZentTockenTime = 20;
    int ValidateGPSTime = 50;
};

namespace SessionConstants {
inline constexpr const char* JSessionKey = "SET-COOKIE";
inline constexpr const char* HazzleCastSessionKey = "HAZELCAST.SESSIONID";
inline constexpr const char* JSessionCookieKey = "Cookie";
inline constexpr const char* HazzleCastCookieKey = "hazelcast.sessionId";
inline constexpr const char* JSESSIONID = "JSESSIONID";
} // namespace SessionConstants

class HTTPManager final : public Component {
public:
    static constexpr double kTransferTimeoutSeconds = 40;
    static constexpr size_t kMaxAnswerBytes = 8u << 20;
    static constexpr const char* kObjectName = "HTTPManager";
    static constexpr int kSystemAlertCategory = 1;

    /// The pump of the running engine, created on first use on a persistent object.
    static HTTPManager& Instance();
    static bool Exists();
    /// The HTTP client every transfer uses; set once at start-up (tests set their own).
    static void SetTransport(std::shared_ptr<IHttp> http);

    /// Files a request in the sequential queue; an OVERRIDE request first takes out one filed request to the same
    /// URL. A request already filed is not filed twice.
    void AddRequest(const std::shared_ptr<HTTPRequest>& request, int priority);
    std::shared_ptr<HttpProcess> CreatePrellelReq(const std::shared_ptr<HTTPRequest>& request);
    void CreateParallelReqProcessor(HTTPRequest& request);
    /// The endpoint entry of that key name, or null; the table is read once.
    const URIConfigItem* GetURIInfo(std::string_view name);
    /// Drops every request without an answer and stops every transfer; with clearSessionIds also the cookies.
    void ClearHttp(bool clearSessionIds);
    /// Delivers `response` to a request that could not be sent, at the next step (never inside the caller).
    void DeliverLater(const std::shared_ptr<HTTPRequest>& request, HTTPResponse response);

    // Reading.
    bool IsBusy() const { return mIsQueueProcessing; }
    bool IsQueueEmpty() const { return mRequestQueue.Count() == 0; }
    size_t ActiveParallelCount() const { return mActiveParProcesses.size(); }
    size_t WaitingParallelCount() const { return mParProcesses.size(); }
    /// The request headers that carry this server's session cookies.
    std::map<std::string, std::string> CookiesOf(const std::string& server) const;

    void OnFixed() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    struct Exchange;

    void RemoveAllRequests(const std::string& url, const HTTPRequest& except);

    void StepSequential();
    void StepParallel();
    void RunSequential(const std::shared_ptr<HTTPRequest>& request);
    void RunParallel(const std::shared_ptr<HttpProcess>& process);
    Task Transfer(std::shared_ptr<HttpProcess> process);
    void SendAttempt(HttpProcess& process, const std::shared_ptr<Exchange>& exchange);
    void Answer(const std::shared_ptr<HttpProcess>& process, const HttpTransfer& transfer);
    void HoldBack(const std::shared_ptr<HttpProcess>& process, const HttpTransfer& transfer);
    void Fault(const std::shared_ptr<HttpProcess>& process, const std::string& what);
    void EndAttempt(const std::shared_ptr<HttpProcess>& process);
    void SetState(HTTPRequest& request, HTTPRequestState state);
    void RemoveRequest(const std::shared_ptr<HTTPRequest>& request);
    void TakeOutOfLanes(const std::shared_ptr<HTTPRequest>& request);
    void HandleException(const std::string& what, const std::shared_ptr<HTTPRequest>& request);
    std::string UpdateCookies(const HttpHeaders& headers, const std::string& server);
    void DeliverRefusals();

    void ShowInternetFaileureAlert();
    void InternetFaileureAlertHandler(const std::shared_ptr<AlertDialogInfo>& info);
    bool OfflineAlertStillUp() const;

    std::deque<std::shared_ptr<HttpProcess>> mParProcesses;
    bool mIsQueueProcessing = false;
    std::shared_ptr<HttpProcess> mActiveSeqProcess;
    std::vector<std::shared_ptr<HttpProcess>> mActiveParProcesses;
    HTTPConfig mConfig;
    bool mIsInternetFaileureAlertActive = false;
    std::function<bool()> mOfflineAlertProbe;
    std::optional<URIConfig> uriConfig;
    bool mUriConfigRead = false;

    std::map<std::string, std::map<std::string, std::string>> mCookieList; // by server address text
    // The sequential queue, by request object: keyed by the request's state once it runs, the lowest first, and the
    // first filed first within one.
    PriorityQueue<const HTTPRequest*, std::shared_ptr<HTTPRequest>> mRequestQueue{
        static_cast<int>(HttpRequestPriority::DEFAULT)};
    uint64_t mEpoch = 0; // moves on at every clearing, so that a transfer that outlived it does nothing more
    std::vector<std::pair<std::shared_ptr<HTTPRequest>, HTTPResponse>> mRefused;
};

} // namespace hv
