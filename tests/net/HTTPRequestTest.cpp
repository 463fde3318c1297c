// Requests: addresses, bodies, ids, and the answers' classification, against the real back end.
#include "net/NetFixture.h"

#include "net/AlertDialogInfo.h"
#include "net/AuthRequest.h"

#include "engine/Assets.h"
#include "engine/Registry.h"

#include <algorithm>
#include <regex>

namespace hv::test {
namespace {

// The slashes on both sides of the joint collapse into one, and only when both parts hold text: an
// empty first part leaves "/api" as it is, and an empty second part leaves "x//" with both its
// slashes. Slashes elsewhere are untouched, so in the last case the three at the joint become one
// while the two after "http:" stay.
TEST(RequestAddress, CombineJoinsWithExactlyOneSlash) {
    struct Case {
        const char *a, *b, *joined;
    } cases[] = {{"x/", "/api/", "x/api/"},
                 {"", "/api", "/api"},
                 {"x//", "", "x//"},
                 {"x", "api", "x/api"},
                 {"http://h:1/", "//auth", "http://h:1/auth"}};
    for (auto& c : cases)
        EXPECT_EQ(HTTPRequest::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

// A key with a table entry takes its path from that entry. NONE has no entry, so the address falls
// back to mRequestMethod, and to the bare server address when that is empty too.
TEST_F(NetTest, AddressComesFromTheEndpointTableOrTheLiteralPath) {
    std::string base = backend->BaseUrl();
    // The extra slash on the server address makes this case depend on the joining rule: without it
    // the result would hold "//auth".
    auto signIn = TestRequest::Make(base + "/", URIList::USER_SIGNIN, RequestType::GET);
    ASSERT_TRUE(signIn->SendReq());
    EXPECT_EQ(signIn->Url(), base + "/auth/signin");

    URIConfigItem entry;
    entry._URI = "/lobby";
    entry._Version = "V2.0";
    entry._AppIdentifier = true;
    // Replacing the request's own entry shows the order of the parts: the path, then the version,
    // then the application identifier, here "/lobby", "V2.0" and "HVQT".
    signIn->uRIConfigItem = entry;
    EXPECT_EQ(signIn->GetRequestUrl(), base + "/lobby/V2.0/HVQT");

    auto literal = TestRequest::Make(base, URIList::NONE, RequestType::GET);
    literal->mRequestMethod = "/quilloGamesLog/clientlog/ct";
    ASSERT_TRUE(literal->SendReq());
    EXPECT_EQ(literal->Url(), base + "/quilloGamesLog/clientlog/ct");
    auto bare = TestRequest::Make(base, URIList::NONE, RequestType::GET);
    ASSERT_TRUE(bare->SendReq());
    EXPECT_EQ(bare->Url(), base);
    EXPECT_FALSE(HTTPManager::Instance().GetURIInfo("NONE")) << "no entry of the shipped table is named NONE";

    // The id: the address's hash, then day:hour:minute:milliseconds of the moment it was made.
    std::smatch parts;
    // The hash is signed, hence the optional minus. regex_match must cover the whole id, so text
    // before or after the pattern fails as well.
    ASSERT_TRUE(std::regex_match(signIn->mRequestId, parts, std::regex(R"((-?\d+)_(\d\d):(\d\d):(\d\d):(\d\d\d))")));
    EXPECT_EQ(parts[1], std::to_string(StringHash(signIn->Url())));
    std::string firstId = signIn->mRequestId;
    // Only the id matters in this second send, so its result is not checked. The time part would
    // differ if the id were made anew.
    signIn->SendReq();
    EXPECT_EQ(signIn->mRequestId, firstId) << "a request sent again keeps its id";
}

// SendReq itself turns these requests away by returning false. A POST needs body data, though an
// empty object counts as data, and every request here needs a server address.
TEST_F(NetTest, RefusedRequestsAreNotSent) {
    auto noBody = TestRequest::Make(backend->BaseUrl(), URIList::NONE, RequestType::POST);
    EXPECT_FALSE(noBody->SendReq()) << "a POST without any body data";
    auto emptyObject = LogRequest("/logs/empty", "");
    // LogRequest has already filed an object with a mark. Replacing it by an empty one separates
    // "a body without keys", which is sent as {}, from "no body", which is refused.
    emptyObject->mCustomParameter = Json::MakeObject();
    EXPECT_TRUE(emptyObject->SendReq()) << "an empty custom object is a body";
    auto noServer = TestRequest::Make("", URIList::NONE, RequestType::GET);
    EXPECT_FALSE(noServer->SendReq());
    // The two refused requests were given no delegate, so the one answer awaited here belongs to
    // the empty object.
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    EXPECT_EQ(Received("/logs/empty").at(0)["body"].Text(), "{}");
}

// The three AddData calls feed one body. Keys keep the order in which they first came, values that
// are empty are left out with their key, and a key given again is overwritten in its old place.
TEST_F(NetTest, BodyIsSentAsTheExactBytes) {
    auto& n = NetNeighbours::Get();
    n.zentToken = ""; // no session token: no key at all
    n.authToken = "auth-1";
    auto request = TestRequest::Make(backend->BaseUrl(), URIList::NONE, RequestType::POST);
    request->mRequestMethod = "/logs/body";
    request->AddData(std::vector{HTTPParamKey::ZentTocken, HTTPParamKey::AuthTocken, HTTPParamKey::Skin});
    request->AddData(std::vector<HttpRequestParameter>{{"appversion", "2.0.0.29"}, {"empty", ""}, {"udid", "d1"}});
    request->AddData(
        Json::Parse(R"({"appversion":"9.9","count":10,"ok":true,"name":"Jos\u00e9 \"J\"\t\\","list":[1,{"x":2.5}]})"));
    request->mResponseCB = answers.Delegate();
    ASSERT_TRUE(request->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));

    auto received = Received("/logs/body");
    ASSERT_EQ(received.size(), 1u);
    // The raw text is compared instead of parsed JSON, so key order and escaping count too.
    // Numbers and booleans become strings at every depth, as 10, true and the nested 2.5 show,
    // while lists and objects keep their shape. The accented letter goes out as its two UTF-8
    // bytes, and the quote, tab and backslash are escaped.
    EXPECT_EQ(received[0]["body"].Text(),
              "{\"authToken\":\"auth-1\",\"skin\":\"HVQT\",\"appversion\":\"9.9\","
              "\"udid\":\"d1\",\"count\":\"10\",\"ok\":\"true\","
              "\"name\":\"Jos\xC3\xA9 \\\"J\\\"\\t\\\\\",\"list\":[\"1\",{\"x\":\"2.5\"}]}");
    EXPECT_EQ(received[0]["contentType"].Text(), "application/json");
    EXPECT_EQ(answers[0].responseStatus, ResponseStatus::Success);
}

// No data is added by hand: the endpoint's table entry asks for the token, and its value is looked
// up when the request is sent, not when it is made.
TEST_F(NetTest, ImplicitTokenIsReadAtEachAttempt) {
    auto& n = NetNeighbours::Get();
    n.zentToken = "token-1";
    auto request = TestRequest::Make(backend->BaseUrl(), URIList::KEEP_SESSION_ALIVE, RequestType::POST);
    request->property = RequestProperty::SEQ_CACHE_ENABLED; // kept, and sent again
    request->mResponseCB = answers.Delegate();
    ASSERT_TRUE(request->SendReq()) << "the table's implicit token is body data enough";
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    // A token stored at the first send would show up here as "token-1" in the second body. A
    // request repeated after a new sign-in depends on this fresh lookup.
    n.zentToken = "token-2";
    ASSERT_TRUE(request->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    auto bodies = Bodies("/auth/keep-alive");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].Dump(), R"({"ZentToken":"token-1"})");
    EXPECT_EQ(bodies[1].Dump(), R"({"ZentToken":"token-2"})") << "one key, however often it was appended";
}

/// Answers that are not plain successes, from the back end's faults and from a server that sends raw bytes.
TEST_F(NetTest, EveryKindOfAnswerIsClassifiedAndNothingStaysBusy) {
    // This answer and the next both fail to parse but are classified differently. Text that starts
    // as a JSON object and breaks off is an invalid response, while text that is no JSON at all is
    // handed to the caller as a success.
    RawHttpServer broken(RawHttpServer::Ok(R"({"alert": {"type": "err)"));
    RawHttpServer html(RawHttpServer::Ok("<html>not json</html>"));
    RawHttpServer empty(RawHttpServer::Ok(""));
    // One byte above the limit is the smallest body that must be refused. It ends as a failed
    // transfer, not as a bad answer.
    RawHttpServer huge(RawHttpServer::Ok(std::string(HTTPManager::kMaxAnswerBytes + 1, ' ')));
    // The header promises 100 bytes and only 8 follow, so the transfer counts as failed even
    // though the status line says 200.
    RawHttpServer cut("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"half\":");
    // A row names either a fault or a server, not both. An empty code differs from "-": the broken
    // JSON row expects an alert whose code is empty, the "-" rows expect no alert at all.
    struct Case {
        const char* name;
        std::string fault;  // for the back end
        std::string server; // empty: the back end
        ResponseStatus status;
        std::string code;         // of the alert; "-" for none
        std::string errorKey;     // of httpErrorText, or ""
        std::string command = {}; // chosen by the classification
    } cases[] = {
        {"HTTP 500",
         R"({"kind":"fail","status":"500"})",
         {},
         ResponseStatus::ServerError,
         "1001",
         "ERR_HTTP_SERVER_UNABLE_TO_REACH"},
        {"truncated",
         R"({"kind":"truncate"})",
         {},
         ResponseStatus::ServerError,
         "1001",
         "ERR_HTTP_SERVER_UNABLE_TO_REACH"},
        {"closed", R"({"kind":"close"})", {}, ResponseStatus::ServerError, "1001", "ERR_HTTP_SERVER_UNABLE_TO_REACH"},
        {"cut by a raw server",
         {},
         cut.BaseUrl(),
         ResponseStatus::ServerError,
         "1001",
         "ERR_HTTP_SERVER_UNABLE_TO_REACH"},
        {"too large", {}, huge.BaseUrl(), ResponseStatus::ServerError, "1001", "ERR_HTTP_SERVER_UNABLE_TO_REACH"},
        {"broken JSON", {}, broken.BaseUrl(), ResponseStatus::Fail, "", "ERROR_INVALID_RESPONSE"},
        {"not JSON at all", {}, html.BaseUrl(), ResponseStatus::Success, "-", ""},
        {"empty body", {}, empty.BaseUrl(), ResponseStatus::Fail, "-", ""},
        {"maintenance", R"({"kind":"maintenance"})", {}, ResponseStatus::Fail, "0503", ""},
        {"lost session", R"({"kind":"session"})", {}, ResponseStatus::SessionError, "1002", "", "AUTOLOGIN"},
        {"direct process",
         R"({"kind":"answer","body":{"error":{"type":"error","message":{"code":"1043",
            "actions":[{"button":"Go","command":"GAME","value":["classic"]}]}}}})",
         {},
         ResponseStatus::RedirectionError,
         "1043",
         "",
         "GAME"},
        {"information",
         R"({"kind":"answer","body":{"alert":{"type":"info","message":{"code":"1036"}}}})",
         {},
         ResponseStatus::Success,
         "1036",
         ""},
    };
    std::vector<std::shared_ptr<AlertDialogInfo>> routed;
    // The listener only records the alerts, so a command run through it has no further effect in
    // this test.
    NetNeighbours::Get().alertDialogActionListener = [&](const std::shared_ptr<AlertDialogInfo>& alert) {
        routed.push_back(alert);
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault must be planted before the send, because the next request to the back end
        // meets it. Rows with a raw server plant none, so nothing is left over for the row after
        // them.
        if (!c.fault.empty()) AddFault(c.fault);
        answers.list.clear();
        auto request = LogRequest("/logs/case", c.name);
        // SERVER_URL() returns this field, so changing it before SendReq is enough to aim the
        // request elsewhere.
        if (!c.server.empty()) request->server = c.server;
        ASSERT_TRUE(request->SendReq());
        ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
        const HTTPResponse& answer = answers[0];
        EXPECT_EQ(answer.responseStatus, c.status);
        // An alert alone does not make a failure: the information row carries code 1036 and still
        // counts as a success.
        EXPECT_EQ(answer.isSuccess, c.status == ResponseStatus::Success);
        EXPECT_EQ(answer.httpErrorText, c.errorKey.empty() ? "" : NetText(c.errorKey));
        if (c.code == "-") {
            EXPECT_FALSE(answer.alertinfo);
        } else {
            ASSERT_TRUE(answer.alertinfo && answer.alertinfo->message);
            EXPECT_EQ(answer.alertinfo->message->Code, c.code);
            // A lost session gets AUTOLOGIN from the classification, and the direct process row
            // takes GAME from its action. In the other rows with an alert the command stays empty
            // until a button is pressed.
            EXPECT_EQ(answer.alertinfo->command, c.command);
        }
        if (c.errorKey == "ERR_HTTP_SERVER_UNABLE_TO_REACH") {
            // A failed transfer's alert runs its button's command through the app-wide router.
            routed.clear();
            ASSERT_TRUE(answer.alertinfo->actionCB);
            answer.alertinfo->actionCB(answer.alertinfo);
            EXPECT_EQ(routed, std::vector{answer.alertinfo});
        }
        EXPECT_EQ(answer.httpRequest, request);
        // Checked after each row, so a kind of answer that leaves the queue or a parallel slot
        // occupied is reported under its own name and does not stall a later row.
        EXPECT_TRUE(Idle());
    }
}

