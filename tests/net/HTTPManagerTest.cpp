// The pump: order, lanes, override, cookies, time-out, held-back answers, offline and clearing, on the real back end.
#include "net/NetFixture.h"

#include "net/AlertDialogInfo.h"

namespace hv::test {
namespace {

using enum HttpRequestPriority;

// Keeps the order of the bodies, so a test can compare the result directly with the expected order
// of sending.
std::vector<std::string> Marks(const std::vector<Json>& bodies) {
    std::vector<std::string> marks;
    marks.reserve(bodies.size());
    for (auto& body : bodies)
        marks.push_back(body["mark"].Text());
    return marks;
}

class PumpTest : public NetTest {
protected:
    /// Sends a request that the back end holds for a while, so that the sequential lane is busy.
    std::shared_ptr<TestRequest> BlockLane(int ms = 300) {
        AddFault(R"({"kind":"stall","path":"/logs/block","ms":")" + std::to_string(ms) + "\"}");
        auto block = LogRequest("/logs/block", "block");
        EXPECT_TRUE(block->SendReq());
        // Returning before the request is in transfer would let requests filed next compete with
        // it for the lane, and the order under test would then depend on timing.
        EXPECT_TRUE(Pump([&] { return block->State() == HTTPRequestState::RequestSent; }));
        EXPECT_TRUE(HTTPManager::Instance().IsBusy());
        return block;
    }
};

// The digits in each mark stand for its priority. The filing order 50, 25, 50, 15 has to come out
// as 15, 25, 50, 50, with the two equal ones still in the order they were filed.
TEST_F(PumpTest, LowestPriorityFirstThenFilingOrder) {
    BlockLane();
    std::vector<std::shared_ptr<TestRequest>> filed;
    for (auto [mark, priority] : {std::pair{"a50", DEFAULT}, {"b25", AUTH}, {"c50", DEFAULT}, {"d15", PENDING}}) {
        filed.push_back(LogRequest("/logs/order", mark, priority));
        ASSERT_TRUE(filed.back()->SendReq());
    }
    // Made in the same millisecond to the same address, all four share one id, and each is still sent.
    for (auto& request : filed)
        EXPECT_EQ(request->mRequestId, filed[0]->mRequestId);
    // Five answers are the blocker's and the four filed here.
    ASSERT_TRUE(Pump([&] { return answers.size() == 5; }));
    EXPECT_EQ(Marks(Bodies("/logs/order")), (std::vector<std::string>{"d15", "b25", "a50", "c50"}));
    EXPECT_TRUE(Idle());
}

// Every one of the eleven requests is stalled, hence the times value, so the first ten stay in
// transfer long enough for the limit to be observed.
TEST_F(PumpTest, TenParallelTransfersAtOnceAndTheEleventhWaits) {
    AddFault(R"({"kind":"stall","path":"/logs/par","ms":"400","times":"11"})");
    std::vector<std::shared_ptr<TestRequest>> requests;
    for (int i = 0; i < 11; ++i) {
        requests.push_back(LogRequest("/logs/par", std::to_string(i), DEFAULT, RequestProperty::PAR));
        ASSERT_TRUE(requests.back()->SendReq());
    }
    auto& pump = HTTPManager::Instance();
    ASSERT_TRUE(Pump([&] { return pump.ActiveParallelCount() == 10; }));
    EXPECT_EQ(pump.WaitingParallelCount(), 1u);
    EXPECT_EQ(requests[10]->State(), HTTPRequestState::Queued);
    EXPECT_TRUE(requests[0]->mRequestGO) << "a helper object runs each parallel transfer";
    EXPECT_EQ(requests[0]->mRequestGO->Name(), "NONE");

    ASSERT_TRUE(Pump([&] { return !answers.list.empty(); }));
    // When the first answers arrive, their places have not been refilled yet: with one answered,
    // nine are still active and the sum stays 10. Only the following wait sees the eleventh start.
    EXPECT_EQ(pump.ActiveParallelCount() + answers.size(), 10u);
    ASSERT_TRUE(Pump([&] { return requests[10]->State() == HTTPRequestState::RequestSent; }));
    ASSERT_TRUE(Pump([&] { return answers.size() == 11; }));
    EXPECT_TRUE(Idle());
    // The helper is not gone the moment the answer is delivered; it takes one more tick before the
    // reference reads as empty.
    E().Tick();
    EXPECT_FALSE(requests[0]->mRequestGO) << "the helper goes with its request";
}

TEST_F(PumpTest, KeptParallelRequestKeepsItsHelperAndIsSentAgain) {
    auto request = LogRequest("/logs/kept", "k", DEFAULT, RequestProperty::PAR);
    // This flag makes the difference to the previous test, where the helper is gone one tick after
    // the answer.
    request->AddFlag(RequestPropertyKey::DONT_DESTROY);
    ASSERT_TRUE(request->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    // Taken before the tick, so the later comparison can tell the same helper from a newly made
    // one.
    Ref<ParallelRequestProcesser> helper = request->mRequestGO;
    E().Tick();
    ASSERT_TRUE(helper);
    ASSERT_TRUE(request->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    EXPECT_EQ(request->mRequestGO, helper);
    EXPECT_EQ(Received("/logs/kept").size(), 2u);
}

// A request carrying both the sequential property and the parallel flag must count as sequential
// too: the lane reads as busy while it is out, and a request of a more urgent priority still has
// to wait for it.
TEST_F(PumpTest, ParallelRequestMarkedSequentialHoldsTheSequentialLane) {
    AddFault(R"({"kind":"stall","path":"/logs/both","ms":"300"})");
    auto both = LogRequest("/logs/both", "both", DEFAULT, RequestProperty::SEQ_OVERRIDE);
    both->AddFlag(RequestPropertyKey::PARALLEL);
    ASSERT_TRUE(both->SendReq());
    ASSERT_TRUE(Pump([&] { return both->State() == HTTPRequestState::RequestSent; }));
    EXPECT_TRUE(HTTPManager::Instance().IsBusy());
    auto queued = LogRequest("/logs/after", "after", PENDING);
    ASSERT_TRUE(queued->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    // The full record of the back end is read here instead of the one for a single path, because
    // the order between two different paths is what counts.
    auto received = Json::Parse(Call("GET", "/control/requests").body)["requests"];
    EXPECT_EQ(received[0]["path"].Text(), "/logs/both");
    EXPECT_EQ(received[1]["path"].Text(), "/logs/after") << "sent only once the first transfer ended";
    EXPECT_TRUE(Idle());

    // An answer that cannot be read releases the sequential lane too.
    RawHttpServer broken(RawHttpServer::Ok("{\"cut"));
    // The raw reply has status 200 and a correct length of 5 for its five bytes, so the transfer
    // itself succeeds and only the parsing fails. The lane has to be released on that path as
    // well, or everything queued later would stay stuck.
    auto faulty = LogRequest("/logs/both", "faulty", DEFAULT, RequestProperty::SEQ_OVERRIDE);
    faulty->AddFlag(RequestPropertyKey::PARALLEL);
    faulty->server = broken.BaseUrl();
    ASSERT_TRUE(faulty->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2].responseStatus, ResponseStatus::Fail);
    EXPECT_TRUE(Idle());
}

// All three requests are filed while the lane is blocked, so they are still waiting when the
// replacement happens. The second one to the same address removes the first, which gets no answer.
TEST_F(PumpTest, OverrideReplacesAWaitingRequestToTheSameAddressOnly) {
    BlockLane();
    auto first = LogRequest("/logs/same", "first", DEFAULT, RequestProperty::SEQ_OVERRIDE);
    auto other = LogRequest("/logs/other", "other", DEFAULT, RequestProperty::SEQ_OVERRIDE);
    auto second = LogRequest("/logs/same", "second", DEFAULT, RequestProperty::SEQ_OVERRIDE);
    for (auto& request : {first, other, second})
        ASSERT_TRUE(request->SendReq());
    // Three answers are the blocker's, the other address's and the second request's.
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    // The condition is never true, so this simply runs the pump a little longer; a fourth answer
    // that came late would show up in the count below.
    Pump([] { return false; }, 0.1);
    EXPECT_EQ(Marks(Bodies("/logs/same")), std::vector<std::string>{"second"});
    EXPECT_EQ(Marks(Bodies("/logs/other")), std::vector<std::string>{"other"}) << "another address stays";
    EXPECT_EQ(answers.size(), 3u);

    // Filed while the first is in transfer: both are answered.
    AddFault(R"({"kind":"stall","path":"/logs/slow","ms":"200"})");
    // Emptied so that the count of 2 below covers just the two slow requests.
    answers.list.clear();
    auto sent = LogRequest("/logs/slow", "one", DEFAULT, RequestProperty::SEQ_OVERRIDE);
    ASSERT_TRUE(sent->SendReq());
    // Once in transfer the request no longer waits, so the next one cannot replace it. Filing the
    // second before this point would leave one answer instead of two.
    ASSERT_TRUE(Pump([&] { return sent->State() == HTTPRequestState::RequestSent; }));
    ASSERT_TRUE(LogRequest("/logs/slow", "two", DEFAULT, RequestProperty::SEQ_OVERRIDE)->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    EXPECT_TRUE(Idle());
}

TEST_F(PumpTest, AFamilyThatNamesWhatItChangesReplacesOnlyAWaitingRequestWithTheSameBody) {
    // Two players' changes queued one after the other both go; the same change twice goes once.
    BlockLane();
    std::vector<std::shared_ptr<TestRequest>> filed;
    for (const char* mark : {"player-a", "player-b", "player-a"}) {
        filed.push_back(LogRequest("/logs/change", mark, DEFAULT, RequestProperty::SEQ_OVERRIDE));
        // With this set, the address alone no longer decides which waiting request is replaced;
        // the body must match too.
        filed.back()->sameBodyOnly = true;
        ASSERT_TRUE(filed.back()->SendReq());
    }
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    Pump([] { return false; }, 0.1);
    // The repeated change is sent at the place of its newest filing, not of its first: a, b, a
    // becomes b, a. The three answers awaited above are these two and the blocker's.
    EXPECT_EQ(Marks(Bodies("/logs/change")), (std::vector<std::string>{"player-b", "player-a"}));
    EXPECT_TRUE(Idle());
}

// Two back ends run on the same loopback host and differ only in their port, so the cookies have
// to be kept by full base address and not by host name.
TEST_F(PumpTest, CookiesAreKeptPerServer) {
    BackendProcess other;
    auto signIn = [&](const std::string& base) {
        auto request = TestRequest::Make(base, URIList::USER_SIGNIN, RequestType::POST, AUTH);
        request->AddData(Json::Parse(R"({"provider":"GUST","udid":"d1"})"));
        request->mResponseCB = answers.Delegate();
        ASSERT_TRUE(request->SendReq());
    };
    signIn(backend->BaseUrl());
    signIn(other.BaseUrl());
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    auto& pump = HTTPManager::Instance();
    std::string mine = pump.CookiesOf(backend->BaseUrl())["Cookie"];
    std::string theirs = pump.CookiesOf(other.BaseUrl())["Cookie"];
    EXPECT_EQ(mine.rfind("JSESSIONID=", 0), 0u);
    // What is stored is the bare name=value pair, ready to be sent back as it is.
    EXPECT_EQ(mine.find(';'), std::string::npos) << "attributes are not kept";
    EXPECT_NE(mine, theirs);

    auto sendBoth = [&](const std::string& mark) {
        auto here = LogRequest("/logs/c", mark);
        auto there = LogRequest("/logs/c", mark);
        there->server = other.BaseUrl();
        ASSERT_TRUE(here->SendReq());
        ASSERT_TRUE(there->SendReq());
        // Computed after both sends, so it relies on answers being delivered while Pump runs and
        // not from within SendReq.
        size_t expected = answers.size() + 2;
        ASSERT_TRUE(Pump([&] { return answers.size() == expected; }));
    };
    sendBoth("kept");
    EXPECT_EQ(Received("/logs/c").at(0)["cookie"].Text(), mine);
    EXPECT_EQ(Received("/logs/c", other.BaseUrl()).at(0)["cookie"].Text(), theirs);

    // ClearHttp(false) leaves the cookies of both servers in place, while ClearHttp(true) further
    // down drops them. The indexes 0, 1 and 2 in the checks pick the request of each round, since
    // the back end keeps recording under the same path.
    pump.ClearHttp(false);
    sendBoth("after a clearing that keeps the session");
    EXPECT_EQ(Received("/logs/c").at(1)["cookie"].Text(), mine);
    pump.ClearHttp(true);
    sendBoth("after signing out");
    EXPECT_EQ(Received("/logs/c").at(2)["cookie"].Text(), "");
    EXPECT_EQ(Received("/logs/c", other.BaseUrl()).at(2)["cookie"].Text(), "");
}

TEST_F(PumpTest, TransferTimesOutAfterFortySecondsOfClientTime) {
    // The stall of 600 seconds is far longer than the time-out, so the answer can only come from
    // the client giving up.
    AddFault(R"({"kind":"stall","path":"/logs/slow","ms":"600000"})");
    auto request = LogRequest("/logs/slow", "late");
    ASSERT_TRUE(request->SendReq());
    auto& clock = E().GetClock();
    double start = clock.RealSinceStart();
    // The limit of 60 has to stay above kTransferTimeoutSeconds, otherwise Pump would give up
    // before the request does. Time is measured on the engine's clock, the same one read before
    // and after.
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }, 60));
    double waited = clock.RealSinceStart() - start;
    EXPECT_GE(waited, HTTPManager::kTransferTimeoutSeconds);
    EXPECT_LT(waited, HTTPManager::kTransferTimeoutSeconds + 0.5);
    EXPECT_EQ(answers[0].responseStatus, ResponseStatus::ServerError);
    EXPECT_EQ(answers[0].httpErrorText, NetText("ERR_HTTP_SERVER_UNABLE_TO_REACH"));
    EXPECT_TRUE(Idle());
    // Ending the exchange takes effect with the next tick, so the pending count is read after it.
    E().Tick();
    EXPECT_EQ(client->Pending(), 0u) << "the exchange was ended";
}

TEST_F(PumpTest, NoFrameWaitsForTheNetwork) {
    // Ten transfers the back end holds, one to an address where nothing listens, and one that would not fit: the
    // frames go on at their own pace while all of them are out.
    AddFault(R"({"kind":"stall","path":"/logs/held","ms":"500","times":"10"})");
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(LogRequest("/logs/held", "held", HttpRequestPriority::DEFAULT, RequestProperty::PAR)->SendReq());
    auto nowhere = TestRequest::Make("http://127.0.0.1:9", URIList::NONE, RequestType::POST);
    nowhere->mRequestMethod = "/logs/nowhere";
    nowhere->AddData(Json::MakeObject().SetText("mark", "nowhere"));
    // Even with no retries, the refused connection has to produce an answer; it is the eleventh
    // one awaited below, next to the ten held transfers.
    nowhere->retries = 0;
    nowhere->mResponseCB = answers.Delegate();
    ASSERT_TRUE(nowhere->SendReq());
    using Steady = std::chrono::steady_clock;
    Steady::duration slowest{};
    // The condition runs a tick of its own so that the tick can be timed by itself; the longest
    // one is kept.
    ASSERT_TRUE(Pump([&] {
        auto start = Steady::now();
        E().Tick();
        slowest = std::max(slowest, Steady::now() - start);
        return answers.size() == 11;
    }));
    double slowestMs = std::chrono::duration<double, std::milli>(slowest).count();
    // The back end holds its answers for 500 ms, so a tick that blocked on one of them would land
    // well above this limit, while ordinary slowness of the machine has room below it.
    EXPECT_LT(slowestMs, 100.0) << "a frame waited for the network";
    EXPECT_TRUE(Idle());
}

// The back end rejects the first keep-alive with a lost session. The handler renews the tokens and
// reports the error as handled, upon which the pump withholds that answer and sends the same
// request again.
TEST_F(PumpTest, LostSessionSignsInAgainAndSendsOnceMoreWithTheNewToken) {
    auto& n = NetNeighbours::Get();
    Json session = Post("/auth/guest", Json::Parse(R"({"provider":"GUST","udid":"d1"})"))["sessionInfo"];
    n.zentToken = session["ZentToken"].Text();
    n.authToken = session["authToken"].Text();
    std::string firstToken = n.zentToken;
    int signIns = 0;
    // The central handler signs in again on a lost session, as the network manager does.
    n.networkErrorHandler = [&](ResponseStatus status, std::string&, const std::string&) {
        // Returning false leaves other errors unhandled here, so they go on to the request's own
        // delegate.
        if (status != ResponseStatus::SessionError) return false;
        ++signIns;
        Json fresh = Post("/auth/verify-token", Json::Parse(R"({"udid":"d1","authToken":")" + n.authToken + "\"}"));
        // Both tokens must be stored before true is returned, because the second sending puts the
        // current token into its body.
        n.zentToken = fresh["sessionInfo"]["ZentToken"].Text();
        n.authToken = fresh["sessionInfo"]["authToken"].Text();
        return true;
    };
    // Without a times value the fault strikes one request, so the second sending gets through.
    AddFault(R"({"kind":"session","path":"/auth/keep-alive"})");
    auto keepAlive = TestRequest::Make(backend->BaseUrl(), URIList::KEEP_SESSION_ALIVE, RequestType::POST, VALIDATION,
                                       RequestProperty::SEQ_OVERRIDE);
    keepAlive->mResponseCB = answers.Delegate();
    ASSERT_TRUE(keepAlive->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(answers[0].responseStatus, ResponseStatus::Success) << "the held-back answer never reached it";
    auto bodies = Bodies("/auth/keep-alive");
    // Both sendings reach the back end, and comparing their tokens shows that the body was built
    // anew for the second one and not merely repeated.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["ZentToken"].Text(), firstToken);
    EXPECT_EQ(bodies[1]["ZentToken"].Text(), n.zentToken);
    EXPECT_NE(firstToken, n.zentToken);

    // Without a retry left the request is dropped unanswered.
    AddFault(R"({"kind":"session","path":"/auth/keep-alive"})");
    auto noRetry = TestRequest::Make(backend->BaseUrl(), URIList::KEEP_SESSION_ALIVE, RequestType::POST);
    // With no retry to spend, the same handled error leads to the Failed state, and the answer
    // count stays at 1.
    noRetry->retries = 0;
    noRetry->mResponseCB = answers.Delegate();
    ASSERT_TRUE(noRetry->SendReq());
    ASSERT_TRUE(Pump([&] { return noRetry->State() == HTTPRequestState::Failed; }));
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Idle());
}

