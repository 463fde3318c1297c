// The session service on the real back end: guest sign-in through the real-time log-in, one sign-in at a time,
// refusals, sign-out, the automatic sign-in after a restart, the keep-alive, and secrets kept out of logs.
#include "account/AccountFixture.h"
#include "messages/AlertDialog.h"
#include "messages/AlertDialogItem.h"
#include "net/AlertDialogInfo.h"
#include "platform/storage/FileSecretStore.h"

#include "account/authrequest/AuthenticationRequest.h"
#include "account/login/GuestLoginRequest.h"
#include "account/login/ZentLoginRequest.h"
#include "account/records/AutheticationResponse.h"
#include "account/session/AuthService.h"
#include "account/session/CommonAuthRequest.h"
#include "account/session/SessionNetwork.h"
#include "account/session/ValidationService.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "bonus/BonusInfo.h"
#include "bonus/BonusRewardManager.h"
#include "engine/Log.h"
#include "engine/platform/Storage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/notifications/NotificationNeighbours.h"
#include "net/NetNeighbours.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsRequest.h"
#include "store/receipts/PendingReceipts.h"
#include "store/receipts/UserTransactionInfo.h"

namespace hv::test {
namespace {

using SessionTest = AccountTest;

// Follows one guest sign-in to its end and checks each trace it leaves: the form's result, the
// network state, the stored zone, the tokens and the body the server received.
TEST_F(SessionTest, GuestSignInGivesASessionAndLogsInToTheRealTimeServer) {
    auto form = MakeForm();
    ASSERT_TRUE(SignInGuest(form));

    // Exactly one Success: the HTTP answer and the real-time log-in are two steps of one sign-in,
    // and the form must not hear a result for each of them.
    EXPECT_EQ(form->Count(LoginStatus::Success), 1);
    EXPECT_TRUE(form->results.back().response) << "the form gets the answer with the result";
    EXPECT_TRUE(AuthService::IsSessionActive());
    EXPECT_EQ(SessionNetwork::State(), NetworkState::READY);
    // The pending log-in has to be released on success, because while one is held any further
    // sign-in is answered with Busy.
    EXPECT_FALSE(AuthService::Instance().HasPendingLogin());
    EXPECT_EQ(AuthService::Provider(), "GUST");
    EXPECT_EQ(PlayerPrefs::GetString(Constants::ZONE), "HalvernLobby");

    // The tokens lie in protected storage only.
    EXPECT_FALSE(secrets->Get(AuthService::SESSION_ID).value_or("").empty());
    EXPECT_FALSE(secrets->Get(AuthService::AUTH_TOCKEN).value_or("").empty());
    // HasKey is asked rather than the value, so that even an empty entry under a token's name in
    // the plain preferences would fail.
    EXPECT_FALSE(PlayerPrefs::HasKey(AuthService::SESSION_ID));
    EXPECT_FALSE(PlayerPrefs::HasKey(AuthService::AUTH_TOCKEN));

    auto bodies = Bodies("/auth/signin");
    // Asserted, not expected, because the lines below index the first body and an empty list would
    // have none.
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["provider"].Text(), "GUST");
    EXPECT_EQ(bodies[0]["checkEmail"].Text(), "False") << "guest sign-in writes the flag capitalised";
    EXPECT_EQ(bodies[0]["tos"].Text(), "true");
    EXPECT_EQ(bodies[0]["udid"].Text(), kDevice);
    EXPECT_EQ(bodies[0]["cid"].Text(), "ZENT") << "no campaign stored: the edition's default code";
}

// The real-time login's user block is the session's as much as the sign-in answer's: it names the player (whose name
// the chat's "name" variable then carries) and says whether the terms wait.
TEST_F(SessionTest, TheRealTimeLoginsUserBlockNamesThePlayerAndTheNetworkStateReachesTheNotifications) {
    // An older name is planted first, so the check below shows that the user block replaces a
    // stored name and does not merely fill an empty one.
    PlayerPrefs::SetString(Constants::CHAT_CUR_USERNAME, "before");
    // The block is handed over directly, with no sign-in before it. Its "tos" of "true" means the
    // terms are accepted, so IsTOSRequiered has to turn out false.
    RtsRequest::ApplyLobbyData(Json::Parse(R"({"ld":{},"userInfo":{"displayName":"Rita","tos":"true"}})"));
    EXPECT_EQ(PlayerPrefs::GetString(Constants::CHAT_CUR_USERNAME), "Rita");
    EXPECT_FALSE(UserProperty::IsTOSRequiered());

    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the plain braces after it convert to that type.
    for (auto [state, usable] : {std::pair{NetworkState::READY, true},
                                 {NetworkState::PROCESSING, true},
                                 {NetworkState::FAILED, false},
                                 {NetworkState::RE_AUTHENTICATING, false}}) {
        SessionNetwork::State(state);
        // The state is set in SessionNetwork but read through the notifications' own neighbours,
        // so this checks the link between the two and not just a stored value.
        EXPECT_EQ(NotificationNeighbours::Get().NetworkUsable(), usable) << static_cast<int>(state);
    }
}

// Two sign-ins in one run with a different code before each. A code cached by the first would turn
// up again in the second body.
TEST_F(SessionTest, TheCampaignCodeOfADeepLinkGoesWithTheNextSignIns) {
    ApplicationProperty::Campaign_Code("SPRING");
    auto form = MakeForm();
    ASSERT_TRUE(SignInGuest(form));
    // The first session is dropped here so that the second sign-in starts from a signed-out
    // client.
    AuthService::ClearSession(false, false);
    ApplicationProperty::Campaign_Code("AUTUMN");
    ASSERT_TRUE(SignInGuest(MakeForm()));
    auto bodies = Bodies("/auth/signin");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["cid"].Text(), "SPRING");
    EXPECT_EQ(bodies[1]["cid"].Text(), "AUTUMN") << "read when the request is made, not once at start-up";
}

