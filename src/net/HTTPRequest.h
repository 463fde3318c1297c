#pragma once
// One call of the client to a REST service. A feature's request class builds it in a factory (method, priority,
// delegate, endpoint key, body data) and calls SendReq(); the pump (HTTPManager) owns it from then until its answer
// has been delivered. Requests travel as shared_ptr; the pump tells them apart by object, not by id, since two
// requests to one address made in the same millisecond share an id.
//
// The URL is the service's base address joined with the entry's service path, path, version and (when asked) the
// app identity. A key without an entry goes to base + mRequestMethod (the literal path) when one is set, else to the
// bare base address. The body is a JSON object whose scalars are all strings.
#include "base/Json.h"
#include "base/Value.h"
#include "engine/Callback.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "net/HTTPRequestTypes.h"
#include "net/HTTPResponse.h"
#include "net/RequestData.h"
#include "net/URIConfig.h"
#include "net/URIList.h"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class ParallelRequestProcesser;

using HTTPResponseDelegate = Callback<const HTTPResponse&>;

class HTTPRequest : public Record, public std::enable_shared_from_this<HTTPRequest> {
public:
    static constexpr const char* TIME_FORMAT = "dd:HH:mm:fff";
    static constexpr int kDefaultRetryAttempts = 1;
    static constexpr int kDefaultThreadPriority = 4;

    ~HTTPRequest() override;

    // What a family says about itself.
    virtual std::string SERVER_URL() const = 0;
    virtual RequestProperty REQUEST_PROPERTY() const = 0;
    virtual int WWWThreadThreadPriority() const { return kDefaultThreadPriority; }
    virtual int RetryAttemptsCount() const { return kDefaultRetryAttempts; }
    virtual bool AllowLogging() const;
    virtual bool AllowDataCollection() const;
    /// Whether this request, filed with OVERRIDE, takes the place of `filed`, a request still waiting for the same
    /// address. By default it always does; a family whose bodies name what they change says otherwise.
    virtual bool Supersedes(const HTTPRequest& filed) const { return true; }

    /// A new request of kind `R` to `key`, answered to `callback` and carrying `body` unless it is absent: the one
    /// factory behind the named constructors of the request families.
    template <class R>
    static std::shared_ptr<R> Make(RequestType type, URIList key, HTTPResponseDelegate callback,
                                   const Json& body = Json(),
                                   HttpRequestPriority priority = HttpRequestPriority::DEFAULT) {
        auto request = std::make_shared<R>();
        HTTPRequest& built = *request;
        built.mRequestMethodKey = key;
        built.Initialize(type, std::move(callback), {}, priority);
        if (!body.IsAbsent()) built.AddData(body);
        return request;
    }

    // Sending.
    /// Resolves the endpoint, builds the record and queues the request. False when it could not be built (no base
    /// address, or a POST without body data); nothing is queued then.
    virtual bool SendReq();
    /// Sends, then hands out progress: each state as a Value while it waits, then the HTTPResponse (shared) once
    /// the answer was delivered. Ends without a response when the request failed or was dropped.
    static Task SendReq_Async(std::shared_ptr<HTTPRequest> request);

    // Answering; called by the pump.
    virtual void SendResponse(const HTTPResponse& response);
    /// Classifies the answer and lets the central handler act; false holds the answer back (retry or drop).
    virtual bool ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response);
    virtual HTTPResponse ParseHTTPResponse(const HttpTransfer& transfer);
    /// Rebuilds body and headers for one attempt, adding `headers` (the server's cookies).
    virtual std::shared_ptr<RequestData> GeneratePostData(const std::map<std::string, std::string>& headers);
    /// A GET is always valid; a POST needs some body data (an empty custom object will do).
    virtual bool ValidateRequest();

    // Body data.
    void AddData(const std::vector<HTTPParamKey>& keys);
    void AddData(const std::vector<HttpRequestParameter>& parameters);
    void AddData(const Json& node);
    void AddDataText(std::string_view jsonText);
    void AddHeaders(const std::map<std::string, std::string>& headers);

    // Life cycle; called by the pump.
    void RetryRequest();
    void ClearRequest();
    bool DoAllowRetry() const { return mCurrRetryCount < RetryAttemptsCount(); }
    bool IsRetriying() const { return mCurrRetryCount > 0; }

    // Reading.
    const std::vector<RequestPropertyKey>& PropertyKeys();
    bool HasFlag(RequestPropertyKey key);
    void AddFlag(RequestPropertyKey key);
    HTTPRequestState State() const { return mRequestData ? mRequestData->RequestState : HTTPRequestState::NONE; }
    HttpRequestPriority Priority() const { return mPriority; }
    URIList REQUEST_METHOD_KEY() const { return mRequestMethodKey; }
    NetTime GenerationTime() const { return mGenerationTime; }
    const std::string& Url() const;
    /// The body as it would be sent now.
    std::string GetPostData() const;
    std::string GetRequestUrl() const;
    /// a and b joined by exactly one '/'; either alone when the other is empty.
    static std::string Combine(std::string_view a, std::string_view b);

    // Fields.
    Value ExtraData;
    RequestType mRequestType = RequestType::GET;
    std::shared_ptr<RequestData> mRequestData;
    Ref<ParallelRequestProcesser> mRequestGO;
    HTTPResponseDelegate mResponseCB;
    std::string mVersion;
    int mCurrRetryCount = 0;
    std::string mRequestMethod;
    URIList mRequestMethodKey = URIList::NONE;
    std::string mRequestId;
    std::vector<HTTPParamKey> mDynamicParameters;
    std::vector<HttpRequestParameter> mDefaultReqParameter;
    Json mCustomParameter; // absent until the first AddData with a node
    HttpRequestPriority mPriority = HttpRequestPriority::DEFAULT;
    std::shared_ptr<HTTPResponse> mResponse;
    NetTime mGenerationTime{};
    bool isGpsRequired = false;
    std::optional<URIConfigItem> uRIConfigItem;

protected:
    void Initialize(RequestType type, HTTPResponseDelegate callback, std::string version, HttpRequestPriority priority);
    void Initialize(RequestType type, HttpRequestPriority priority);
    void Initialize(RequestType type, URIList key, HTTPResponseDelegate callback, HttpRequestPriority priority,
                    bool gpsRequired);

private:
    bool GenerateReuqest();
    std::string GetRequestId();
    void Enqueue();
    void LocationResponseListener(Json geo, const std::string& status);

    std::optional<std::vector<RequestPropertyKey>> mPropertyKeys;
};

} // namespace hv
