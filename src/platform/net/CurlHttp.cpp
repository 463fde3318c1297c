/*
 * Runs HTTP requests side by side without blocking the caller. Start checks a request and hands it
 * to the multi handle as a Transfer, Poll drives the sockets, and curl's callbacks collect the
 * answer in the Transfer. Finished, aborted and refused requests all end up in mFinished, and
 * their completions run from Poll alone, never from inside Start or Abort. The object has no
 * locks, so its methods belong on one thread.
 */
#include "platform/net/CurlHttp.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/LoopbackHost.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace hv {
namespace {

// Curl reads a timeout of 0 as no limit at all, so the shortest one passed on is 1 ms.
constexpr long kMinTimeoutMs = 1;

const CurlLibrary& Curl() { return CurlLibrary::Get(); }

std::string Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The pair is later joined into one "Name: value" line, so a line break in it would begin another
// header and a colon in the name would shift the split. An empty value is allowed.
bool IsCleanHeader(std::string_view name, std::string_view value) {
    auto breaks = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    return !name.empty() && name.find(':') == std::string_view::npos && !breaks(name) && !breaks(value);
}

// Codes not listed, among them failed lookups, refused connections and write errors, count as
// Network.
HttpError ErrorKind(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpError::TooLarge;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpError::Certificate;
    default:
        return HttpError::Network;
    }
}

struct UrlHandle {
    CURLU* url = Curl().curl_url();
    UrlHandle() = default;
    UrlHandle(const UrlHandle&) = delete;
    UrlHandle& operator=(const UrlHandle&) = delete;
    ~UrlHandle() { Curl().curl_url_cleanup(url); }
    // Curl allocates the text and curl_free must release it, hence the copy. A part the address
    // lacks gives an empty string.
    std::string Part(CURLUPart part) const {
        char* text = nullptr;
        if (Curl().curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
        std::string result(text);
        Curl().curl_free(text);
        return result;
    }
};

/// Why the address may not be fetched, or empty when it may.
std::string CheckAddress(const UrlHandle& parsed) {
    // Https passes for any host; plain http passes for loopback hosts alone.
    std::string scheme = parsed.Part(CURLUPART_SCHEME);
    if (scheme == "https") return {};
    if (scheme != "http") return "scheme '" + scheme + "' is not supported";
    std::string host = parsed.Part(CURLUPART_HOST);
    if (!CurlHttp::IsLoopbackHost(host)) return "plain http is only allowed to loopback, not to " + host;
    return {};
}

} // namespace