// Sends three requests that are not sign-ins through one shared list of answers. Each step waits
// for the list to grow by one, so answers[0], [1] and [2] belong to the requests in the order they
// are sent.
TEST_F(SessionTest, PlainAuthRequestsReachTheServiceAndTheNewPlayerChipsGoWithoutTheSession) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    std::vector<HTTPResponse> answers;
    // The delegate holds the local list by reference, so every request made with it is waited for
    // before the test goes on.
    auto hear = HTTPResponseDelegate::Function([&](const HTTPResponse& r) { answers.push_back(r); });

    // A body-less request names the player by the sign-in's cookie.
    auto plain = Zent::Auth::Request::AuthenticationRequest::CreateRequest(RequestType::GET, URIList::GET_DEVICE_OTP,
                                                                           hear, HttpRequestPriority::DEFAULT);
    EXPECT_TRUE(plain->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    // Both pointers are checked before the code is read. The alert code shows that the service
    // itself answered, as this request has no body whose fields could be compared.
    ASSERT_TRUE(answers[0].alertinfo && answers[0].alertinfo->message);
    EXPECT_EQ(answers[0].alertinfo->message->Code, "1037");

    ZentLoginRequest::CreateRequest()->IAmNewChips(hear);
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].responseStatus, ResponseStatus::Success);
    EXPECT_FALSE(AuthService::Instance().HasPendingLogin()) << "not a sign-in";
    Json sent = Bodies("/auth/im-new-chips").at(0);
    EXPECT_EQ(sent["udid"].Text(), kDevice);
    // The provider differs from the "GUST" of the sign-in just before, so it cannot have been
    // copied from the live session.
    EXPECT_EQ(sent["provider"].Text(), "HVQT");
    for (const char* key : {"skin", "clientIdentity", "appIdentifier", "appversion"})
        EXPECT_TRUE(sent.Has(key)) << key;
    // These keys must be missing altogether, not just empty. A session is live at this point, so a
    // request that picked up the sign-in's fields would be caught here.
    for (const char* key : {"authToken", "pnToken", "cid"})
        EXPECT_FALSE(sent.Has(key)) << key;

    // Accepting the terms names the client, the app and the device, and the session goes along.
    auto terms = CommonAuthRequest::CreateTOSRequest(hear);
    EXPECT_EQ(terms->RetryAttemptsCount(), 1);
    EXPECT_TRUE(terms->SendReq());
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2].responseStatus, ResponseStatus::Success);
    Json accepted = Bodies("/auth/accept-tos").at(0);
    EXPECT_EQ(accepted["udid"].Text(), kDevice);
    EXPECT_EQ(accepted["appIdentifier"].Text(), "HVQT");
    // Only the prefix of the client's identity is fixed, so the rest is left open and the whole
    // body is printed on failure.
    EXPECT_TRUE(accepted["clientIdentity"].Text().starts_with("AND_SA-")) << accepted.Dump();
    EXPECT_FALSE(accepted["ZentToken"].Text().empty());
    // Reads the back end's own record of the device's account, which proves that the acceptance
    // was stored and not only answered with Success.
    EXPECT_EQ(Control("/control/account?udid=" + std::string(kDevice))["tos"].Text(), "true");
}

