#include "backend/TestBackend.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace hv {
namespace {

TEST(BackendServer, BadRequestsGetProperErrorsAndTheServerKeepsServing) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    struct Case {
        const char* method;
        const char* path;
        std::string body;
        int status;
    } cases[] = {
        {"GET", "/no/such/route", "", 404},
        {"POST", "/auth", "{}", 404},
        {"GET", "/auth/signin", "", 405},
        {"POST", "/auth/signin", "", 400},
        {"POST", "/auth/signin", "{\"udid\": ", 400},
        {"POST", "/auth/signin", "[\"udid\"]", 400},
        {"POST", "/auth/signin", std::string(2u << 20, ' '), 413},
    };
    for (const Case& c : cases) {
        HttpReply reply = std::string(c.method) == "GET" ? http.Get(c.path) : http.Post(c.path, c.body);
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path;
        EXPECT_FALSE(reply.json["error"].Text().empty()) << reply.body; // a readable reason, as JSON
    }
    EXPECT_NE(http.Raw("NONSENSE\r\n\r\n").find("400 Bad Request"), std::string::npos);
    std::string cutOff = http.Raw("POST /auth/signin HTTP/1.1\r\nContent-Length: 10\r\n\r\n{}");
    EXPECT_NE(cutOff.find("400 Bad Request"), std::string::npos) << cutOff;

    SignInGuest(http, "still-serving");
}

TEST(BackendServer, OneConnectionCarriesSeveralRequests) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    std::string request = "POST /logs/device HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                          "Content-Length: 2\r\n\r\n{}";
    std::string closing = "GET /control/requests HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    std::string received = http.Raw(request + request + closing);
    size_t answers = 0;
    for (size_t at = received.find("HTTP/1.1 200"); at != std::string::npos; at = received.find("HTTP/1.1 200", at + 1))
        ++answers;
    EXPECT_EQ(answers, 3u);
}

TEST(BackendServer, AClientThatExpectsContinueGetsItBeforeTheAnswer) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    std::string received = http.Raw("POST /logs/device HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                                    "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
    size_t goOn = received.find("HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_EQ(goOn, 0u) << received;
    EXPECT_NE(received.find("HTTP/1.1 200 OK", goOn + 1), std::string::npos) << received;
}

TEST(BackendServer, EveryRouteIsInTheProtocolDocument) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    std::ifstream file(std::string(HALVERN_SOURCE_DIR) + "/docs/protocol.md");
    std::stringstream text;
    text << file.rdbuf();
    Json routes = http.Get("/control/routes").json["routes"];
    ASSERT_GT(routes.Count(), 10u);
    for (const Json& route : routes.Elements())
        EXPECT_NE(text.str().find("`" + route.Text() + "`"), std::string::npos) << route.Text() << " is not documented";
}

} // namespace
} // namespace hv