// One request from Start to its end. Curl holds raw pointers to this object and to its body, error
// buffer, URL and header list, so it must stay at one address while the easy handle lives; the map
// therefore holds it by unique_ptr.
struct CurlHttp::Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    UrlHandle url;
    std::string body;
    size_t maxAnswerBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpAnswer answer;
    Completion done;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first because it still refers to the list, and to the URL, which is
        // destroyed after this body. It must have left the multi handle by now.
        Curl().curl_easy_cleanup(easy);
        Curl().curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        size_t bytes = size * count;
        // The limit is inclusive: with 1000 allowed and 900 held, a piece of 100 is kept and one
        // of 101 ends the transfer.
        if (transfer.answer.body.size() + bytes > transfer.maxAnswerBytes) {
            transfer.tooLarge = true;
            return 0; // ends the transfer with a write error
        }
        transfer.answer.body.append(data, bytes);
        return bytes;
    }

    // Curl passes one whole line a call, not null-terminated, and takes any return value other
    // than its length as a failure.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& answer = static_cast<Transfer*>(self)->answer;
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) { // a new status line: an interim 100 answer came before
            answer.headers.Clear();
            size_t codeStart = line.find(' ');
            // In "HTTP/1.1 404 Not Found" the spaces stand at 8 and 12, so the reason is "Not
            // Found". Without a second space the reason is empty.
            size_t reasonStart = codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
            answer.reason = reasonStart == std::string_view::npos ? "" : Trim(line.substr(reasonStart + 1));
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Only the first colon splits, so a value such as an address keeps its own. The blank
            // line that ends the headers has no colon and is skipped.
            answer.headers.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    void AddHeader(const std::string& line) { headerList = Curl().curl_slist_append(headerList, line.c_str()); }

    // Needs easy, url, body and maxAnswerBytes set beforehand, since their values or pointers go
    // to curl here.
    void Configure(const HttpRequest& request) {
        Curl().curl_easy_setopt(easy, CURLOPT_CURLU, url.url);
        Curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects come back to the caller as ordinary answers. CheckAddress sees just the first
        // address, so a followed redirect would go past its loopback rule.
        Curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for timeouts, which do not suit a program with several
        // threads.
        Curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1); // keeps the status line's reason
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        Curl().curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        // Rounded up, so 0.0004 seconds becomes 1 ms instead of 0. Negative times count as 0 and
        // are then raised to the minimum.
        long timeoutMs = static_cast<long>(std::ceil(std::max(0.0, request.timeoutSeconds) * 1000));
        Curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(timeoutMs, kMinTimeoutMs));
        // This stops a transfer early when the server announces its size; OnBody counts what
        // really arrives, for answers with no announced length.
        Curl().curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxAnswerBytes));
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        Curl().curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        Curl().curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // A proxy set in the environment would look up loopback on its own machine, so these hosts
        // are reached directly.
        if (IsLoopbackHost(url.Part(CURLUPART_HOST))) Curl().curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        ConfigureMethod(request.method);
        ConfigureHeaders(request.headers);
    }

    void ConfigureMethod(const std::string& method) {
        // Without this curl would wait for a body that an answer to HEAD does not bring.
        if (method == "HEAD") Curl().curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        // POSTFIELDS turns the request into a POST, and CUSTOMREQUEST below then puts the real
        // method name on it. A POST with no body still comes through here and sends a length of 0.
        if (!body.empty() || (method != "GET" && method != "HEAD")) {
            // The explicit size lets the body hold zero bytes. The data is not copied, so body
            // must not change until the transfer ends.
            Curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            Curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        }
        Curl().curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str()); // copied by the library
    }

    /// The caller's headers as given; the library's own defaults for these are dropped unless the caller set them.
    void ConfigureHeaders(const HttpHeaders& headers) {
        for (auto& [name, value] : headers.Lines()) {
            // "Name;" sends a header with an empty value; "Name: value" any other.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            AddHeader(line);
        }
        // A name with nothing after the colon tells curl to leave out the header it would add by
        // itself.
        for (const char* dropped : {"Accept", "Content-Type", "Expect"})
            if (!headers.Get(dropped)) AddHeader(std::string(dropped) + ":");
        Curl().curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    }
};

bool CurlHttp::IsLoopbackHost(std::string_view host) { return hv::IsLoopbackHost(host); }

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    if (!mMulti) return; // no request was ever started
    // Order matters: easy handles leave the multi handle, then clearing the map frees them, and
    // the multi handle goes last.
    for (auto& [id, transfer] : mTransfers)
        Curl().curl_multi_remove_handle(static_cast<CURLM*>(mMulti), transfer->easy);
    mTransfers.clear();
    Curl().curl_multi_cleanup(static_cast<CURLM*>(mMulti));
}

// Queues the refusal so that the caller has the id before the completion runs. Such a request
// never enters mTransfers, so Abort returns false for it.
void CurlHttp::Refuse(Completion done, std::string why) {
    HttpAnswer answer;
    answer.error = HttpError::Refused;
    answer.errorText = std::move(why);
    mFinished.push_back({std::move(done), std::move(answer)});
}

