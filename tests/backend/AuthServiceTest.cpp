/*
 * Drives the backend's sign-in routes over HTTP, each test against a TestBackend of its own. A
 * request is a JSON body; a successful sign-in answers with sessionInfo, userInfo and lobby, while
 * a refusal or a next step comes as an alert with a code or a command. Values from one answer,
 * such as tokens, account ids and mailed codes, feed the next request, so the calls within a test
 * depend on their order. The control routes stand beside them: they read the mail box and the
 * ledger, fix the next code, set a balance and mark guests for migration.
 */
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

// Kept as text because the answers carry their numbers as strings, and balances are compared as
// such.
constexpr const char* kStartingChips = "1000000";

Json Body(std::string_view text) { return MakeJson(text); }

// Parses the fixed part of a body and adds one text member that is known only at run time, in most
// uses a token.
Json WithToken(std::string_view text, std::string_view key, const std::string& value) {
    Json body = MakeJson(text);
    body.SetText(key, value);
    return body;
}

// Walks objects and arrays down to their leaves and expects each leaf to be a string; a number,
// boolean or null fails. The path grows on the way, as in answer.userInfo.profile, so that a
// failure names the place. Empty objects and arrays pass.
void ExpectOnlyTextScalars(const Json& node, const std::string& where) {
    if (node.IsObject()) {
        for (const auto& [key, child] : node.Members())
            ExpectOnlyTextScalars(child, std::string(where).append(".").append(key));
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
    // A find restricted to position 0 tests for a prefix: the cookie has to start with
    // JSESSIONID=.
    EXPECT_EQ(first.headers["set-cookie"].rfind("JSESSIONID=", 0), 0u) << first.headers["set-cookie"];
    // A reference into the first answer, so that answer has to outlive it; the old token is read
    // through it again after the second sign-in.
    const Json& session = first.json["sessionInfo"];
    EXPECT_EQ(session["provider"].Text(), "GUST");
    EXPECT_EQ(session["skin"].Text(), "HVQT");
    EXPECT_EQ(session["ZentToken"].Text().size(), 64u);
    // The two tokens have separate uses: ZentToken names the running session, authToken obtains a
    // new one, so they must not be equal.
    EXPECT_NE(session["ZentToken"].Text(), session["authToken"].Text());
    EXPECT_EQ(first.json["userInfo"]["profile"]["chips"]["balance"].Text(), kStartingChips);
    EXPECT_EQ(first.json["lobby"]["port"].Text(), std::to_string(backend.SocketPort()));
    EXPECT_EQ(first.json["lobby"]["name"].Text(), "HalvernLobby");

    // The same device again: the same account, a new session; the old session token stops working.
    Json second = http.Post("/auth/guest", body).json;
    // The device id alone finds the account again, and it does so through /auth/guest as well as
    // through /auth/signin.
    EXPECT_EQ(second["userInfo"]["id"].Text(), first.json["userInfo"]["id"].Text());
    EXPECT_NE(second["sessionInfo"]["ZentToken"].Text(), session["ZentToken"].Text());
    Json stale = http.Post("/auth/keep-alive", WithToken("{}", "ZentToken", session["ZentToken"].Text())).json;
    EXPECT_EQ(AlertCommand(stale), "AUTOLOGIN");

    Json other = SignInGuest(http, "phone-2");
    EXPECT_NE(other["userInfo"]["id"].Text(), first.json["userInfo"]["id"].Text());
    EXPECT_EQ(AlertCode(http.Post("/auth/guest", Body(R"({"provider":"GUST"})")).json), "1001"); // no device id
}

// Builds the body of the e-mail sign-in. With checkEmail true the backend says what the address
// needs next; with false the player has confirmed the address and a code is mailed. Without a
// password the credential member is left out entirely, which is how the backend is made to ask for
// one.
Json EmailBody(std::string_view email, bool firstStep, std::string_view password = {}) {
    Json body = Body(R"({"provider":"HVQT","tos":"true"})");
    body.SetText("useremail", email).SetText("checkEmail", firstStep ? "true" : "false");
    if (!password.empty()) {
        Json credential = Body(R"([{"type":"password"}])");
        credential[0].SetText("value", password);
        body.Set("credential", credential);
    }
    return body;
}

// Builds a body with exactly one credential. The same verify route takes the mailed code as type
// "otp" and then the chosen password as type "password", so the type decides which step is meant.
Json CodeBody(std::string_view email, std::string_view type, std::string_view value) {
    Json body = Body(R"({"credential":[{}]})");
    body.SetText("useremail", email);
    body["credential"][0].SetText("type", type).SetText("value", value);
    return body;
}

// Returns the code of the newest mail, or an empty string when nothing was mailed. The address
// isn't looked at, so call it before another address gets mail.
std::string LastCode(HttpClient& http) {
    Json mail = http.Get("/control/mail").json["mail"];
    return mail.Count() ? mail[mail.Count() - 1]["code"].Text() : std::string();
}

// E-mail first: a new address is confirmed, gets its mailed code, then a password; then it signs in with it.
TEST(BackendAuth, ANewAddressThroughItsCodeAndAPassword) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    // The address is sent with capitals and comes back in lower case; the later steps use the
    // lower-case form and must reach the same account.
    Json check = http.Post("/auth/signin", EmailBody("Ann@Example.com", true)).json;
    EXPECT_EQ(AlertCode(check), "1046");
    EXPECT_EQ(AlertCommand(check), "CONTINUE"); // the form sees the code only behind a first action of its own
    EXPECT_EQ(check["alert"]["message"]["email"].Text(), "ann@example.com");
    EXPECT_EQ(http.Get("/control/mail").json["mail"].Count(), 0u); // asking mails nothing

    EXPECT_EQ(AlertCode(http.Post("/auth/signin", EmailBody("ann@example.com", false)).json), "1032");
    std::string code = LastCode(http);
    ASSERT_EQ(code.size(), 6u);
    // Seven characters can't equal a six-character code, so this is wrong whatever was mailed.
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("ann@example.com", "otp", "000000x")).json), "1033");
    // A password before the code is confirmed is refused.
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("ann@example.com", "password", "secret-1")).json),
              "1033");
    // 1042 means the code was accepted and a password is wanted next; there is no session yet.
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("ann@example.com", "otp", code)).json), "1042");
    // A password that is too short gets 1049 but doesn't undo the confirmed code, since the next
    // call succeeds without a new one.
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("ann@example.com", "password", "short")).json), "1049");
    Json created = http.Post("/auth/verify-otp", CodeBody("ann@example.com", "password", "secret-12")).json;
    ASSERT_TRUE(created["sessionInfo"].IsObject()) << created.Dump();
    EXPECT_EQ(created["userInfo"]["validEmail"].Text(), "true");
    EXPECT_EQ(
        AlertCode(http.Post("/auth/user-account-activate-later", Body(R"({"useremail":"ann@example.com"})")).json),
        "1001")
        << "a confirmed address signs in with its password, not by its address alone";
    EXPECT_EQ(created["userInfo"]["profile"]["chips"]["balance"].Text(), kStartingChips);
    // The first session of a new account announces the welcome chips it was credited with; later ones do not.
    ASSERT_EQ(created["starterChips"].Count(), 1u) << created.Dump();
    EXPECT_EQ(created["starterChips"][0]["chips"].Text(), kStartingChips);

    Json askPassword = http.Post("/auth/signin", EmailBody("ann@example.com", true)).json;
    EXPECT_EQ(AlertCode(askPassword), "1039");
    // A wrong password gets 1049, the same code as a password that is too short.
    EXPECT_EQ(AlertCode(http.Post("/auth/signin", EmailBody("ann@example.com", true, "secret-13")).json), "1049");
    // checkEmail is still true here, as in the question before; the password in the body turns the
    // same request into a sign-in. The capitals in the address must not lead to a second account.
    Json right = http.Post("/auth/signin", EmailBody("ANN@example.com", true, "secret-12")).json;
    EXPECT_EQ(right["userInfo"]["id"].Text(), created["userInfo"]["id"].Text());
    EXPECT_EQ(right["sessionInfo"]["provider"].Text(), "HVQT");
    EXPECT_FALSE(right.Has("starterChips"));
}

