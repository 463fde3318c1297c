#pragma once
// The transfer record of a request: where it goes, what it sends, and when it moved.
#include "engine/platform/Http.h"
#include "net/HTTPRequestTypes.h"
#include <chrono>
#include <map>
#include <string>

namespace hv {

using NetTime = std::chrono::system_clock::time_point;

struct RequestData {
    HTTPRequestState RequestState = HTTPRequestState::Queued;
    std::string Server; // the base address; the key of its cookies
    std::string Url;
    int32_t UrlHash = 0; // first part of the request id
    std::string RequestId;
    std::string Data;     // the body bytes as sent (UTF-8)
    std::string JsonData; // the body text
    std::map<std::string, std::string> Headers;
    int mThreadPriority = 0;
    NetTime mRequestSentTime{}, mResponseRecvTime{}, mResponseValidatedTime{};
};

/// A finished transfer: the answer, and the error text ("" when it came with a 2xx status).
struct HttpTransfer {
    HttpAnswer answer;
    std::string error;
    /// The error text of an answer: the client's own for a failed exchange, "HTTP/1.1 <code> <reason>" for an
    /// HTTP error status, "" for a 2xx.
    static HttpTransfer From(HttpAnswer answer);
};

/// A stable 32-bit hash of a text (FNV-1a), the same in every run.
int32_t StringHash(std::string_view text);

} // namespace hv