// Both Login calls are made before any frame runs, so the first sign-in is certain to be still
// open when the second one arrives.
TEST_F(SessionTest, ASecondSignInWhileOneIsPendingIsBusyAndTheFirstCompletes) {
    auto first = MakeForm();
    auto second = MakeForm();
    GuestLoginRequest::CreateRequest()->Login(first.Get(), first.Get());
    GuestLoginRequest::CreateRequest()->Login(second.Get(), second.Get());

    // There is no Pump before this check: Busy has to be reported from within the second Login
    // call itself.
    ASSERT_EQ(second->results.size(), 1u);
    EXPECT_EQ(second->results[0].status, LoginStatus::Busy);
    ASSERT_TRUE(Pump([&] { return !first->results.empty(); }));
    EXPECT_EQ(first->results[0].status, LoginStatus::Success);
    EXPECT_EQ(Bodies("/auth/signin").size(), 1u) << "the busy request is never sent";
}

TEST_F(SessionTest, RefusedAnswersReportFailedWithOneLoginButtonAndStoreNothing) {
    // Each case takes one needed part out of an otherwise usable answer: the session block, the
    // lobby block, or the user access inside the session block.
    struct Case {
        const char* name;
        const char* answer;
        const char* text;
    } cases[] = {
        {"no session", R"({"lobby":{"server":"h","port":"1","name":"z"}})", "ERROR_LOGIN_FAILED"},
        {"no lobby", R"({"sessionInfo":{"ZentToken":"s","authToken":"a","skin":"HVQT","userAccess":{"x":1}}})",
         "ERR_Rts_CONNECTION_AND_LOGIN_FAILED1"},
        {"no user access",
         R"({"sessionInfo":{"ZentToken":"s","authToken":"a","skin":"HVQT"},"lobby":{"server":"h","port":"1","name":"z"}})",
         "ERROR_LOGIN_FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = MakeForm();
        // The answer goes straight into the handler, with no request before it. False means it was
        // refused and no real-time log-in will follow.
        EXPECT_FALSE(AuthService::AuthResponseHandler(AutheticationResponse::ToJson(c.answer), form.Get()));
        ASSERT_EQ(form->results.size(), 1u) << "told before the call returns";
        EXPECT_EQ(form->results[0].status, LoginStatus::Failed);
        ASSERT_TRUE(form->results[0].alert && form->results[0].alert->message);
        // The case holds a text key and NetText supplies the wording shown. A missing lobby has a
        // message of its own, while the other two cases share the general log-in failure.
        EXPECT_EQ(form->results[0].alert->message->Value, NetText(c.text));
        ASSERT_EQ(form->results[0].alert->message->Actions.size(), 1u);
        EXPECT_EQ(form->results[0].alert->message->Actions[0].Command, "LOGIN");
        // The second and third cases do carry the token "s", and the first and third carry the
        // zone "z". Finding neither afterwards shows that the answer is checked in full before
        // anything of it is stored.
        EXPECT_EQ(AuthService::ZentTocken(), "");
        EXPECT_FALSE(PlayerPrefs::HasKey(Constants::ZONE));
    }
}

// Covers a sign-in answer that was fetched elsewhere and is only handed in. The handler's true
// means accepted, and the outcome follows later through the same form.
TEST_F(SessionTest, AnAnswerFromStartUpIsAcceptedAndItsHandlerHearsTheRealTimeResult) {
    Json body = Json::MakeObject();
    body.SetText("provider", "GUST").SetText("udid", "device-start-up");
    // The answer is a real one fetched straight from the back end, so the real-time server will
    // know the session it names.
    auto answer = AutheticationResponse::ToJson(PostText("/auth/signin", body));
    auto form = MakeForm();
    ASSERT_TRUE(AuthService::AuthResponseHandler(answer, form.Get()));
    EXPECT_TRUE(form->results.empty()) << "the result comes with the real-time log-in";
    ASSERT_TRUE(Pump([&] { return !form->results.empty(); }));
    EXPECT_EQ(form->results[0].status, LoginStatus::Success);
    // The later result must carry the answer handed in above, which shows that it was kept across
    // the real-time log-in.
    EXPECT_EQ(form->results[0].response, answer);
    EXPECT_TRUE(AuthService::IsSessionActive());
}

TEST_F(SessionTest, PendingReceiptsAreDroppedOnlyBySignInsThatCarriedThem) {
    int cleared = 0;
    // Puts a counter in place of the step that drops the receipts, so the test sees how often a
    // sign-in asks for it.
    AuthService::clearPendingTransactions = [&] { ++cleared; };
    ASSERT_TRUE(SignInGuest(MakeForm()));
    EXPECT_EQ(cleared, 0) << "nothing was pending, so nothing was reconciled";

    AuthService::ClearSession(false, false);
    // From here on the sign-in finds one receipt waiting. In the first half nothing was supplied,
    // which is the case where the step must not run.
    NetNeighbours::Get().pendingTransactions = [] {
        return std::optional<std::vector<Json>>(std::vector<Json>{Json::Parse(R"({"txnReceipt":"r-1"})")});
    };
    ASSERT_TRUE(SignInGuest(MakeForm()));
    // The count runs over both sign-ins: 0 from the first and 1 from the second.
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(Bodies("/auth/signin").back().Has("txnReconcile"));
}

// A chip receipt left from an earlier run goes to the app server every 300 s of a session: a failed confirmation
// offers RETRY, which sends it again at once; a confirmation with a wallet reports the balance and ends the wait.
TEST_F(SessionTest, APendingReceiptIsResentUntilAConfirmationBringsItsWallet) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    ShowAlertsOnACanvas();
    // Starts from no receipts at all, so that the reference and the receipt set next are the only
    // ones that can be sent.
    PendingReceipts::ClearAllPendingTransactionInfo();
    UserTransactionInfo::BuyChipReferenceID("ref-9");
    UserTransactionInfo::BuyChipReceipt("receipt-9");
    // Checked before the long wait: without a pending receipt no request would go out, and the
    // test would fail much later with less to show why.
    ASSERT_TRUE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP));
    const std::string path = "/store/purchase-complete";
    // The fault is good for one request, so the timed resend fails and the one after RETRY gets
    // through.
    PostText("/control/fault", Json::Parse(R"({"kind":"fail","path":"/store/purchase-complete","times":"1"})"));

    // At 60 frames a second this is 301 seconds, just past the 300-second interval, so one resend
    // falls due and a second does not.
    Frames(301 * 60);
    ASSERT_TRUE(Pump([] { return AlertDialog::IsActive(); }));
    auto sent = Bodies(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["txn"]["txnRefId"].Text(), "ref-9");
    EXPECT_EQ(sent[0]["txn"]["txnReceipt"].Text(), "receipt-9");
    EXPECT_EQ(sent[0]["provider"].Text(), "GUST");
    Ref<Object> retry = AlertDialog::Current()->Owner()->FindDeep("OkFull", false);
    ASSERT_TRUE(retry) << "one button";
    EXPECT_EQ(retry->GetInChildren<Label>(false)->Text(), AlertButton::RETRY());
    EXPECT_TRUE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP)) << "still waiting";

    // Gives the store request a fixed answer. The wallet's numbers are text, as the checks on the
    // balance and the added value below expect.
    PostText("/control/fault", Json::Parse(R"({"kind":"answer","path":"/store/purchase-complete","body":{
        "wallet":{"chips":{"balance":"125000","purchased":"25000"},"coins":{"balance":"40"}}}})"));
    // No long run of frames follows the press, so the second request has to come from the button
    // and not from the next interval.
    retry->Get<Button>()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return Bodies(path).size() == 2; }));
    // Waited for separately, because the server has the request before the client has handled its
    // answer and cleared the receipt.
    ASSERT_TRUE(Pump([] { return !PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP); }));
    EXPECT_EQ(PendingReceipts::Session().Balance(), "125000");
    // The added value is the wallet's "purchased" figure, 25000, while the balance above is its
    // total of 125000.
    EXPECT_EQ(PendingReceipts::Session().AddedValue, "25000");
    EXPECT_EQ(UserTransactionInfo::BuyChipReceipt(), "") << "confirmed: nothing waits";
}