TEST(BackendAuth, RegistrationRefusalsAndTheMailedCode) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    struct Case {
        const char* body;
        const char* code;
    } refusals[] = {
        {R"({"useremail":"not-an-address","credential":[{"type":"password","value":"secret-1"}]})", "1001"},
        {R"({"useremail":"c@example.com","credential":[{"type":"password","value":"short"}]})", "1049"},
    };
    for (const Case& c : refusals)
        EXPECT_EQ(AlertCode(http.Post("/auth/register", Body(c.body)).json), c.code) << c.body;
    // A code fixed through the control route is the one mailed: journeys can type it.
    http.Post("/control/next-code", Body(R"({"code":"135790"})"));
    Json registered = http.Post("/auth/register", Body(R"({"useremail":"c@example.com",
        "credential":[{"type":"password","value":"long-enough"}]})"))
                          .json;
    EXPECT_EQ(AlertCode(registered), "1032");
    EXPECT_EQ(LastCode(http), "135790");
    // The address counts as taken although its code hasn't been confirmed yet.
    EXPECT_EQ(AlertCode(http.Post("/auth/register", Body(R"({"useremail":"c@example.com",
        "credential":[{"type":"password","value":"long-enough"}]})"))
                            .json),
              "1001"); // the address is taken
    Json mail = http.Get("/control/mail").json["mail"];
    EXPECT_EQ(mail[0]["to"].Text(), "c@example.com");
    // The code must also stand in the text of the mail, not just in the separate member that
    // LastCode reads.
    EXPECT_NE(mail[0]["text"].Text().find("135790"), std::string::npos);

    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("c@example.com", "otp", "nope")).json), "1033");
    // The fixed code 135790 applied to one mail; the resent one carries another, which is why the
    // next check refuses the old number.
    EXPECT_EQ(AlertCode(http.Post("/auth/resend-otp", Body(R"({"useremail":"c@example.com"})")).json), "1036");
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("c@example.com", "otp", "135790")).json), "1033")
        << "a resent code replaces the old one";
    Json verified = http.Post("/auth/verify-otp", CodeBody("c@example.com", "otp", LastCode(http))).json;
    EXPECT_EQ(verified["userInfo"]["validEmail"].Text(), "true"); // it had a password: signed in at once
    // The newest mail is still the one just used, so LastCode returns the same code again and this
    // is a true second use.
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("c@example.com", "otp", LastCode(http))).json),
              "1033"); // a code works once
}

