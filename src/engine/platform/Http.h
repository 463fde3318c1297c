#pragma once
// HTTP requests, polled on the main thread.
//
// Contract:
//  - Start() never blocks and never calls back: every request gets exactly one completion, called from a later Poll()
//    on the caller's thread, even when it was refused at once or aborted. A completion may start or abort others.
//  - Many requests run at once (no limit of our own). Redirections are not followed: a 3xx is an answer like any
//    other. No cookies are kept: callers read "Set-Cookie" and send "Cookie" themselves.
//  - https verifies the certificate and the host name. Plain http goes only to loopback addresses; other schemes
//    (file:// among them) and other hosts are refused with HttpError::Refused before any traffic.
//  - The time-out bounds the whole exchange. A body beyond maxAnswerBytes ends the request with TooLarge.
//  - An answer with any status code is HttpError::None: deciding what a 404 means is the caller's business.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

enum class HttpError { None, Timeout, Network, TooLarge, Certificate, Aborted, Refused };

/// Header lines in the order received; names compare without regard to case.
class HttpHeaders {
public:
    void Add(std::string name, std::string value) { mLines.emplace_back(std::move(name), std::move(value)); }
    /// The first value of that name.
    std::optional<std::string> Get(std::string_view name) const {
        for (auto& [key, value] : mLines)
            if (SameName(key, name)) return value;
        return std::nullopt;
    }
    /// Every value of that name, e.g. each "Set-Cookie".
    std::vector<std::string> All(std::string_view name) const {
        std::vector<std::string> values;
        for (auto& [key, value] : mLines)
            if (SameName(key, name)) values.push_back(value);
        return values;
    }
    const std::vector<std::pair<std::string, std::string>>& Lines() const { return mLines; }
    void Clear() { mLines.clear(); }

    static bool SameName(std::string_view a, std::string_view b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return false;
        return true;
    }

private:
    std::vector<std::pair<std::string, std::string>> mLines;
};

struct HttpRequest {
    static constexpr double kDefaultTimeoutSeconds = 40;
    static constexpr size_t kDefaultMaxAnswerBytes = 32u << 20;

    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body; // sent as is, also for GET when not empty
    double timeoutSeconds = kDefaultTimeoutSeconds;
    size_t maxAnswerBytes = kDefaultMaxAnswerBytes;
};

struct HttpAnswer {
    int status = 0;     // 0 when no answer came
    std::string reason; // the status line's text, e.g. "Not Found"
    HttpHeaders headers;
    std::string body; // bytes, not necessarily text
    HttpError error = HttpError::None;
    std::string errorText; // for the log; empty when error is None

    /// Answered with a 2xx status.
    bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
};

using HttpRequestId = uint64_t; // never 0, never reused within a run

class IHttp {
public:
    using Completion = std::function<void(const HttpAnswer&)>;
    virtual ~IHttp() = default;
    virtual HttpRequestId Start(HttpRequest request, Completion done) = 0;
    /// Ends a request that has not completed yet; its completion comes at the next Poll() with Aborted.
    /// False when the id is unknown or already complete.
    virtual bool Abort(HttpRequestId id) = 0;
    /// Moves every transfer along without waiting and calls the completions of those that ended.
    virtual void Poll() = 0;
    /// Requests started and not yet completed.
    virtual size_t Pending() const = 0;
};

} // namespace hv
