#pragma once
// The small vocabulary of REST requests: methods, priorities, states, flags and outcomes.
#include "base/EnumNames.h"
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace hv {

enum class RequestType { GET = 1, POST = 2 };
HV_ENUM_NAMES(RequestType, GET, POST)

/// Queue priority: a lower number is served first.
enum class HttpRequestPriority { PENDING = 15, AUTH = 25, DEFAULT = 50, VALIDATION = 60 };

/// Where a request is on its way. The numbers double as a sequential request's key in the pump's queue, so a request
/// in transfer or finished (200 and up) is never taken again. NONE stands for "the current state" in the log.
enum class HTTPRequestState : int32_t {
    NONE = INT32_MIN,
    Queued = -1,
    Pending = 50,
    RequestSent = 200,
    ResponseRecived = 201,
    ResponseValidated = 202,
    Failed = 1000,
};
HV_ENUM_NAMES(HTTPRequestState, NONE, Queued, Pending, RequestSent, ResponseRecived, ResponseValidated, Failed)

/// One behaviour flag of a request.
enum class RequestPropertyKey {
    SEQUENTIAL,
    PARALLEL,
    OVERRIDE,
    IGNORE_RESPONSE,
    IGNORE_ERRORS,
    CONTENT_DOWNLOAD,
    CONTENT_DOWNLOAD_CACHED,
    DONT_DESTROY,
    IGNORE_SESSION,
};
HV_ENUM_NAMES(RequestPropertyKey, SEQUENTIAL, PARALLEL, OVERRIDE, IGNORE_RESPONSE, IGNORE_ERRORS, CONTENT_DOWNLOAD,
              CONTENT_DOWNLOAD_CACHED, DONT_DESTROY, IGNORE_SESSION)

/// A named set of flags that a request family declares.
enum class RequestProperty {
    SEQ,
    SEQ_CACHE_ENABLED,
    SEQ_OVERRIDE,
    SEQ_OVERRIDE_CACHE_ENABLED,
    SEQ_DUMP_DATA,
    SEQ_CONTENT_DOWNLOAD,
    SEQ_CONTENT_DOWNLOAD_CACHED,
    PAR,
    PAR_DUMP_DATA,
    PAR_CONTENT_DOWNLOAD,
    PAR_CONTENT_DOWNLOAD_CACHED,
    PAR_CONTENT_DOWNLOAD_IGNORE_ERRORS,
};

/// The flags of a set, in their fixed order; an unknown set has none.
std::vector<RequestPropertyKey> ExpandRequestProperty(RequestProperty property);

/// Body parameters whose value is looked up each time the body is built.
enum class HTTPParamKey { ZentTocken, AuthTocken, NetworkType, ClientIdentity, Skin };

/// The outcome of an answer; 0 (ResponseStatus{}) when it was not classified.
enum class ResponseStatus {
    Success = 1,
    Fail = 2,
    ServerError = 3,
    SessionError = 4,
    RedirectionError = 5,
    RtsBusy = 6,
    InvalidCredentials = 7,
    ErrorMessage = 8,
    Reconnected = 9,
    LoginFailed = 10,
};
HV_ENUM_NAMES(ResponseStatus, Success, Fail, ServerError, SessionError, RedirectionError, RtsBusy, InvalidCredentials,
              ErrorMessage, Reconnected, LoginFailed)

struct HttpRequestParameter {
    std::string Key;
    std::string Value;
};

} // namespace hv