// Two lists are held against each other: each enumerator except NONE must have a table entry under
// its own name, and the paths built from those entries are looked up among the routes the back end
// reports.
TEST_F(NetTest, EveryEndpointHasOneEntryAndTheBackEndServesItsPath) {
    Json routes = Json::Parse(Call("GET", "/control/routes").body)["routes"];
    std::vector<std::string> served;
    for (auto& route : routes.Elements())
        served.push_back(route.Text());
    auto& pump = HTTPManager::Instance();
    int matched = 0;
    for (URIList key : EnumValues<URIList>()) {
        const URIConfigItem* entry = pump.GetURIInfo(ToString(key));
        if (key == URIList::NONE) {
            EXPECT_FALSE(entry);
            continue;
        }
        ASSERT_TRUE(entry) << ToString(key);
        EXPECT_FALSE(entry->_URI.empty()) << ToString(key);
        // The back end lists a route as method, space and path, so a service path "auth" with the
        // URI "signin" gives "POST /auth/signin".
        std::string route = "POST /" + entry->_ServicePath + "/" + entry->_URI;
        if (std::find(served.begin(), served.end(), route) != served.end()) ++matched;
    }
    // This is a lower bound, so a table entry whose path the back end does not list is no failure
    // by itself.
    EXPECT_GE(matched, 11) << "the back end's own routes are reached by the table's paths";

    // Field names must match in case as well: "_Uri" is not "_URI", and loading throws instead of
    // leaving the path empty.
    auto tree = Assets::ParseText(R"(<URIConfig><URIConfigItem _URIDisplayName="A" _Uri="x"/></URIConfig>)", "t.xml");
    EXPECT_THROW(URIConfig::FromAsset(*tree), AssetError) << "a misspelt field";
    // A flag written as "yes" is refused too, instead of being read quietly as false.
    tree = Assets::ParseText(R"(<URIConfig><URIConfigItem _URIDisplayName="A" _AppIdentifier="yes"/></URIConfig>)",
                             "t.xml");
    EXPECT_THROW(URIConfig::FromAsset(*tree), AssetError);
}

