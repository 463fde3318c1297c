#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

constexpr const char* kStartingChips = "1000000";

Json Body(std::string_view text) { return MakeJson(text); }

Json WithToken(std::string_view text, std::string_view key, const std::string& value) {
    Json body = MakeJson(text);
    body.SetText(key, value);
    return body;
}

void ExpectOnlyTextScalars(const Json& node, const std::string& where) {
    if (node.IsObject()) {
        for (const auto& [key, child] : node.Members())
            ExpectOnlyTextScalars(child, where + "." + key);
    } else if (node.IsArray()) {
        for (const Json& child : node.Elements())
            ExpectOnlyTextScalars(child, where + "[]");
    } else {
        EXPECT_TRUE(node.IsString()) << where << " is not a string";
    }
}

TEST(BackendAuth, GuestSignInCreatesAnAccountOncePerDevice) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json body = Body(R"({"provider":"GUST","udid":"phone-1","skin":"HVQT","tos":"true"})");
    HttpReply first = http.Post("/auth/signin", body);
    ASSERT_EQ(first.status, 200);
    ExpectOnlyTextScalars(first.json, "answer");
    EXPECT_EQ(first.headers["set-cookie"].rfind("JSESSIONID=", 0), 0u) << first.headers["set-cookie"];
    const Json& session = first.json["sessionInfo"];
    EXPECT_EQ(session["provider"].Text(), "GUST");
    EXPECT_EQ(session["skin"].Text(), "HVQT");
    EXPECT_EQ(session["ZentToken"].Text().size(), 64u);
    EXPECT_NE(session["ZentToken"].Text(), session["authToken"].Text());
    EXPECT_EQ(first.json["userInfo"]["profile"]["chips"]["balance"].Text(), kStartingChips);
    EXPECT_EQ(first.json["lobby"]["port"].Text(), std::to_string(backend.SocketPort()));
    EXPECT_EQ(first.json["lobby"]["name"].Text(), "HalvernLobby");

    // The same device again: the same account, a new session; the old session token stops working.
    Json second = http.Post("/auth/guest", body).json;
    EXPECT_EQ(second["userInfo"]["id"].Text(), first.json["userInfo"]["id"].Text());
    EXPECT_NE(second["sessionInfo"]["ZentToken"].Text(), session["ZentToken"].Text());
    Json stale = http.Post("/auth/keep-alive", WithToken("{}", "ZentToken", session["ZentToken"].Text())).json;
    EXPECT_EQ(AlertCommand(stale), "AUTOLOGIN");

    Json other = SignInGuest(http, "phone-2");
    EXPECT_NE(other["userInfo"]["id"].Text(), first.json["userInfo"]["id"].Text());
    EXPECT_EQ(AlertCode(http.Post("/auth/guest", Body(R"({"provider":"GUST"})")).json), "1001"); // no device id
}

TEST(BackendAuth, EmailSignUpThenSignInStepByStep) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json signUp = Body(R"({"provider":"HVQT","useremail":"Ann@Example.com","username":"ann","udid":"d",
                           "credential":[{"type":"password","value":"secret-1"}]})");
    HttpReply created = http.Post("/auth/signup", signUp);
    ASSERT_TRUE(created.json["sessionInfo"].IsObject()) << created.body;
    EXPECT_EQ(created.json["userInfo"]["validEmail"].Text(), "false");
    EXPECT_EQ(created.json["userInfo"]["profile"]["chips"]["balance"].Text(), kStartingChips);
    EXPECT_EQ(AlertCode(http.Post("/auth/signup", signUp).json), "1002"); // the address is taken

    auto signIn = [&](std::string_view email, std::string_view password) {
        Json body = Body(R"({"provider":"HVQT","checkEmail":"true"})");
        body.SetText("useremail", email);
        if (!password.empty()) {
            Json credential = Body(R"([{"type":"password"}])");
            credential[0].SetText("value", password);
            body.Set("credential", credential);
        }
        return http.Post("/auth/signin", body).json;
    };
    Json askPassword = signIn("ann@example.com", "");
    EXPECT_EQ(AlertCode(askPassword), "1039");
    EXPECT_EQ(askPassword["alert"]["message"]["email"].Text(), "ann@example.com");
    EXPECT_EQ(AlertCode(signIn("bob@example.com", "")), "1046");
    Json wrong = signIn("ann@example.com", "secret-2");
    EXPECT_EQ(AlertCode(wrong), "1002");
    EXPECT_EQ(AlertCommand(wrong), ""); // a plain failure: the form shows it
    Json right = signIn("ANN@example.com", "secret-1");
    EXPECT_EQ(right["userInfo"]["id"].Text(), created.json["userInfo"]["id"].Text());
    EXPECT_EQ(right["sessionInfo"]["provider"].Text(), "HVQT");
}