// The request starts out ahead of everything, is rejected once, and then loses that place: it goes
// after the waiting request of priority 50 but still before the one of 60. Had it kept its first
// priority, it would have been sent twice in a row.
TEST_F(PumpTest, RetriedRequestGoesBehindEverythingOfPriorityFifty) {
    auto& n = NetNeighbours::Get();
    bool handled = false;
    // Reporting the error as handled is enough to trigger the retry; no new sign-in is needed,
    // since the fault hits one request only.
    n.networkErrorHandler = [&](ResponseStatus status, std::string&, const std::string&) {
        if (status == ResponseStatus::SessionError) handled = true;
        return status == ResponseStatus::SessionError;
    };
    BlockLane();
    AddFault(R"({"kind":"session","path":"/logs/retried"})");
    ASSERT_TRUE(LogRequest("/logs/retried", "retried", PENDING)->SendReq());
    ASSERT_TRUE(LogRequest("/logs/retried", "sixty", VALIDATION)->SendReq());
    ASSERT_TRUE(LogRequest("/logs/retried", "fifty", DEFAULT)->SendReq());
    // Four answers are the blocker's and one for each of the three requests; the rejected sending
    // delivers none.
    ASSERT_TRUE(Pump([&] { return answers.size() == 4; }));
    EXPECT_TRUE(handled);
    EXPECT_EQ(Marks(Bodies("/logs/retried")), (std::vector<std::string>{"retried", "fifty", "retried", "sixty"}));
}

