/*
 * Writes a request's progress to the log and hands a record to the analytics hook. LogRequest
 * decides whether either is wanted, BuildRecord fills the text and the analytics fields in one
 * pass, and LogRequest then sends each to its own target. Bodies and cookie text go through
 * MaskBody and MaskCookies on the way, and MaskBody relies on ValueEnd to find where a value
 * stops. The times come from the request and its transfer record, so a stage's time must be stored
 * before that stage is logged.
 */
#include "net/HTTPRequestLog.h"

#include "engine/Log.h"
#include "net/HTTPRequest.h"
#include "net/HTTPRequestData.h"
#include "net/NetNeighbours.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>

namespace hv {

namespace {

constexpr const char* kChannel = "Http";

/// Keys whose values are secret wherever they appear: session and push tokens, sign-in credentials, purchase
/// receipts, one-time codes, the card token, and the real-time user list's password and token.
constexpr std::string_view kSecretKeys[] = {
    "ZentToken",      "authToken", "pnToken", "ssoToken", "credential", "txnReconcile", "txnReceipt",
    "optnTxnReceipt", "txnData",   "otp",     "idNumber", "password",   "token",
};
// Compared by exact, case-sensitive name, so a new secret header must be listed as the record
// spells it.
constexpr std::string_view kSecretHeaders[] = {"Cookie", "hazelcast.sessionId"};
constexpr std::string_view kCookieLabels[] = {"Cookie = ", "hazelcast.sessionId = "};

bool IsSecretKey(std::string_view key) {
    return std::find(std::begin(kSecretKeys), std::end(kSecretKeys), key) != std::end(kSecretKeys);
}

/// Where the JSON value that starts at `at` ends (one past it); a cut-off value ends with the text.
size_t ValueEnd(std::string_view text, size_t at) {
    // A key with nothing after its colon puts `at` at the end, where reading text[at] would be out
    // of range.
    if (at >= text.size()) return at;
    char first = text[at];
    if (first == '"') {
        for (size_t i = at + 1; i < text.size(); ++i) {
            // A backslash hides the next character, so an escaped quote does not end the string; a
            // step past the end just ends the loop.
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    if (first == '{' || first == '[') {
        int depth = 0;
        // Brackets inside strings must not count: {"a":"}"} ends at its last brace, not at the
        // quoted one. Both bracket kinds share one depth.
        bool inString = false;
        for (size_t i = at; i < text.size(); ++i) {
            char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    // Numbers, true, false and null run up to the next delimiter, which is left for the caller:
    // 12,"b" read from 0 ends at 2.
    size_t end = text.find_first_of(",}] \n", at);
    return end == std::string_view::npos ? text.size() : end;
}

std::string Clock12(NetTime time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 01 PM.
    int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{:02}:{:02}:{:02}.{:03} {}", hour, local.tm_min, local.tm_sec, millis,
                       local.tm_hour < 12 ? "AM" : "PM");
}

long long Millis(NetTime later, NetTime earlier) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(later - earlier).count();
}

std::string HeadersText(const RequestData& record) {
    std::string text = "[Headers] : ";
    for (auto& [name, value] : record.Headers) {
        bool secret = std::find(std::begin(kSecretHeaders), std::end(kSecretHeaders), name) != std::end(kSecretHeaders);
        text += " || Key :" + name + " || Value : " + (secret ? std::string(HTTPRequestLog::kMask) : value);
    }
    return text + "\n";
}

/// The answer's lines: error, text and cookies, each when present.
std::string AnswerText(const HttpTransfer& transfer, const std::string& cookies, bool ignoreData) {
    std::string text;
    // The error is written even when data is ignored; only the body and the cookies are held back.
    if (!transfer.error.empty()) text += " [WWW Error] : " + transfer.error + "\n";
    if (!ignoreData && !transfer.answer.body.empty())
        text += " [WWW Text] : " + HTTPRequestLog::MaskBody(transfer.answer.body) + "\n";
    if (!ignoreData && !cookies.empty()) text += " [Cookies] : " + HTTPRequestLog::MaskCookies(cookies) + "\n";
    return text;
}

bool IsDownload(HTTPRequest& request) {
    return request.HasFlag(RequestPropertyKey::CONTENT_DOWNLOAD) ||
           request.HasFlag(RequestPropertyKey::CONTENT_DOWNLOAD_CACHED);
}

} // namespace

bool HTTPRequestLog::IgnoreHTTPData() { return NetNeighbours::Get().ignoreHttpData; }

// Scans once from left to right without a full parse, so a broken or cut-off body still works.
// Each quoted string is copied, then tested for being a secret key followed by a colon, and only
// then is the value after it replaced. {"otp":1234,"a":1} becomes {"otp":"*****","a":1}.
std::string HTTPRequestLog::MaskBody(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        size_t close = ValueEnd(text, i);
        std::string_view quoted = text.substr(i, close - i);
        out += quoted;
        i = close;
        // A lone quote at the end of the text has no partner, and size() - 2 below would wrap
        // around to a huge length.
        if (quoted.size() < 2) continue;
        size_t colon = text.find_first_not_of(" \t\r\n", i);
        if (colon == std::string_view::npos || text[colon] != ':') continue;
        if (!IsSecretKey(quoted.substr(1, quoted.size() - 2))) continue;
        size_t value = text.find_first_not_of(" \t\r\n", colon + 1);
        // A body cut off right after the colon still gets the mask; ValueEnd then returns the
        // text's end and the loop stops.
        if (value == std::string_view::npos) value = text.size();
        out += text.substr(i, value - i);
        out += std::string("\"") + kMask + "\"";
        // An object or array under a secret key is skipped whole, so its nested values don't reach
        // the output.
        i = ValueEnd(text, value);
    }
    return out;
}

std::string HTTPRequestLog::MaskCookies(std::string_view text) {
    std::string out(text);
    for (auto label : kCookieLabels) {
        size_t at = 0;
        while ((at = out.find(label, at)) != std::string::npos) {
            size_t start = at + label.size();
            size_t end = out.find_first_of(" \n", start);
            if (end == std::string::npos) end = out.size();
            out.replace(start, end - start, kMask);
            // Resumes behind the mask, whose length may differ from that of the value it replaced;
            // an empty value gets a mask too.
            at = start + std::string_view(kMask).size();
        }
    }
    return out;
}

std::string HTTPRequestLog::BuildRecord(HTTPRequest& request, HTTPRequestState state, const HttpTransfer* transfer,
                                        const std::string& cookies, HTTPDCLog& analytics) {
    bool ignoreData = IgnoreHTTPData();
    const RequestData* record = request.mRequestData.get();
    std::string text = "[HTTP |" + ToString(state) + " | " + ToString(request.mRequestMethodKey) +
                       "] \nREQUEST TYPE : " + ToString(request.mRequestType) + "  \n ";
    if (record) {
        text += "Url : " + record->Url + "\n";
        analytics.URL = record->Url;
    }
    NetTime generated = request.GenerationTime();
    NetTime sent = record ? record->mRequestSentTime : NetTime{};
    NetTime received = record ? record->mResponseRecvTime : NetTime{};
    NetTime validated = record ? record->mResponseValidatedTime : NetTime{};
    // Masked once here for both the text and the analytics, so no branch below handles the raw
    // request body.
    std::string body = record ? MaskBody(record->JsonData) : std::string();
    // Downloads count as having no answer, so neither their body nor their transfer error gets
    // into the text or the analytics here.
    bool withAnswer = transfer && !IsDownload(request);

    switch (state) {
    case HTTPRequestState::Queued:
        text += "Queued At : " + Clock12(generated) + "\n";
        analytics.QueuedAt =
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(generated.time_since_epoch()).count());
        break;
    case HTTPRequestState::RequestSent:
        if (!ignoreData && record) text += "[Request Data :] \n" + body + "\n" + HeadersText(*record);
        text += "Request Sent @ " + Clock12(sent) + "\n" +
                "Request Sent After : " + std::to_string(Millis(sent, generated)) + " ms" + "\n";
        // The ignore setting trims only the text; the analytics fields still get the masked body.
        analytics.RequestData = body;
        analytics.RequestSentAfter = std::to_string(Millis(sent, generated)) + " ms";
        break;
    case HTTPRequestState::ResponseRecived:
        if (withAnswer) {
            if (!ignoreData) text += "[Response Data :] \n";
            text += AnswerText(*transfer, cookies, ignoreData);
            analytics.Error = transfer->error;
            analytics.ResponseData = MaskBody(transfer->answer.body);
        }
        text += "Response received @ " + Clock12(received) + "\n" +
                "Response received after : " + std::to_string(Millis(received, sent)) + "ms" + "\n";
        analytics.ResponseRecievedAfter = std::to_string(Millis(received, sent)) + "ms";
        break;
    case HTTPRequestState::ResponseValidated:
        if (!ignoreData && record) text += "[Request Data] \n Request: " + body + "\n" + HeadersText(*record);
        if (withAnswer && !ignoreData) text += "[Response Data] \n" + AnswerText(*transfer, cookies, ignoreData);
        if (withAnswer) {
            analytics.Error = transfer->error;
            analytics.ResponseData = MaskBody(transfer->answer.body);
        }
        analytics.RequestData = body;
        // Each span runs from the stage before it: queued at 0, sent at 5, received at 255 and
        // validated at 260 ms give 5, 250 and 5.
        text += "Request queued @ " + Clock12(generated) + "\n" + "Request sent @ " + Clock12(sent) + "\n" +
                "Response received @ " + Clock12(received) + "\n" +
                "Time taken to sent request : " + std::to_string(Millis(sent, generated)) + "ms\n" +
                "Time taken to receive response : " + std::to_string(Millis(received, sent)) + "ms\n" +
                "Time taken to validate response : " + std::to_string(Millis(validated, received)) + " ms" + "\n";
        analytics.RespnseValidatedAfter = std::to_string(Millis(validated, received)) + " ms";
        break;
    case HTTPRequestState::Pending:
        if (withAnswer) {
            if (!transfer->error.empty()) text += " WWW Error : " + transfer->error + "\n ";
            if (!transfer->answer.body.empty()) text += " WWW Text : " + MaskBody(transfer->answer.body) + "\n ";
        }
        // Measured from queuing to the present moment, not to the stored receive time.
        text += "Response received after : " + std::to_string(Millis(HTTPRequestData::Now(), generated)) + " ms \n";
        break;
    default:
        break;
    }
    return text;
}

void HTTPRequestLog::LogRequest(HTTPRequest& request, HTTPRequestState state, const HttpTransfer* transfer,
                                const std::string& error, const std::string& cookies) {
    bool logging = request.AllowLogging();
    bool collecting = request.AllowDataCollection();
    // Leaves before any text is built when neither target wants it. Data collection alone still
    // needs BuildRecord, which fills the analytics.
    if (!logging && !collecting) return;
    // Must come before BuildRecord, whose switch has no case for NONE.
    if (state == HTTPRequestState::NONE) state = request.State();
    HTTPDCLog analytics;
    std::string text = BuildRecord(request, state, transfer, cookies, analytics);
    // Comes after BuildRecord so that the caller's error wins over the transfer's.
    if (!error.empty()) analytics.Error = error;
    auto& neighbours = NetNeighbours::Get();
    auto& levels = neighbours.httpLogLevel;
    // The text goes in as an argument because JSON braces in a format string would be read as
    // placeholders. The levels are a list of chosen states, not a threshold.
    if (logging && std::find(levels.begin(), levels.end(), state) != levels.end()) LogInfo(kChannel, "{}", text);
    if (collecting && state == HTTPRequestState::ResponseValidated && neighbours.logHttpObject)
        neighbours.logHttpObject(analytics);
}

} // namespace hv