// Unlike a TestRequest without a server, whose SendReq returns false, this family accepts the call
// and reports the failure through the delegate, with an alert attached.
TEST_F(NetTest, RefusedAuthenticationRequestIsAnsweredWithFail) {
    NetNeighbours::Get().serverUrls.erase("Auth");
    auto request = HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, URIList::USER_SIGNIN,
                                                               answers.Delegate(), HttpRequestPriority::AUTH);
    request->AddData(Json::Parse(R"({"provider":"GUST"})"));
    EXPECT_TRUE(request->SendReq());
    // No frame has run since SendReq, so an answer present now would have been delivered from
    // within it, while the caller might still be setting up its own state.
    EXPECT_EQ(answers.size(), 0u) << "never inside the caller's own call";
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].responseStatus, ResponseStatus::Fail);
    ASSERT_TRUE(answers[0].alertinfo);
    EXPECT_TRUE(Idle());
}

// The record may sit under "alert", under "error", or under "error" inside "alert", and all three
// must give the same result. A message without actions gets one default button whose command is
// empty.
TEST(AlertRecords, ServerAlertsParseInEveryWrapping) {
    for (const char* text : {R"({"alert":{"type":"error","message":{"code":"1002","value":"x"}}})",
                             R"({"error":{"type":"error","message":{"code":"1002","value":"x"}}})",
                             R"({"alert":{"error":{"type":"error","message":{"code":"1002","value":"x"}}}})"}) {
        auto alert = AlertDialogInfo::ParseFromJSONData(text);
        ASSERT_TRUE(alert) << text;
        EXPECT_EQ(alert->type, "error");
        EXPECT_EQ(alert->message->Code, "1002");
        EXPECT_EQ(alert->message->Value, "x");
        ASSERT_EQ(alert->message->Actions.size(), 1u) << "a default OK";
        EXPECT_EQ(alert->message->Actions[0].Command, "");
    }
    // The type is required: if it is absent or empty the result is null, however complete the
    // message is.
    EXPECT_FALSE(AlertDialogInfo::ParseFromJSONData(R"({"alert":{"message":{"code":"1"}}})"));
    EXPECT_FALSE(AlertDialogInfo::ParseFromJSONData(R"({"alert":{"type":"","message":{"code":"1"}}})"));

    // Here the record stands at the top level without a wrapper. A missing command reads as empty,
    // a missing "enabled" as true, and an empty value list stays empty.
    auto three = AlertDialogInfo::ParseFromJSONData(
        R"({"type":"message","message":{"actions":[{"button":"a","value":[]},{"button":"b","enabled":false},
            {"button":"c","command":"URL","value":["http://x"]}]}})");
    ASSERT_TRUE(three);
    ASSERT_EQ(three->message->Actions.size(), 3u) << "the server's list is kept whole";
    EXPECT_EQ(three->message->Actions[0].Command, "");
    EXPECT_TRUE(three->message->Actions[0].Values.empty());
    EXPECT_TRUE(three->message->Actions[0].Enabled);
    EXPECT_FALSE(three->message->Actions[1].Enabled);
    EXPECT_EQ(three->message->Actions[2].Values, std::vector<std::string>{"http://x"});

    std::vector<AlertDialogAction> actions{{"a", "A"}, {"b", "B"}, {"c", "C"}};
    // The server's three actions above were all kept, but the local builder cuts three to two and
    // returns null when there are none, so its callers must pass at least one.
    auto local = AlertDialogInfo::GetSimpleAlertWithActions("text", "title", {}, actions);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->message->Actions.size(), 2u) << "a local alert has two buttons at most";
    EXPECT_FALSE(AlertDialogInfo::GetSimpleAlertWithActions("text", "title", {}, {}));
    // With a start position of 0, rfind can only match at the beginning, so this is a prefix test.
    EXPECT_EQ(local->message->ToString().rfind("[AlertMessage: Code=", 0), 0u);
}

