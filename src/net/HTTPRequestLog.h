#pragma once
// The developers' record of a request at each state the pump reports, and the analytics record of a delivered one.
// Nothing in the client reads what it writes. Secret values (tokens, credentials, cookies, receipts, one-time codes,
// card numbers) never leave it: each is replaced by one placeholder, in the log line and the analytics record alike.
#include "net/HTTPRequestTypes.h"
#include <string>
#include <string_view>

namespace hv {

class HTTPRequest;
struct HttpTransfer;

/// The analytics record of one request; every field is text.
struct HTTPDCLog {
    std::string URL, QueuedAt, RequestData, RequestSentAfter, ResponseData, ResponseRecievedAfter,
        RespnseValidatedAfter, RespnseFailedAfter, Error;
};

class HTTPRequestLog {
public:
    static constexpr const char* kMask = "*****";

    /// NONE stands for the request's current state. `transfer` and `cookies` come with the records after an answer.
    static void LogRequest(HTTPRequest& request, HTTPRequestState state, const HttpTransfer* transfer,
                           const std::string& error, const std::string& cookies);
    static bool IgnoreHTTPData();

    /// The text with the value of every secret key masked, JSON or not (a cut-off body too).
    static std::string MaskBody(std::string_view text);
    /// The cookie text with every value after "Cookie = " and "hazelcast.sessionId = " masked.
    static std::string MaskCookies(std::string_view text);
    /// The record's text for the log; exposed so that it can be checked.
    static std::string BuildRecord(HTTPRequest& request, HTTPRequestState state, const HttpTransfer* transfer,
                                   const std::string& cookies, HTTPDCLog& analytics);
};

} // namespace hv
