/*
 * Runs CurlHttp against small servers inside the test process, so that both what the client sends
 * and what it makes of an answer can be checked. A test fills an HttpRequest, passes it to Start
 * with a completion, and calls Poll until that completion has run; Fetch wraps this cycle for a
 * single request. The server handlers run on threads of their own, and what they note in a
 * captured local is read after the answer they sent has come back. Refusals and aborts take the
 * same path: they too reach the completion from Poll.
 */
#include "platform/net/CurlHttp.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/SelfSignedTls.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <map>

namespace hv {
namespace {

using namespace std::chrono_literals;
using test::Connection;
using test::LoopbackServer;

// The numeric address matches the server's IPv4-only listener and needs no name lookup.
std::string Url(const LoopbackServer& server, const std::string& path = "/") {
    return "http://127.0.0.1:" + std::to_string(server.Port()) + path;
}

// Content-Length is taken from the body, so the two always agree. Each extra header must bring its
// own line end, because the blank line that closes the head follows at once: with none, the body
// "ok" gives "Content-Length: 2", an empty line, then "ok".
std::string Answer(std::string_view statusLine, std::string_view body, std::string_view extraHeaders = "") {
    return std::string(statusLine) + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           std::string(extraHeaders) + "\r\n" + std::string(body);
}

/// A literal with its zero bytes kept.
template <size_t N> std::string Bytes(const char (&text)[N]) { return std::string(text, N - 1); }

/// Runs one request to the end and returns its answer.
HttpAnswer Fetch(CurlHttp& http, HttpRequest request) {
    // Stays empty until the completion runs, which tells "no answer yet" from an answer with
    // default values.
    std::optional<HttpAnswer> answer;
    http.Start(std::move(request), [&](const HttpAnswer& a) { answer = a; });
    // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function that returns one. After a timeout the caller gets a default answer and its own
    // checks go on.
    EXPECT_TRUE(test::PollUntil([&] { http.Poll(); }, [&] { return answer.has_value(); }));
    return answer.value_or(HttpAnswer{});
}

TEST(CurlHttp, SendsAndReceivesBytesExactly) {
    // Holds a two-byte UTF-8 character, a line end and a zero byte; code that took the body for a
    // C string would lose "tail".
    const std::string requestBody = Bytes("{\"a\":\"\xC3\xA9\"}\r\n\0tail");
    const std::string answerBody = Bytes("bin\0\xFF\r\n\r\nend");
    std::string received;
    LoopbackServer server([&](Connection& c) {
        // A request that ended early becomes an empty string, which the checks below then report.
        received = c.ReadHttpRequest().value_or("");
        c.Write(Answer("HTTP/1.1 404 Not Found Here", answerBody,
                       "set-cookie: a=1\r\nSet-Cookie: b=2\r\nX-Empty:\r\nContent-Type: application/octet-stream\r\n"));
    });
    CurlHttp http;
    HttpRequest request;
    request.method = "POST";
    request.url = Url(server, "/api/login?x=1%202");
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("X-Token", "abc def");
    request.body = requestBody;
    HttpAnswer answer = Fetch(http, request);

    EXPECT_TRUE(received.starts_with("POST /api/login?x=1%202 HTTP/1.1\r\n")) << received;
    EXPECT_NE(received.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << received;
    EXPECT_NE(received.find("\r\nX-Token: abc def\r\n"), std::string::npos) << received;
    // The handler never sends an interim 100 answer, so a client that asked for one would hold its
    // body back and wait.
    EXPECT_EQ(received.find("Expect:"), std::string::npos) << received;
    EXPECT_TRUE(received.ends_with("\r\n\r\n" + requestBody)) << received;

    // A 404 is still a complete exchange: no transport error, but not a success either.
    EXPECT_EQ(answer.error, HttpError::None) << answer.errorText;
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.reason, "Not Found Here");
    EXPECT_FALSE(answer.Succeeded());
    EXPECT_EQ(answer.body, answerBody);
    EXPECT_EQ(answer.headers.Get("CONTENT-TYPE"), "application/octet-stream");
    // The server spells the two names differently; lookup ignores case, and All keeps both values
    // in the order they were sent.
    EXPECT_EQ(answer.headers.All("Set-Cookie"), (std::vector<std::string>{"a=1", "b=2"}));
    // A header sent without a value is present and empty, while one that was not sent gives
    // nothing at all.
    EXPECT_EQ(answer.headers.Get("x-empty"), "");
    EXPECT_FALSE(answer.headers.Get("X-Missing"));
}

TEST(CurlHttp, OpensItsLibraryAheadOrForTheFirstRequest) {
    {
        CurlHttp idle; // polled with nothing sent, then closed while its library may still be opening
        idle.Poll();
        EXPECT_EQ(idle.Pending(), 0u);
        idle.OpenLibraryAhead();
    }
    LoopbackServer server([](Connection& c) {
        c.ReadHttpRequest();
        c.Write(Answer("HTTP/1.1 200 OK", "ok"));
    });
    CurlHttp http;
    http.OpenLibraryAhead();
    http.OpenLibraryAhead(); // once
    HttpRequest request;
    request.url = Url(server);
    // Started without waiting for the opening asked for above, so the request must work whether or
    // not that has finished.
    HttpAnswer answer = Fetch(http, request);
    EXPECT_EQ(answer.error, HttpError::None) << answer.errorText;
    EXPECT_EQ(answer.body, "ok");
}

TEST(CurlHttp, GetWithoutBodyAndRedirectNotFollowed) {
    std::string received;
    LoopbackServer server([&](Connection& c) {
        received = c.ReadHttpRequest().value_or("");
        c.Write(Answer("HTTP/1.1 302 Found", "", "Location: /elsewhere\r\n"));
    });
    CurlHttp http;
    HttpRequest request;
    request.url = Url(server, "/start");
    HttpAnswer answer = Fetch(http, request);
    EXPECT_TRUE(received.starts_with("GET /start HTTP/1.1\r\n")) << received;
    // A GET announces no body, not even one of length zero.
    EXPECT_EQ(received.find("Content-Length"), std::string::npos) << received;
    EXPECT_EQ(answer.status, 302);
    EXPECT_EQ(answer.headers.Get("location"), "/elsewhere");
    // The handler's connection is closed after one answer, so following the redirect would need a
    // second connection and raise this count to 2.
    EXPECT_EQ(server.Accepted(), 1);
}

// Every request is held until all of them have arrived, so they can only finish if they really run at once.
TEST(CurlHttp, ElevenRequestsRunAtOnce) {
    constexpr int kCount = 11;
    std::mutex mutex;
    std::condition_variable allHere;
    int arrived = 0;
    LoopbackServer server([&](Connection& c) {
        std::string request = c.ReadHttpRequest().value_or("");
        {
            std::unique_lock lock(mutex);
            ++arrived;
            allHere.notify_all();
            // Waiting releases the mutex, so the other handlers can get in and count themselves.
            // The 10 s limit outlasts the requests' own 5 s, so a client that ran fewer at once
            // would show up as timed-out requests.
            allHere.wait_for(lock, 10s, [&] { return arrived >= kCount; });
        }
        // Cuts the path out of the request line: in "GET /r7 HTTP/1.1" it starts at 4 and the next
        // space is at 7, which leaves three characters, "/r7".
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        c.Write(Answer("HTTP/1.1 200 OK", path));
    });
    CurlHttp http;
    std::map<int, HttpAnswer> answers;
    for (int i = 0; i < kCount; ++i) {
        HttpRequest request;
        request.url = Url(server, "/r" + std::to_string(i));
        request.timeoutSeconds = 5;
        // The index is captured by value, since the completion runs after the loop has moved on.
        http.Start(request, [&answers, i](const HttpAnswer& a) { answers[i] = a; });
    }
    EXPECT_EQ(http.Pending(), static_cast<size_t>(kCount));
    ASSERT_TRUE(test::PollUntil([&] { http.Poll(); }, [&] { return answers.size() == kCount; }));
    for (auto& [i, answer] : answers) {
        EXPECT_EQ(answer.error, HttpError::None) << answer.errorText;
        // Each path comes back as the body, so an answer handed to the wrong request would be
        // noticed.
        EXPECT_EQ(answer.body, "/r" + std::to_string(i));
    }
    EXPECT_EQ(http.Pending(), 0u);
}

TEST(CurlHttp, TimeOutEndsAStalledRequest) {
    LoopbackServer server([](Connection& c) {
        c.ReadHttpRequest();
        // Promises 100 bytes and sends 7. The stall then keeps the connection open, so the request
        // can end only by its own time limit, not by a close.
        c.Write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial");
        c.Stall();
    });
    CurlHttp http;
    HttpRequest request;
    request.url = Url(server);
    request.timeoutSeconds = 0.3;
    auto started = std::chrono::steady_clock::now();
    HttpAnswer answer = Fetch(http, request);
    EXPECT_EQ(answer.error, HttpError::Timeout) << answer.errorText;
    EXPECT_EQ(answer.body, ""); // a half answer is no answer
    // Far above the 0.3 s limit to allow for a slow machine, yet well below the 10 s at which
    // PollUntil gives up.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST(CurlHttp, OversizedAnswerIsRefused) {
    const std::string big(5000, 'x');
    LoopbackServer server([&](Connection& c) {
        std::string request = c.ReadHttpRequest().value_or("");
        if (request.find("/chunked") != std::string::npos) { // no length given up front
            c.Write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            // Each chunk is 3e8 hex, or 1000 bytes. Four make 4000 and still fit in 4096; the
            // fifth crosses the limit, which the client can find only by counting as it receives.
            for (int i = 0; i < 5; ++i)
                c.Write("3e8\r\n" + std::string(1000, 'y') + "\r\n");
            c.Write("0\r\n\r\n");
        } else {
            c.Write(Answer("HTTP/1.1 200 OK", big));
        }
    });
    CurlHttp http;
    for (const char* path : {"/sized", "/chunked"}) {
        HttpRequest request;
        request.url = Url(server, path);
        request.maxAnswerBytes = 4096;
        HttpAnswer answer = Fetch(http, request);
        EXPECT_EQ(answer.error, HttpError::TooLarge) << path << ": " << answer.errorText;
        EXPECT_EQ(answer.body, "") << path;
    }
    HttpRequest fits;
    fits.url = Url(server, "/sized");
    // The limit is inclusive: an answer of exactly 5000 bytes passes a limit of 5000.
    fits.maxAnswerBytes = big.size();
    EXPECT_EQ(Fetch(http, fits).body, big);
}

TEST(CurlHttp, RefusedAddressesSendNothingAndAnswerLater) {
    // Listens on every interface, so a request wrongly sent to this machine's outside address
    // would really arrive and be counted.
    LoopbackServer server([](Connection& c) { c.Write(Answer("HTTP/1.1 200 OK", "reached")); }, "0.0.0.0");
    std::string port = std::to_string(server.Port());
    std::vector<std::string> urls = {"http://example.com:" + port + "/", "file:///etc/passwd", "ftp://127.0.0.1/",
                                     "not a url", "gopher://localhost/"};
    if (auto outside = test::NonLoopbackAddress()) urls.push_back("http://" + *outside + ":" + port + "/");
    CurlHttp http;
    int called = 0;
    for (auto& url : urls) {
        HttpRequest request;
        request.url = url;
        http.Start(request, [&, url](const HttpAnswer& a) {
            ++called;
            EXPECT_EQ(a.error, HttpError::Refused) << url;
            EXPECT_NE(a.errorText, "") << url;
        });
    }
    HttpRequest injected;
    injected.url = "http://127.0.0.1:" + port + "/";
    // Passed on as it is, this value would end its line and add a second header, X-B, to the
    // request.
    injected.headers.Add("X-A", "1\r\nX-B: 2");
    http.Start(injected, [&](const HttpAnswer& a) {
        ++called;
        EXPECT_EQ(a.error, HttpError::Refused);
    });
    EXPECT_EQ(called, 0) << "no completion may run inside Start";
    http.Poll();
    // A single Poll delivers all the refusals; the extra one is the request with the bad header.
    EXPECT_EQ(called, static_cast<int>(urls.size()) + 1);
    // Gives the acceptor thread, which looks for connections in 20 ms slices, time to count one
    // that should not be there.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.Accepted(), 0);

    for (const char* host : {"localhost", "LocalHost", "127.0.0.1", "127.1.2.3", "[::1]", "::1"})
        EXPECT_TRUE(CurlHttp::IsLoopbackHost(host)) << host;
    // Near misses: a neighbouring network, a name that merely begins with "localhost", and an
    // empty host.
    for (const char* host : {"128.0.0.1", "localhost.example.com", "::2", "10.0.0.1", ""})
        EXPECT_FALSE(CurlHttp::IsLoopbackHost(host)) << host;
}

TEST(CurlHttp, AbortAnswersOnceAtTheNextPoll) {
    LoopbackServer server([](Connection& c) {
        c.ReadHttpRequest();
        c.Stall();
    });
    CurlHttp http;
    HttpRequest request;
    request.url = Url(server);
    std::vector<HttpError> errors;
    HttpRequestId id = http.Start(request, [&](const HttpAnswer& a) { errors.push_back(a.error); });
    // Waits for the connection to be accepted, so that the abort meets a request already under
    // way.
    ASSERT_TRUE(test::PollUntil([&] { http.Poll(); }, [&] { return server.Accepted() == 1; }));
    EXPECT_TRUE(http.Abort(id));
    // A second abort finds nothing to end, even though the completion has not run yet.
    EXPECT_FALSE(http.Abort(id));
    EXPECT_TRUE(errors.empty());
    http.Poll();
    // A further poll would show a completion delivered twice.
    http.Poll();
    EXPECT_EQ(errors, std::vector<HttpError>{HttpError::Aborted});
    EXPECT_EQ(http.Pending(), 0u);
}

TEST(CurlHttp, UntrustedCertificateIsRefused) {
    test::SelfSignedTls tls;
    std::atomic<bool> handshakeDone{false};
    LoopbackServer server([&](Connection& c) { handshakeDone = tls.Accept(c.Fd()); });
    CurlHttp http;
    HttpRequest request;
    // The address is a permitted one, so the refusal can come only from the certificate.
    request.url = "https://localhost:" + std::to_string(server.Port()) + "/";
    request.timeoutSeconds = 5;
    HttpAnswer answer = Fetch(http, request);
    EXPECT_EQ(answer.error, HttpError::Certificate) << answer.errorText;
    EXPECT_FALSE(handshakeDone);
}

TEST(CurlHttp, ClosedPortIsANetworkError) {
    int port;
    { // a port that was just free
        // The server picks a free port and gives it up at the end of this block, which leaves
        // nobody listening there.
        LoopbackServer server([](Connection&) {});
        port = server.Port();
    }
    CurlHttp http;
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/";
    HttpAnswer answer = Fetch(http, request);
    EXPECT_EQ(answer.error, HttpError::Network);
    // No status line was received, so the status stays zero.
    EXPECT_EQ(answer.status, 0);
}

} // namespace
} // namespace hv