// When the server sent no alert, one is made from the HTTP status: 500, 404 and 503 get code 1100
// with a fixed text, and 401 gets 1001 with the response's own error text.
TEST(AlertRecords, HttpStatusesWithoutServerAlert) {
    struct Case {
        int status;
        const char* code;
        const char* textKey;
    } cases[] = {{500, "1100", "ERR_HTTP_SERVER_INTERNAL"},
                 {404, "1100", "ERR_HTTP_SERVER_UNABLE_TO_REACH"},
                 {503, "1100", "ERR_HTTP_SERVER_UNABLE_TO_REACH"},
                 {401, "1001", "transfer text"}};
    for (auto& c : cases) {
        HTTPResponse response;
        response.httpStatusCode = c.status;
        // The 401 row names this same text, since that status passes the transfer's message on.
        response.httpErrorText = "transfer text";
        auto alert = AlertDialogInfo::GetAlertDialogInfo(&response, {});
        ASSERT_TRUE(alert) << c.status;
        EXPECT_EQ(alert->message->Code, c.code) << c.status;
        EXPECT_EQ(alert->message->Value, NetText(c.textKey)) << c.status;
    }
    // A 200 answer with ordinary data gives null, which leaves the response to the caller.
    HTTPResponse plain;
    plain.httpStatusCode = 200;
    plain.responseData = R"({"chips":"5"})";
    EXPECT_FALSE(AlertDialogInfo::GetAlertDialogInfo(&plain, {}));
}

} // namespace
} // namespace hv::test