TEST(BackendAuth, AForgottenPasswordAndAChangedOne) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    http.Post("/auth/register",
              Body(R"({"useremail":"d@example.com","credential":[{"type":"password","value":"first-pass"}]})"));
    // LastCode is evaluated as an argument, before the request goes out, so it picks up the code
    // mailed by the registration above.
    http.Post("/auth/verify-otp", CodeBody("d@example.com", "otp", LastCode(http)));

    EXPECT_EQ(AlertCode(http.Post("/auth/forgot-password", Body(R"({"useremail":"d@example.com"})")).json), "1041");
    // Until a new one is chosen the old password works; the e-mail step now mails a code instead of asking.
    EXPECT_TRUE(
        http.Post("/auth/signin", EmailBody("d@example.com", true, "first-pass")).json["sessionInfo"].IsObject());
    // This request mails a code itself, and that newest code is the one used in the next step.
    EXPECT_EQ(AlertCode(http.Post("/auth/signin", EmailBody("d@example.com", true)).json), "1032");
    // The account has a password, yet a confirmed code answers 1042 instead of signing in as it
    // does after a registration: the pending reset asks for a new password first.
    EXPECT_EQ(AlertCode(http.Post("/auth/verify-otp", CodeBody("d@example.com", "otp", LastCode(http))).json), "1042");
    Json reset = http.Post("/auth/verify-otp", CodeBody("d@example.com", "password", "second-pass")).json;
    ASSERT_TRUE(reset["sessionInfo"].IsObject()) << reset.Dump();
    // Back to 1039, asking for the password: choosing a new one has ended the reset, and the
    // e-mail step no longer mails a code.
    EXPECT_EQ(AlertCode(http.Post("/auth/signin", EmailBody("d@example.com", true)).json), "1039");

    // Changing it needs the current one; the answer is a fresh sign-in.
    Json change = WithToken(R"({"credential":[{"type":"password","value":"third-pass"},
                                              {"type":"oldpassword","value":"wrong-one"}]})",
                            "ZentToken", reset["sessionInfo"]["ZentToken"].Text());
    EXPECT_EQ(AlertCode(http.Post("/auth/change-password", change).json), "1049");
    // Element 0 holds the new password and element 1 the current one, so only the latter is
    // corrected; the token is still good after the refused attempt.
    change["credential"][1].SetText("value", "second-pass");
    EXPECT_TRUE(http.Post("/auth/change-password", change).json["sessionInfo"].IsObject());
    // The replaced password has to be refused as well as the new one accepted, or both would open
    // the account.
    EXPECT_EQ(AlertCode(http.Post("/auth/signin", EmailBody("d@example.com", true, "second-pass")).json), "1049");
    EXPECT_TRUE(
        http.Post("/auth/signin", EmailBody("d@example.com", true, "third-pass")).json["sessionInfo"].IsObject());
}