TEST_F(PumpTest, OfflineAlertHoldsTrafficUntilAnsweredOrGone) {
    auto& n = NetNeighbours::Get();
    std::string network = "NONC";
    // Captured by reference, so the test can bring the network back later by assigning to the
    // string.
    n.networkKind = [&] { return network; };
    std::vector<std::shared_ptr<AlertDialogInfo>> shown;
    bool alertUp = false;
    n.showAlert = [&](const std::shared_ptr<AlertDialogInfo>& alert, int category) -> std::function<bool()> {
        EXPECT_EQ(category, HTTPManager::kSystemAlertCategory);
        shown.push_back(alert);
        alertUp = true;
        // The returned function tells the pump whether the alert is still up, which is how it
        // notices an alert that vanished without being answered.
        return [&alertUp] { return alertUp; };
    };
    for (auto [mark, priority] : {std::pair{"p50", DEFAULT}, {"p60", VALIDATION}, {"p25", AUTH}})
        ASSERT_TRUE(LogRequest("/logs/offline", mark, priority)->SendReq());
    Pump([] { return false; }, 0.1);
    ASSERT_EQ(shown.size(), 1u) << "one alert, however many requests wait";
    EXPECT_EQ(shown[0]->message->Value, NetText("ERROR_NETWORK_OFFLINE"));
    ASSERT_EQ(shown[0]->message->Actions.size(), 1u);
    EXPECT_EQ(shown[0]->message->Actions[0].Command, "RETRY");
    EXPECT_TRUE(Received("/logs/offline").empty());

    // RETRY while still offline shows it again at once.
    shown[0]->command = "RETRY";
    // No Pump call stands between this and the check, so the second alert has to be shown from
    // inside the callback itself.
    shown[0]->actionCB(shown[0]);
    EXPECT_EQ(shown.size(), 2u);

    // The alert dies with its scene and the network is back: traffic resumes by itself.
    network = "WIFI";
    // The second alert never gets an answer through actionCB; its disappearance alone has to let
    // the traffic go on.
    alertUp = false;
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    // Filed as 50, 60, 25 and sent as 25, 50, 60, so requests held back while offline still go out
    // by priority.
    EXPECT_EQ(Marks(Bodies("/logs/offline")), (std::vector<std::string>{"p25", "p50", "p60"}));
    EXPECT_TRUE(Idle());
}