namespace hv::test {
namespace {

/// Steps the progress task by hand, a frame between steps, and keeps what it handed out.
std::vector<Value> Progress(Engine& engine, Task task) {
    std::vector<Value> out;
    // Current is read only after Resume has returned true, that is, while the task still has a
    // step to show. The cap keeps a task that never ends from hanging the test: 5000 rounds of 500
    // microseconds are at least 2.5 seconds.
    for (int frame = 0; frame < 5000 && task.Resume(); ++frame) {
        out.push_back(task.Current().value);
        engine.Tick();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return out;
}

// The task sends the request itself, so SendReq is not called here. Its steps hold states from
// Queued to ResponseValidated, and the last one holds the answer.
TEST_F(NetTest, ProgressTaskReportsStatesThenTheAnswer) {
    auto request = LogRequest("/logs/progress", "p");
    auto steps = Progress(E(), HTTPRequest::SendReq_Async(request));
    // Three is the least that fits the checks below: the first state, the last state and the
    // answer. States in between are not compared.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front().Opt<HTTPRequestState>(), HTTPRequestState::Queued);
    EXPECT_EQ(steps[steps.size() - 2].Opt<HTTPRequestState>(), HTTPRequestState::ResponseValidated);
    auto response = steps.back().Get<std::shared_ptr<HTTPResponse>>();
    ASSERT_TRUE(response);
    EXPECT_EQ((*response)->responseStatus, ResponseStatus::Success);

    // A request dropped by clearing ends the task without an answer.
    AddFault(R"({"kind":"stall","path":"/logs/progress","ms":"2000"})");
    auto dropped = LogRequest("/logs/progress", "dropped");
    Task task = HTTPRequest::SendReq_Async(dropped);
    // The first step starts the request. From then on the frames run by Pump carry it forward,
    // without the task being resumed.
    ASSERT_TRUE(task.Resume());
    // The planted stall holds the answer back for 2000 ms, so the clearing below meets a request
    // that is sent but unanswered.
    ASSERT_TRUE(Pump([&] { return dropped->State() == HTTPRequestState::RequestSent; }));
    HTTPManager::Instance().ClearHttp(false);
    auto rest = Progress(E(), std::move(task));
    // The remaining steps may still report states, but none may hold a response.
    for (auto& step : rest)
        EXPECT_FALSE(step.Get<std::shared_ptr<HTTPResponse>>());
    EXPECT_TRUE(Idle());
}

} // namespace
} // namespace hv::test

namespace hv::test {
namespace {

// An entry that requires location data holds its request back until getLocation calls back. The
// status then decides whether the fix joins the body, but the request is sent in all four cases.
TEST_F(NetTest, LocatedRequestWaitsForTheFixAndIsNeverDroppedForLackOfOne) {
    std::vector<std::function<void(Json, std::string)>> asked;
    // Keeping the callback instead of calling it lets the test choose the moment at which the fix
    // arrives.
    NetNeighbours::Get().getLocation = [&](const URIConfigItem& entry, std::function<void(Json, std::string)> done) {
        EXPECT_TRUE(entry._RequireWifiInfo);
        asked.push_back(std::move(done));
    };
    auto located = [&](const std::string& mark) {
        auto request = TestRequest::Make(backend->BaseUrl(), URIList::VALIDATE_GPS, RequestType::POST);
        request->AddData(Json::Parse(R"({"mark":")" + mark + "\"}"));
        request->mResponseCB = answers.Delegate();
        EXPECT_TRUE(request->SendReq());
        return request;
    };
    Json fix = Json::Parse(R"({"geoInfo":{"lat":"45.1","lng":"9.2"}})");
    struct Case {
        const char* status;
        bool hasFix;
    } cases[] = {{"Success", true}, {"Timeout", true}, {"PermissionDenied", false}, {"None", false}};
    for (auto& c : cases) {
        auto request = located(c.status);
        // The condition is never true, so this simply runs frames for 50 ms, time in which a
        // request sent too early could be answered.
        Pump([] { return false; }, 0.05);
        EXPECT_TRUE(answers.list.empty()) << "not queued before the fix";
        ASSERT_EQ(asked.size(), 1u);
        // The same fix is handed over in each case, even with PermissionDenied, so only the status
        // can explain a body without "geoInfo".
        asked[0](fix, c.status);
        asked.clear();
        ASSERT_TRUE(Pump([&] { return answers.size() == 1; })) << c.status;
        answers.list.clear();
        // The back end lives for the whole test and its list grows by one per case, oldest first,
        // so the last body is this case's.
        Json body = Bodies("/auth/validate-gps").back();
        EXPECT_EQ(body["mark"].Text(), c.status);
        EXPECT_EQ(body.Has("geoInfo"), c.hasFix) << c.status;
        if (c.hasFix) EXPECT_EQ(body["geoInfo"]["lat"].Text(), "45.1");
    }
}

} // namespace
} // namespace hv::test