TEST(BackendAuth, AGuestBecomesAnEmailAccountAndKeepsItsBalance) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json guest = SignInGuest(http, "phone-9");
    Json convert = Body(R"({"provider":"HVQT","useremail":"g@example.com","checkEmail":"false",
                            "credential":[{"type":"password","value":"guest-pass"}]})");
    EXPECT_EQ(AlertCode(http.Post("/auth/convert-guest-to-register-user", convert).json), "1002"); // no auth token
    // The auth token tells which guest is converted; without it the request above was refused with
    // 1002 and changed nothing.
    convert.SetText("authToken", guest["sessionInfo"]["authToken"].Text());
    EXPECT_EQ(AlertCode(http.Post("/auth/convert-guest-to-register-user", convert).json), "1032");
    Json signedIn = http.Post("/auth/verify-otp", CodeBody("g@example.com", "otp", LastCode(http))).json;
    // The id from the guest's sign-in must survive, since the conversion adds an address to that
    // account rather than creating another.
    EXPECT_EQ(signedIn["userInfo"]["id"].Text(), guest["userInfo"]["id"].Text());
    EXPECT_EQ(signedIn["sessionInfo"]["provider"].Text(), "HVQT");
    EXPECT_EQ(signedIn["userInfo"]["profile"]["chips"]["balance"].Text(), kStartingChips);
    EXPECT_FALSE(guest.Has("starterChips")) << "a guest plays at once";
    EXPECT_FALSE(signedIn.Has("starterChips")) << "a converted guest is not a new account";
    // The device's next guest is a new account.
    EXPECT_NE(SignInGuest(http, "phone-9")["userInfo"]["id"].Text(), guest["userInfo"]["id"].Text());
}

TEST(BackendAuth, SettingsMenuAndItsSwitchesAreStored) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    std::string token = SignInGuest(http, "phone-5")["sessionInfo"]["ZentToken"].Text();
    Json menu = http.Post("/auth/settings", WithToken("{}", "ZentToken", token)).json;
    // The first menu group carries the id GUST for a guest; ASSERT is used because the checks
    // below read that group's items.
    ASSERT_EQ(menu["menu"][0]["id"].Text(), "GUST");
    EXPECT_EQ(menu["gucContent"]["btns"][0]["cmd"].Text(), "LOGIN");
    EXPECT_EQ(menu["menu"][0]["items"][0]["value"].Text(), "true");
    // The switch is sent as "False" and must be answered and stored as "false", the spelling the
    // menu uses.
    Json off = http.Post("/auth/set-user-info", WithToken(R"({"sound":"False"})", "ZentToken", token)).json;
    EXPECT_EQ(off["id"].Text(), "sound");
    EXPECT_EQ(off["value"].Text(), "false");
    // Read again through the settings route, so that the stored value is checked and not just the
    // answer to the change.
    menu = http.Post("/auth/settings", WithToken("{}", "ZentToken", token)).json;
    EXPECT_EQ(menu["menu"][0]["items"][0]["value"].Text(), "false");
    // A body without a token gets the same AUTOLOGIN command as a token that has stopped working.
    EXPECT_EQ(AlertCommand(http.Post("/auth/settings", Body("{}")).json), "AUTOLOGIN");
}