TEST_F(SessionTest, SignOutEndsTheSessionAtTheServerAndForgetsTheTokens) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    // A bonus is planted by hand, since the sign-out is also expected to clear data that belongs
    // to the player and not to the session service.
    BonusRewardManager::Instance().HourlyBonusInfo = BonusInfo::Parse(R"({"hourlyBonus":{"chips":"25000"}})");
    AuthService::LogoutApp(false);
    // With a live session LogoutApp only starts the sign-out. The state becomes INACTIVE later, so
    // everything below has to wait for it.
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::INACTIVE; }));
    EXPECT_FALSE(BonusRewardManager::Instance().HourlyBonusInfo) << "the next player starts without this one's bonus";

    EXPECT_FALSE(AuthService::IsSessionActive());
    EXPECT_FALSE(ValidationService::Exists());
    // The entries themselves must be gone: has_value would still be true for a token overwritten
    // with an empty text.
    EXPECT_FALSE(secrets->Get(AuthService::SESSION_ID).has_value());
    EXPECT_FALSE(secrets->Get(AuthService::AUTH_TOCKEN).has_value());
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::ACC_TYPE));
    EXPECT_EQ(Bodies("/auth/signout").size(), 1u);
}

TEST_F(SessionTest, ASignOutThatMeetsALostSessionStillSignsOutAfterTheAutomaticSignIn) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    HandleNetworkErrorsAsTheClient();
    // Only the first sign-out meets the lost session. The automatic sign-in then succeeds, and the
    // sign-out sent after it reaches the server, which makes two bodies in all.
    PostText("/control/fault", Json::Parse(R"({"kind":"session","path":"/auth/signout","times":"1"})"));
    AuthService::LogoutApp(false);
    // Waits for both signs of the end, because the automatic sign-in brings the session back for a
    // while before the repeated sign-out closes it.
    ASSERT_TRUE(
        Pump([] { return SessionNetwork::State() == NetworkState::INACTIVE && !AuthService::IsSessionActive(); }));
    EXPECT_FALSE(secrets->Get(AuthService::SESSION_ID).has_value());
    EXPECT_EQ(Bodies("/auth/signout").size(), 2u) << "sent again once the session was back";
}