HttpRequestId CurlHttp::Start(HttpRequest request, Completion done) {
    HttpRequestId id = mNextId++;
    // Must come before any other curl call, even the making of a UrlHandle, because those go
    // through the table's pointers.
    if (const CurlLibrary& curl = Curl(); !curl.Ready()) {
        Refuse(std::move(done), "no HTTP library: " + curl.problem);
        return id;
    }
    if (!mMulti) mMulti = Curl().curl_multi_init();
    if (!mMulti) { // only when memory runs out
        Refuse(std::move(done), "the HTTP library could not start");
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    // With no flags curl does not guess a scheme, so "example.com/a" is refused as not an address.
    if (Curl().curl_url_set(transfer->url.url, CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) {
        Refuse(std::move(done), "not an address: " + request.url);
        return id;
    }
    if (auto why = CheckAddress(transfer->url); !why.empty()) {
        Refuse(std::move(done), std::move(why));
        return id;
    }
    for (auto& [name, value] : request.headers.Lines())
        if (!IsCleanHeader(name, value)) {
            Refuse(std::move(done), "header '" + name + "' holds a line break or a colon");
            return id;
        }
    transfer->easy = Curl().curl_easy_init();
    if (!transfer->easy) { // only when memory runs out
        Refuse(std::move(done), "the HTTP library could not start a transfer");
        return id;
    }
    // Moved in before Configure, which passes on the body's pointer and size. The completion is
    // moved only now because each refusal above needs it.
    transfer->body = std::move(request.body);
    transfer->maxAnswerBytes = request.maxAnswerBytes;
    transfer->done = std::move(done);
    transfer->Configure(request);
    // The transfer's id rides in the handle's private pointer; it is only ever cast back, never dereferenced.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    Curl().curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    Curl().curl_multi_add_handle(static_cast<CURLM*>(mMulti), transfer->easy);
    mTransfers.emplace(id, std::move(transfer));
    return id;
}

// Drops whatever part of the answer has arrived and leaves the completion to Poll. Returns false
// when the request is unknown or has already ended.
bool CurlHttp::Abort(HttpRequestId id) {
    auto it = mTransfers.find(id);
    if (it == mTransfers.end()) return false;
    Transfer& transfer = *it->second;
    // Taken out of the multi handle before the erase below, whose destructor frees the easy
    // handle.
    Curl().curl_multi_remove_handle(static_cast<CURLM*>(mMulti), transfer.easy);
    HttpAnswer answer;
    answer.error = HttpError::Aborted;
    answer.errorText = "aborted";
    mFinished.push_back({std::move(transfer.done), std::move(answer)});
    mTransfers.erase(it);
    return true;
}

void CurlHttp::Finish(HttpRequestId id, int curlCode) {
    auto it = mTransfers.find(id);
    if (it == mTransfers.end()) return;
    Transfer& transfer = *it->second;
    Curl().curl_multi_remove_handle(static_cast<CURLM*>(mMulti), transfer.easy);
    HttpAnswer& answer = transfer.answer;
    auto code = static_cast<CURLcode>(curlCode);
    // When OnBody stops a transfer, curl reports a write error, which ErrorKind would call
    // Network, so the flag is asked first.
    answer.error = transfer.tooLarge ? HttpError::TooLarge : ErrorKind(code);
    // None means that an HTTP answer arrived, whatever its status: a 404 lands here with status
    // 404.
    if (answer.error == HttpError::None) {
        long status = 0;
        Curl().curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        answer.status = static_cast<int>(status);
    } else {
        // The buffer holds the more precise text but may be empty, and then the code's general
        // text serves. The partial body is dropped, while headers and reason stay.
        answer.errorText = transfer.errorBuffer[0] ? transfer.errorBuffer : Curl().curl_easy_strerror(code);
        answer.body.clear();
    }
    mFinished.push_back({std::move(transfer.done), std::move(answer)});
    mTransfers.erase(it);
}

void CurlHttp::OpenLibraryAhead() {
    if (!mOpening.joinable()) mOpening = std::jthread([] { CurlLibrary::Get(); });
}

void CurlHttp::Advance() {
    auto* multi = static_cast<CURLM*>(mMulti);
    int running = 0;
    Curl().curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = Curl().curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* tag = nullptr;
        Curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        // Tag and result are read out before the call, since Finish removes the handle and the
        // message is not valid after that.
        Finish(static_cast<HttpRequestId>(reinterpret_cast<uintptr_t>(tag)), message->data.result);
    }
}

void CurlHttp::Poll() {
    if (mMulti) Advance(); // before the first request the library need not even be open
    // Completions may start and abort requests; those wait for the next Poll.
    auto finished = std::move(mFinished);
    // A moved-from vector has no guaranteed content; clearing makes it surely empty before
    // completions add to it.
    mFinished.clear();
    std::exception_ptr firstError;
    for (auto& item : finished) {
        try {
            if (item.done) item.done(item.answer);
        } catch (...) {
            // One throwing completion must not cost the others their call, so the first exception
            // is kept and later ones are dropped.
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError); // after every completion had its turn
}

// Counts requests under way and results waiting for delivery. Inside a completion, the batch being
// delivered is no longer counted.
size_t CurlHttp::Pending() const { return mTransfers.size() + mFinished.size(); }

} // namespace hv