TEST(BackendAuth, TheSocialStandInsGrantOneSignInEach) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    HttpReply page = http.Get("/auth/facebook/?appid=HVQT&fbid=halvern-social");
    EXPECT_NE(page.body.find("/auth/facebook/continue"), std::string::npos);
    HttpReply grant = http.Get("/auth/facebook/continue?fbid=halvern-social");
    EXPECT_EQ(grant.status, 302);
    std::string link = grant.headers["location"];
    ASSERT_EQ(link.rfind("com.halvern.casino://auth?idla=auth", 0), 0u) << link;
    // 13 is the length of "access_token=", so the token starts right behind it and runs up to the
    // next ampersand.
    size_t at = link.find("access_token=") + 13;
    std::string token = link.substr(at, link.find('&', at) - at);
    Json signIn = Body(R"({"provider":"FB","credential":[{"type":"token"}]})");
    signIn["credential"][0].SetText("value", token);
    Json first = http.Post("/auth/signin", signIn).json;
    EXPECT_EQ(first["sessionInfo"]["provider"].Text(), "FB");
    EXPECT_EQ(first["userInfo"]["displayName"].Text(), "Facebook Player");
    EXPECT_EQ(first["starterChips"].Count(), 1u);
    EXPECT_EQ(AlertCode(http.Post("/auth/signin", signIn).json), "1002"); // a grant is taken once

    HttpReply apple = http.Get("/auth/apple/continue");
    size_t linkAt = apple.body.find("com.halvern.casino://");
    ASSERT_NE(linkAt, std::string::npos) << apple.body;
    std::string appleLink = apple.body.substr(linkAt, apple.body.find('"', linkAt) - linkAt);
    // 5 is the length of "code="; the value ends at the next ampersand, as with the token above.
    size_t codeAt = appleLink.find("code=") + 5;
    Json appleIn = Body(R"({"provider":"APL","credential":[{"type":"code"}]})");
    appleIn["credential"][0].SetText("value", appleLink.substr(codeAt, appleLink.find('&', codeAt) - codeAt));
    EXPECT_EQ(http.Post("/auth/signin", appleIn).json["sessionInfo"]["provider"].Text(), "APL");
}