TEST_F(SessionTest, ASignOutWhoseAutomaticSignInFailsMeetsOneReconnectAndEndsSignedOutFromItsAlert) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    HandleNetworkErrorsAsTheClient();
    // The session stays lost: the automatic sign-in is refused, and the sign-out's second go would meet the lost
    // session again.
    PostText("/control/fault", Json::Parse(R"({"kind":"session","path":"/auth/signout","times":"2"})"));
    // Two refusals are prepared though one attempt is expected, so a second attempt would fail
    // like the first and show up in the count below.
    PostText("/control/fault", Json::Parse(R"({"kind":"fail","path":"/auth/verify-token","times":"2"})"));
    ShowAlertsOnACanvas();
    AuthService::LogoutApp(false);
    ASSERT_TRUE(Pump([] { return AlertDialog::IsActive(); }));
    // The condition is never true, so this runs its whole limit. The counts after it mean
    // something only once stray requests have had time to arrive.
    Pump([] { return false; }, 60); // time for anything still queued to go out and come back

    // The failed session holds the queue: the sign-out waits, and no second automatic sign-in starts.
    EXPECT_EQ(Bodies("/auth/verify-token").size(), 1u) << "one attempt to reconnect";
    EXPECT_EQ(Bodies("/auth/signout").size(), 1u);
    EXPECT_EQ(SessionNetwork::State(), NetworkState::FAILED);
    // One alert is already on screen, so an empty queue means that there is one in total.
    EXPECT_EQ(AlertDialog::QueuedCount(), 0u) << "one failure alert";
    auto item = AlertDialog::Current()->Owner()->GetInChildren<AlertDialogItem>();
    ASSERT_TRUE(item);

    // Its one button ends the session as the player asked, and the waiting sign-out goes with the queue.
    item->OnClickButtonOk();
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::INACTIVE; }));
    Pump([] { return false; }, 60);
    EXPECT_FALSE(secrets->Get(AuthService::SESSION_ID).has_value());
    // The counts are the same as before the button was pressed: the waiting sign-out was dropped
    // with the queue, neither sent nor preceded by another reconnect.
    EXPECT_EQ(Bodies("/auth/verify-token").size(), 1u);
    EXPECT_EQ(Bodies("/auth/signout").size(), 1u);
    EXPECT_EQ(AlertDialog::QueuedCount(), 0u);
}