TEST(BackendAuth, SignUpRefusalsAndTheMailedCode) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    EXPECT_EQ(AlertCode(http.Post("/auth/signup", Body(R"({"useremail":"not-an-address",
        "credential":[{"type":"password","value":"secret-1"}]})"))
                            .json),
              "1001");
    EXPECT_EQ(AlertCode(http.Post("/auth/signup", Body(R"({"useremail":"c@example.com",
        "credential":[{"type":"password","value":"short"}]})"))
                            .json),
              "1049");
    http.Post("/auth/signup",
              Body(R"({"useremail":"c@example.com","credential":[{"type":"password","value":"long-enough"}]})"));

    Json mail = http.Get("/control/mail").json["mail"];
    ASSERT_EQ(mail.Count(), 1u);
    EXPECT_EQ(mail[0]["to"].Text(), "c@example.com");
    std::string code = mail[0]["code"].Text();
    ASSERT_EQ(code.size(), 6u);
    EXPECT_NE(mail[0]["text"].Text().find(code), std::string::npos);

    Json verify = Body(R"({"useremail":"c@example.com","credential":[{"type":"otp","value":"nope"}]})");
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", verify).json), "1033");
    verify["credential"][0].SetText("value", code);
    EXPECT_EQ(http.Post("/auth/verify-otp", verify).json["userInfo"]["validEmail"].Text(), "true");
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", verify).json), "1033"); // a code works once
}

TEST(BackendAuth, TokensAreCheckedOnEveryRouteThatNeedsThem) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json signedIn = SignInGuest(http, "dev");
    std::string token = signedIn["sessionInfo"]["ZentToken"].Text();
    std::string auth = signedIn["sessionInfo"]["authToken"].Text();

    for (const char* path : {"/auth/keep-alive", "/auth/lobby-connect", "/auth/push-token", "/auth/accept-tos"}) {
        EXPECT_EQ(AlertCommand(http.Post(path, WithToken("{}", "ZentToken", "bad")).json), "AUTOLOGIN") << path;
        EXPECT_EQ(AlertCommand(http.Post(path, Body("{}")).json), "AUTOLOGIN") << path;
        EXPECT_EQ(AlertCommand(http.Post(path, WithToken("{}", "ZentToken", token)).json), "") << path;
    }
    EXPECT_EQ(http.Post("/auth/lobby-connect", WithToken("{}", "ZentToken", token)).json["lobby"]["port"].Text(),
              std::to_string(backend.SocketPort()));

    // Start-up with the kept tokens signs in at once; with others it answers nothing.
    Json startUp = WithToken(R"({"appversion":"2.0.0.29"})", "ZentToken", token);
    startUp.SetText("authToken", auth);
    EXPECT_EQ(http.Post("/auth/app-version", startUp).json["sessionInfo"]["ZentToken"].Text(), token);
    EXPECT_EQ(http.Post("/auth/app-version", Body(R"({"appversion":"2.0.0.29"})")).json.Dump(), "{}");

    // The automatic sign-in trades the auth token for a new session.
    EXPECT_EQ(AlertCommand(http.Post("/auth/verify-token", WithToken("{}", "authToken", "bad")).json), "LOGIN");
    Json again = http.Post("/auth/verify-token", WithToken("{}", "authToken", auth)).json;
    std::string newToken = again["sessionInfo"]["ZentToken"].Text();
    EXPECT_FALSE(newToken.empty());
    EXPECT_NE(newToken, token);

    // Sign-out ends both tokens; signing out again is harmless.
    EXPECT_EQ(http.Post("/auth/signout", WithToken("{}", "ZentToken", newToken)).json.Dump(), "{}");
    EXPECT_EQ(http.Post("/auth/signout", WithToken("{}", "ZentToken", newToken)).json.Dump(), "{}");
    EXPECT_EQ(AlertCommand(http.Post("/auth/keep-alive", WithToken("{}", "ZentToken", newToken)).json), "AUTOLOGIN");
    std::string newAuth = again["sessionInfo"]["authToken"].Text();
    EXPECT_EQ(AlertCommand(http.Post("/auth/verify-token", WithToken("{}", "authToken", newAuth)).json), "LOGIN");
}

TEST(BackendAuth, ARestartKeepsBalancesAndSessions) {
    TempDir dir;
    TestBackend backend(dir.Path());
    std::string id, auth;
    {
        HttpClient http(backend.HttpPort());
        Json signedIn = SignInGuest(http, "dev");
        id = signedIn["userInfo"]["id"].Text();
        auth = signedIn["sessionInfo"]["authToken"].Text();
        Json change = WithToken(R"({"chips":"4242"})", "id", id);
        ASSERT_EQ(http.Post("/control/account", change).status, 200);
    }
    backend.Restart();
    HttpClient http(backend.HttpPort());
    Json again = http.Post("/auth/verify-token", WithToken("{}", "authToken", auth)).json;
    EXPECT_EQ(again["userInfo"]["id"].Text(), id);
    EXPECT_EQ(again["userInfo"]["profile"]["chips"]["balance"].Text(), "4242");
    EXPECT_EQ(again["lobby"]["port"].Text(), std::to_string(backend.SocketPort()));
}

} // namespace
} // namespace hv