TEST(BackendAuth, ActivationAttachingAndConnectingAnAccount) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    // An address waiting for its code plays now (activate later) and is asked to confirm it (activate now).
    Json ask = EmailBody("h@example.com", false);
    // The device is stored with the waiting address, and that is what separates the two calls
    // below: other-phone is refused, phone-h may play.
    ask.SetText("udid", "phone-h");
    http.Post("/auth/signin", ask);
    const Json laterBody = Body(R"({"useremail":"h@example.com","udid":"phone-h"})");
    EXPECT_EQ(AlertCode(http.Post("/auth/user-account-activate-later",
                                  Body(R"({"useremail":"h@example.com","udid":"other-phone"})"))
                            .json),
              "1001")
        << "another device cannot play on an address that waits for its code";
    Json later = http.Post("/auth/user-account-activate-later", laterBody).json;
    ASSERT_TRUE(later["sessionInfo"].IsObject()) << later.Dump();
    std::string token = later["sessionInfo"]["ZentToken"].Text();
    EXPECT_EQ(AlertCode(http.Get("/auth/user-account-activate-now?ZentToken=" + token).json), "1032");
    auto rows = [&](const std::string& session) {
        std::string ids;
        for (const Json& item : http.Post("/auth/settings", Body(R"({"ZentToken":")" + session + "\"}"))
                                    .json["menu"][0]["items"]
                                    .Elements())
            ids += item["id"].Text() + " ";
        return ids;
    };
    EXPECT_NE(rows(token).find("authenticate_now"), std::string::npos) << "the waiting address can be confirmed now";
    // Without the token the session cookie of the sign-in names the player; another cookie names nobody.
    auto activateWithCookie = [&](const std::string& cookie) {
        // The request is written out by hand because it needs its own Cookie header. An unrelated
        // cookie comes first, so the backend has to find the session cookie by name and not by
        // position. Connection: close ends the exchange after one answer.
        return http.Raw("GET /auth/user-account-activate-now HTTP/1.1\r\nHost: localhost\r\nCookie: other=1; " +
                        cookie + "\r\nConnection: close\r\n\r\n");
    };
    // Signs in once more for the whole reply, because the cookie is in its headers and not in the
    // JSON kept above.
    HttpReply again = http.Post("/auth/user-account-activate-later", laterBody);
    // Keeps the name=value pair and drops the attributes behind the first semicolon, as a client
    // does when it sends the cookie back.
    std::string cookie = again.headers["set-cookie"].substr(0, again.headers["set-cookie"].find(';'));
    ASSERT_TRUE(cookie.starts_with("JSESSIONID=")) << cookie;
    EXPECT_EQ(cookie.find(again.json["sessionInfo"]["ZentToken"].Text()), std::string::npos) << "not the token";
    EXPECT_NE(activateWithCookie(cookie).find("\"1032\""), std::string::npos);
    EXPECT_NE(activateWithCookie("JSESSIONID=unknown").find("AUTOLOGIN"), std::string::npos);
    // The second sign-in issued a new token. The granted lambda below captures this variable by
    // reference, so it has to hold the current one.
    token = again.json["sessionInfo"]["ZentToken"].Text();

    // A guest an earlier edition left is asked for an address at every sign-in, with the one that edition knew,
    // until the migration prompt attaches one; a taken address asks again, with nothing filled in.
    SignInGuest(http, "phone-7");
    http.Post("/control/migrating", Body(R"({"udid":"phone-7","email":"Old@Example.com"})"));
    // Asked twice because the question must not use up the migration mark; no session is granted
    // either time.
    for (int i = 0; i < 2; ++i) {
        Json asked = http.Post("/auth/guest", Body(R"({"provider":"GUST","udid":"phone-7"})")).json;
        EXPECT_EQ(AlertCode(asked), "1045") << asked.Dump();
        EXPECT_EQ(asked["alert"]["message"]["email"].Text(), "old@example.com");
        EXPECT_EQ(asked["alert"]["message"]["actions"][0]["command"].Text(), "CONTINUE");
        EXPECT_FALSE(asked["sessionInfo"].IsObject());
    }
    // Sends what the migration prompt sends: the device, the guest provider and the address typed
    // in.
    auto attach = [&](const char* udid, const char* email) {
        Json body = Json::MakeObject();
        body.SetText("udid", udid).SetText("provider", "GUST").SetText("useremail", email);
        return http.Post("/auth/attach-email", body).json;
    };
    Json taken = attach("phone-7", "h@example.com");
    EXPECT_EQ(AlertCode(taken), "1045");
    EXPECT_FALSE(taken["alert"]["message"].Has("email"));
    EXPECT_EQ(AlertCode(attach("phone-nobody", "j@example.com")), "1001") << "a device without a guest";
    Json sent = attach("phone-7", "i@example.com");
    EXPECT_EQ(AlertCode(sent), "1032");
    EXPECT_EQ(sent["alert"]["message"]["email"].Text(), "i@example.com");
    // An empty code means that the answer carries no alert. Attaching the address took the old
    // guest off this device.
    EXPECT_EQ(AlertCode(http.Post("/auth/guest", Body(R"({"provider":"GUST","udid":"phone-7"})")).json), "")
        << "the device's next guest is a new one, and is not asked";
    // Without a device named, the control marks the next device whose guest is new.
    http.Post("/control/migrating", Body("{}"));
    // phone-8 has no account yet, so its first guest takes the waiting mark. phone-9 is just as
    // new but isn't asked, which shows that the mark serves a single device.
    EXPECT_EQ(AlertCode(http.Post("/auth/guest", Body(R"({"provider":"GUST","udid":"phone-8"})")).json), "1045");
    EXPECT_EQ(AlertCode(http.Post("/auth/guest", Body(R"({"provider":"GUST","udid":"phone-9"})")).json), "");

    // Connecting Facebook takes a grant of the stand-in page once and brings a gift.
    auto granted = [&http, &token] {
        std::string link = http.Get("/auth/facebook/continue?fbid=halvern-social").headers["location"];
        size_t at = link.find("access_token=") + 13;
        Json connect = WithToken(R"({"credential":[{"type":"token"}]})", "ZentToken", token);
        connect["credential"][0].SetText("value", link.substr(at, link.find('&', at) - at));
        return connect;
    };
    Json connect = granted();
    // 1010000 is the starting 1000000 plus a gift of 10000.
    EXPECT_EQ(http.Post("/auth/connect-fb", connect).json["chips"]["balance"].Text(), "1010000");
    EXPECT_EQ(AlertCode(http.Post("/auth/connect-fb", connect).json), "1002");
    // Connecting again with a fresh grant is answered, but the gift is the account's once.
    Json reconnected = http.Post("/auth/connect-fb", granted()).json;
    EXPECT_EQ(reconnected["Message"].Text(), "Facebook is connected.");
    EXPECT_EQ(reconnected["chips"]["balance"].Text(), "1010000");
    // The ledger has to balance after the starting chips and the gift, so the gift must be booked
    // and not merely added to a balance.
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendAuth, TokensAreCheckedOnEveryRouteThatNeedsThem) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json signedIn = SignInGuest(http, "dev");
    std::string token = signedIn["sessionInfo"]["ZentToken"].Text();
    std::string auth = signedIn["sessionInfo"]["authToken"].Text();

    // Each route is tried with a wrong token, with none and with a good one. The good token must
    // bring no command at all, which shows that the refusals came from the token and not from the
    // short body.
    for (const char* path : {"/auth/keep-alive", "/auth/lobby-connect", "/auth/push-token", "/auth/accept-tos"}) {
        EXPECT_EQ(AlertCommand(http.Post(path, WithToken("{}", "ZentToken", "bad")).json), "AUTOLOGIN") << path;
        EXPECT_EQ(AlertCommand(http.Post(path, Body("{}")).json), "AUTOLOGIN") << path;
        EXPECT_EQ(AlertCommand(http.Post(path, WithToken("{}", "ZentToken", token)).json), "") << path;
    }
    EXPECT_EQ(http.Post("/auth/lobby-connect", WithToken("{}", "ZentToken", token)).json["lobby"]["port"].Text(),
              std::to_string(backend.SocketPort()));

    // Start-up with the kept tokens signs in at once; with others it answers no session. Both carry the landing
    // page's block, whose pictures are served.
    Json startUp = WithToken(R"({"appversion":"2.0.0.29"})", "ZentToken", token);
    startUp.SetText("authToken", auth);
    Json kept = http.Post("/auth/app-version", startUp).json;
    // Start-up keeps the running session and returns the same token, unlike verify-token below,
    // which issues a new one.
    EXPECT_EQ(kept["sessionInfo"]["ZentToken"].Text(), token);
    Json anonymous = http.Post("/auth/app-version", Body(R"({"appversion":"2.0.0.29"})")).json;
    EXPECT_FALSE(anonymous["sessionInfo"].IsPresent());
    for (const Json& answer : {kept, anonymous}) {
        const Json landing = answer["hvlandingDetails"];
        EXPECT_FALSE(landing["gambling"]["helpLine"].Text().empty());
        std::string picture = landing["imgPath"].Text() + landing["imgXRBGName"].Text();
        // The picture's address is cut down to its path from /landing/ on, because this client is
        // already bound to the backend's port.
        HttpReply reply = http.Get(picture.substr(picture.find("/landing/")));
        EXPECT_EQ(reply.status, 200) << picture;
        EXPECT_NE(reply.body.find("<svg"), std::string::npos) << picture;
    }
    EXPECT_EQ(http.Get("/landing/title_4x3.svg").status, 404);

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
    // This token came with the session that was signed out, although the sign-out request named
    // just its ZentToken. It must be refused too, or the automatic sign-in would bring the session
    // back.
    std::string newAuth = again["sessionInfo"]["authToken"].Text();
    EXPECT_EQ(AlertCommand(http.Post("/auth/verify-token", WithToken("{}", "authToken", newAuth)).json), "LOGIN");
}