TEST_F(SessionTest, SignOutWithoutALiveSessionClearsAtOnceWithoutTheServer) {
    // Sets a token without signing in, which leaves something to clear but no live session to end
    // at the server.
    AuthService::ZentTocken("left-over");
    AuthService::LogoutApp(false);
    // No frame is run between the call and this check, so the clearing has to happen inside
    // LogoutApp.
    EXPECT_EQ(AuthService::ZentTocken(), "");
    EXPECT_EQ(SessionNetwork::State(), NetworkState::INACTIVE);
    EXPECT_TRUE(Bodies("/auth/signout").empty());
}

TEST_F(SessionTest, ASessionClearedWhileTheRealTimeConnectIsUnderWayNeverLogsIn) {
    // Before any service exists, clearing touches no stored connection details.
    ASSERT_FALSE(AuthService::Exists());
    PlayerPrefs::SetString(Constants::ZONE, "Kept");
    AuthService::ClearSession(false, false);
    EXPECT_EQ(PlayerPrefs::GetString(Constants::ZONE), "Kept") << "nothing ran to stop";
    EXPECT_EQ(LogText().find("Clear Session success"), std::string::npos);

    auto form = MakeForm();
    GuestLoginRequest::CreateRequest()->Login(form.Get(), form.Get());
    // Stops in the narrow stretch where the connect has begun but is not finished, which is where
    // a late answer could still log a cleared session in.
    ASSERT_TRUE(Pump([] { return RtsManager::IsBusy && !RtsManager::IsRtsConnected(); }));
    AuthService::ClearSession(false, true);
    // Ends early on either outcome, a result at the form or a log-in, and otherwise gives the
    // connect's answer 300 turns to arrive.
    Pump([&] { return !form->results.empty() || RtsManager::IsRtsLoggedIn(); }, 300);
    EXPECT_FALSE(RtsManager::IsRtsLoggedIn()) << "the connect's answer logged the cleared session in";
    EXPECT_EQ(form->Count(LoginStatus::Success), 0);
    EXPECT_EQ(SessionNetwork::State(), NetworkState::INACTIVE);
}