TEST_F(PumpTest, DelegateThatThrowsIsCalledAgainWithFailAndReportedAsCaught) {
    // A broken answer is not reported this way (the broken-JSON case of the classification runs with no error
    // allowed); a delegate of ours that throws on a good answer is.
    allowErrors = true;
    std::vector<std::string> caught;
    log::SetSink([&](LogLevel level, std::string_view channel, std::string_view text) {
        if (level == LogLevel::Error && channel == log::kCaughtChannel) caught.emplace_back(text);
    });
    std::vector<ResponseStatus> seen;
    auto request = LogRequest("/logs/throw", "x");
    request->mResponseCB = HTTPResponseDelegate::Function([&](const HTTPResponse& r) {
        // Recorded before the throw, so the second call finds a size of 2 and returns normally.
        // The first call sees Success, and the exception makes the pump call the delegate once
        // more with Fail.
        seen.push_back(r.responseStatus);
        if (seen.size() == 1) throw std::runtime_error("listener failed");
    });
    ASSERT_TRUE(request->SendReq());
    ASSERT_TRUE(Pump([&] { return seen.size() == 2; }));
    log::SetSink(nullptr);
    EXPECT_EQ(seen, (std::vector{ResponseStatus::Success, ResponseStatus::Fail}));
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_NE(caught[0].find("listener failed"), std::string::npos) << caught[0];
    EXPECT_TRUE(Idle());
}

