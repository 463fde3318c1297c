#include "backend/Router.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

Answer Named(const std::string& name) {
    Json body = Json::MakeObject();
    body.SetText("route", name);
    return Answer::Ok(body);
}

std::string Reach(const Router& router, std::string method, std::string path, std::string body = "{}") {
    Request request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    Answer answer = router.Dispatch(request);
    if (answer.status != 200) return std::to_string(answer.status);
    return Json::Parse(answer.body)["route"].Text() + (request.tail.empty() ? "" : ":" + request.tail);
}

TEST(BackendRouter, ExactRoutesWinOverPrefixesAndLongerPrefixesOverShorter) {
    Router router;
    router.Post("/logs/*", [](const Request&) { return Named("logs"); });
    router.Post("/logs/client/*", [](const Request&) { return Named("client"); });
    router.Post("/logs/special", [](const Request&) { return Named("special"); });
    router.Get("/auth/status", [](const Request&) { return Named("status"); });

    struct Case {
        std::string method, path, body, expected;
    } cases[] = {
        {"POST", "/logs/device", "{}", "logs:device"},
        {"POST", "/logs/client/ct", "{}", "client:ct"},
        {"POST", "/logs/special", "{}", "special"},
        {"POST", "/logsx", "{}", "404"},
        {"POST", "/logs", "{}", "404"},
        {"GET", "/auth/status", "not json", "status"}, // a GET ignores its body
        {"POST", "/auth/status", "{}", "405"},
        {"POST", "/logs/device", "", "400"},
        {"POST", "/logs/device", "[1,2]", "400"},
        {"POST", "/logs/device", "{\"a\":", "400"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reach(router, c.method, c.path, c.body), c.expected) << c.method << " " << c.path;
}

TEST(BackendRouter, RegisteringARouteOrCommandTwiceThrows) {
    Router router;
    router.Post("/a", [](const Request&) { return Answer::Empty(); });
    router.Get("/a", [](const Request&) { return Answer::Empty(); }); // another method is another route
    EXPECT_THROW(router.Post("/a", [](const Request&) { return Answer::Empty(); }), std::logic_error);
    router.Extension("Spin", [](Account&, const Json&) { return std::optional<Json>(); });
    EXPECT_THROW(router.Extension("Spin", [](Account&, const Json&) { return std::optional<Json>(); }),
                 std::logic_error);
}

} // namespace
} // namespace hv