TEST_F(SessionTest, ALocationCheckSendsTheStoredPositionWithTheSessionOnceAtATime) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    // Only the latitude is stored, so the same request also shows what is sent for a coordinate
    // that was never saved.
    PlayerPrefs::SetString(Constants::LATITUDE, "45.5");
    ASSERT_TRUE(ValidationService::Exists());
    Ref<ValidationService> service = ValidationService::Init();
    service->ValidateGPS();
    service->ValidateGPS(); // the first is still out
    ASSERT_TRUE(Pump([&] { return !Bodies("/auth/validate-gps").empty(); }));
    // Waits on after the first request has arrived, so that a second one, had the second call sent
    // it, would be counted.
    Pump([] { return false; }, 20);
    auto bodies = Bodies("/auth/validate-gps");
    ASSERT_EQ(bodies.size(), 1u);
    // The position travels as JSON text inside the JSON body, so it has to be parsed a second
    // time.
    Json gps = Json::Parse(bodies[0]["gps"].Text());
    EXPECT_EQ(gps["latitude"].Text(), "45.5");
    EXPECT_EQ(gps["longitude"].Text(), "0") << "no stored longitude reads as 0";
    EXPECT_EQ(bodies[0]["ZentToken"].Text(), AuthService::ZentTocken());
    EXPECT_TRUE(bodies[0].Has("clientIdentity"));
    EXPECT_TRUE(bodies[0].Has("appIdentifier"));
    EXPECT_TRUE(bodies[0].Has("appversion"));
}

TEST_F(SessionTest, ARestartSignsInAgainWithTheTokensFromProtectedStorage) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    std::string token = AuthService::ZentTocken();

    // A new process: the engine and every in-memory copy go; the protected-storage file stays.
    RtsManager::pInstance().ClearRts();
    // The old engine is destroyed before the new one is built. Assigning alone would build the new
    // engine while the old one still existed.
    engine.reset();
    NetNeighbours::Reset();
    SessionNetwork::Reset();
    engine = std::make_unique<Engine>(AssetRoot());
    engine->GetClock().UseFrameTime(std::chrono::system_clock::from_time_t(1'800'000'000));
    E().GetTexts().Load();
    // The reset neighbours have lost the server's address and the device, so both are set again
    // before anything can send a request.
    NetNeighbours::Get().serverUrls["Auth"] = backend->BaseUrl();
    NetNeighbours::Get().udid = kDevice;
    // Opens the protected storage anew, so the tokens used from here on have to come from its file
    // and not from memory.
    ReopenSecrets();
    AuthService::Register();
    ASSERT_TRUE(AuthService::IsAuthTockenAvailable());

    AuthService::AutoLogin();
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_TRUE(AuthService::IsSessionActive());
    // Compared with the token saved before the restart: a value merely read back from storage
    // would be equal to it.
    EXPECT_NE(AuthService::ZentTocken(), token) << "the server opened a new session";
    auto bodies = Bodies("/auth/verify-token");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_FALSE(bodies[0]["authToken"].Text().empty());
}

TEST_F(SessionTest, TheKeepAliveGoesEveryTwoMinutesWhileReady) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    auto keepAlives = [&] { return Bodies("/auth/keep-alive").size(); };
    // This brings the clock to 119 seconds, just short of the two minutes. The next two seconds
    // take it to 121, so the keep-alive must fall between the two checks.
    Frames(static_cast<int>(119 * 60));
    EXPECT_EQ(keepAlives(), 0u);
    Frames(2 * 60);
    ASSERT_TRUE(Pump([&] { return keepAlives() == 1u; }, 200));

    SessionNetwork::State(NetworkState::FAILED);
    // One frame gives the session service the chance to notice the changed state and stop the
    // keep-alive.
    Frames(1);
    EXPECT_FALSE(ValidationService::Exists()) << "a failed session stops its keep-alive";
    EXPECT_FALSE(AuthService::IsSessionActive());
}