// At the moment of clearing, one request is waiting in the lane, one is in parallel transfer and
// one is being answered. The first two must end as Failed without a call, and the pump must cope
// with its lists being emptied in the middle of a delivery.
TEST_F(PumpTest, ClearingFromInsideADelegateDropsTheRestUnanswered) {
    auto& pump = HTTPManager::Instance();
    BlockLane();
    auto waiting = LogRequest("/logs/waiting", "w");
    ASSERT_TRUE(waiting->SendReq());
    auto parallel = LogRequest("/logs/waiting", "p", DEFAULT, RequestProperty::PAR);
    // The parallel request takes this fault because the other one to the same path is still queued
    // behind the blocker. Its 2000 ms outlast the blocker's 300, so it is still in transfer when
    // the clearing happens.
    AddFault(R"({"kind":"stall","path":"/logs/waiting","ms":"2000"})");
    ASSERT_TRUE(parallel->SendReq());
    // PENDING puts this ahead of the waiting request once the blocker is done, so the clearing
    // happens while that one is still queued.
    auto clearing = LogRequest("/logs/clear", "c", PENDING);
    int calls = 0;
    clearing->mResponseCB = HTTPResponseDelegate::Function([&](const HTTPResponse&) {
        ++calls;
        pump.ClearHttp(false);
    });
    ASSERT_TRUE(clearing->SendReq());
    ASSERT_TRUE(Pump([&] { return calls == 1; }));
    // Runs on for a moment to catch an answer that is wrongly delivered after the clearing.
    Pump([] { return false; }, 0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answers.size(), 1u) << "only the lane's blocker was answered";
    EXPECT_EQ(waiting->State(), HTTPRequestState::Failed);
    EXPECT_EQ(parallel->State(), HTTPRequestState::Failed);
    EXPECT_TRUE(Idle());
    // The parallel exchange is ended as well, not left running until its stall is over.
    EXPECT_EQ(client->Pending(), 0u);

    // The pump works on afterwards.
    ASSERT_TRUE(LogRequest("/logs/again", "a")->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
}

} // namespace
} // namespace hv::test