TEST(BackendAuth, ARestartKeepsBalancesAndSessions) {
    // Declared before the backend, so it is destroyed after it and the folder remains while the
    // backend uses it.
    TempDir dir;
    TestBackend backend(dir.Path());
    std::string id, auth;
    {
        // The inner block ends the client's life before the restart; what is needed later is
        // copied into id and auth outside it.
        HttpClient http(backend.HttpPort());
        Json signedIn = SignInGuest(http, "dev");
        id = signedIn["userInfo"]["id"].Text();
        auth = signedIn["sessionInfo"]["authToken"].Text();
        // 4242 differs from the starting balance, so an account created anew after the restart
        // couldn't pass for the old one.
        Json change = WithToken(R"({"chips":"4242"})", "id", id);
        ASSERT_EQ(http.Post("/control/account", change).status, 200);
    }
    backend.Restart();
    // A new client asks for the port again instead of relying on the one from before the restart.
    HttpClient http(backend.HttpPort());
    // The auth token dates from before the restart, so it is accepted only if the session data was
    // stored along with the account.
    Json again = http.Post("/auth/verify-token", WithToken("{}", "authToken", auth)).json;
    EXPECT_EQ(again["userInfo"]["id"].Text(), id);
    EXPECT_EQ(again["userInfo"]["profile"]["chips"]["balance"].Text(), "4242");
    EXPECT_EQ(again["lobby"]["port"].Text(), std::to_string(backend.SocketPort()));
}

} // namespace
} // namespace hv