// After a failure (the retry alert's RETRY fetches the lobby again) the rebuilt connection makes the session active
// again, keep-alive and all: without it the notifications that need a session would queue for ever.
TEST_F(SessionTest, AConnectionRebuiltAfterAFailureMakesTheSessionActiveAgain) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    SessionNetwork::State(NetworkState::FAILED);
    Frames(1);
    ASSERT_FALSE(AuthService::IsSessionActive());

    // The real-time log-in is ended first, so the log-in checked below has to be a new one made by
    // fetching the lobby.
    RtsManager::RequestHandler().Logout();
    AuthService::GetLobbyData();
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_TRUE(RtsManager::IsRtsLoggedIn());
    EXPECT_TRUE(ValidationService::Exists());
    EXPECT_TRUE(AuthService::IsSessionActive());
    // The interval starts over with the rebuilt session. The failure came right after the sign-in,
    // so the one keep-alive counted next belongs to the new session.
    Frames(121 * 60);
    EXPECT_TRUE(Pump([&] { return Bodies("/auth/keep-alive").size() == 1u; }, 200)) << "its keep-alive runs";
}

TEST_F(SessionTest, AKeepAliveForALostSessionAsksToSignInAgainWithOneButton) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    Json signOut = Json::MakeObject();
    signOut.SetText("ZentToken", AuthService::ZentTocken());
    PostText("/auth/signout", signOut); // the server ends the session behind the client's back
    ShowAlertsOnACanvas();
    Frames(121 * 60);
    // An alert that is waiting its turn counts as much as one on screen, since only the asking is
    // checked here.
    ASSERT_TRUE(Pump([] { return AlertDialog::IsActive() || AlertDialog::QueuedCount() > 0; }));
    EXPECT_EQ(Bodies("/auth/keep-alive").size(), 1u);

    // Whatever buttons the server's alert had, one OK signs in again.
    HTTPResponse lost;
    // Built by hand to fix the buttons going in: AUTOLOGIN and CLOSE are replaced by a single
    // LOGIN, while the server's text is kept.
    lost.responseStatus = ResponseStatus::SessionError;
    lost.alertinfo = AlertDialogInfo::Parse(
        Json::Parse(R"({"type":"error","message":{"code":"1002","value":"Your session has ended.",)"
                    R"("actions":[{"button":"OK","command":"AUTOLOGIN"},{"button":"OK","command":"CLOSE"}]}})"));
    ASSERT_TRUE(lost.alertinfo && lost.alertinfo->message);
    auto alert = ValidationService::FailureAlert(lost);
    ASSERT_EQ(alert->message->Actions.size(), 1u);
    EXPECT_EQ(alert->message->Actions[0].Command, "LOGIN");
    EXPECT_EQ(alert->message->Value, "Your session has ended.");
    // An answer with no alert at all must still give one with a button, or the player would have
    // no way on.
    EXPECT_EQ(ValidationService::FailureAlert(HTTPResponse{})->message->Actions.size(), 1u);
}

// Logs in and out with both logging switches on, then searches the log for the tokens that were
// really in use.
TEST_F(SessionTest, NoTokenReachesTheLogWithAllLoggingOn) {
    log::SetMinimum(LogLevel::Debug);
    NetNeighbours::Get().enableDebug = true;
    ASSERT_TRUE(SignInGuest(MakeForm()));
    AuthService::LogoutApp(false);
    // Read before any further frame runs, because the sign-out will delete this entry from
    // protected storage.
    std::string session = secrets->Get(AuthService::SESSION_ID).value_or("");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::INACTIVE; }));
    auto answer = Bodies("/auth/signin");
    ASSERT_FALSE(answer.empty());
    std::string log = LogText();
    // An empty log would pass every search below without proving anything.
    ASSERT_FALSE(log.empty());
    // The tokens are taken from what the server received, so the search uses the values that
    // actually went over the wire.
    for (const auto& body : Bodies("/auth/signout"))
        if (std::string token = body["ZentToken"].Text(); !token.empty())
            EXPECT_EQ(log.find(token), std::string::npos) << "the session token was logged";
    if (!session.empty()) EXPECT_EQ(log.find(session), std::string::npos);
}

} // namespace
} // namespace hv::test
