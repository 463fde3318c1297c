/*
 * Runs RtsManager and its request facade against a live back end: login, extension calls, pushes,
 * keep-alive, lost connections and refusals. A test makes a call, advances frames so that sockets
 * and timers can act, and then reads what the listeners, the hooks and the list of sent frames
 * hold. Posts to the back end's control paths play the server's side, such as pushing a message,
 * dropping the socket or writing a raw frame. The timers count game time, so the waits are given
 * in seconds of frames and not of the wall clock.
 */
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "net/rts/RtsFixture.h"
#include "net/rts/RtsRecords.h"

#include <boost/asio/ip/tcp.hpp>

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace hv {

// A service of these tests alone: the extension "Echo" answers its parameters.
class RtsEchoService final : public Service {
public:
    explicit RtsEchoService(ServiceContext&) {}
    void Register(Router& router) override {
        // The parameters come back unchanged, so a test can compare the answer with its own
        // request.
        router.Extension("Echo", [](Account&, const Json& params) { return std::optional<Json>(params); });
    }
};

// Registers the service during static initialisation, before a test builds its back end.
static const ServiceRegistration<RtsEchoService> kRtsEchoRegistration("test-rts-echo");

namespace test {
namespace {

/// A loopback port on which nothing listens.
int ClosedPort() {
    boost::asio::io_context io;
    // Port 0 lets the system choose a free port. The acceptor is closed when the function returns,
    // which leaves a port number that was just free.
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

class RtsManagerTest : public RtsTest {
protected:
    /// Pushes a notification to the test's user; true when a socket took it.
    bool Push(const std::string& uuid) {
        Json push = Json::Parse(R"({"notif":{"key":"DAILY_BONUS","typ":"1","vtyp":"0","data":{"chips":"500"}}})");
        push.SetText("user", userId).SetText("uuid", uuid);
        // The back end answers with the number of sockets reached, as text.
        return http->Post("/control/push", push).json["delivered"].Text() == "1";
    }
    /// Whether a pushed notification of that uuid reached the notification manager.
    bool Arrived(const std::string& uuid) const {
        return std::any_of(notifications.begin(), notifications.end(),
                           [&](const std::string& json) { return Json::Parse(json)["uuid"].Text() == uuid; });
    }
    /// Writes a frame as it stands to the test user's socket: its header announces `length` bytes when given.
    void SendRawFrame(const std::string& text, std::optional<size_t> length = std::nullopt) {
        Json body = Json::MakeObject();
        body.SetText("user", userId).SetText("text", text);
        if (length) body.SetText("length", std::to_string(*length));
        // An ASSERT ends only this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_EQ(http->Post("/control/socket-frame", body).json["sent"].Text(), "1");
    }
    int Logins() const { return auth->Count(ResponseStatus::Success, RtsResponseType::Login); }
};

TEST_F(RtsManagerTest, ZoneLoginWithTheGuestTokenSpreadsTheLobbyAndSetsTheUserVariables) {
    auto chat = std::make_shared<RecordingListener>();
    Facade().SetChatListner(chat);
    ASSERT_TRUE(ConnectAndLogIn());

    EXPECT_TRUE(RtsManager::IsRtsConnected());
    EXPECT_TRUE(RtsManager::IsRtsLoggedIn());
    EXPECT_FALSE(RtsManager::IsBusy);
    EXPECT_GE(Manager().PrevPingTime(), 0.0f) << "the keep-alive clock starts at the login";
    // Pump stops at the frame that shows the login, so hardly any game time can have passed on the
    // clock.
    EXPECT_LT(Manager().PrevPingTime(), 0.1f);

    std::vector<Json> logins = Sent("login");
    ASSERT_EQ(logins.size(), 1u);
    // The device id is the user name and the password stays empty; what proves the session is the
    // token in the parameters.
    EXPECT_EQ(logins[0]["user"].Text(), kDevice);
    EXPECT_EQ(logins[0]["password"].Text(), "");
    EXPECT_EQ(logins[0]["zone"].Text(), "HalvernLobby");
    EXPECT_EQ(logins[0]["params"]["ZentToken"].Text(), token);

    std::string root = "http://127.0.0.1:" + std::to_string(backend->HttpPort()) + "/";
    EXPECT_EQ(Constants::S3_ROOT, root);
    EXPECT_EQ(Constants::METHOD_AVATAR, "avatars/");
    EXPECT_EQ(UserProperty::ChipBalance, "1000000");
    EXPECT_EQ(UserProperty::RateCount, 0);
    EXPECT_FALSE(UserProperty::EnableBRIXLobby);
    EXPECT_EQ(Json::Parse(RtsManager::LobbyData)["userInfo"]["id"].Text(), userId);
    EXPECT_EQ(chat->Count(ResponseStatus::Success, RtsResponseType::Login), 1);

    // The user variables go out after the login, and the server's answer reaches the chat listener.
    std::vector<Json> vars = Sent("uservars");
    ASSERT_EQ(vars.size(), 1u);
    EXPECT_EQ(vars[0]["vars"]["name"].Text(), "Ann");
    // The fixture stored only "ann.png"; it goes out as a full address under the root that the
    // lobby has just set. This is why the variables can be sent only after the lobby was spread.
    EXPECT_EQ(vars[0]["vars"]["url"].Text(), root + "files/avatars/ann.png");
    EXPECT_EQ(vars[0]["vars"]["svname"].Text(), "nic");
    ASSERT_TRUE(
        Pump([&] { return chat->Count(ResponseStatus::Success, RtsResponseType::UserVariableUpdateResponse); }));
    const ListenerCall& update = chat->calls.back();
    // The names change on the way: what was sent as "name" and "svname" reaches the listener as
    // "chatUserName" and "scrollviewName".
    EXPECT_EQ(update.data["chatUserName"].Text(), "Ann");
    EXPECT_EQ(update.data["scrollviewName"].Text(), "nic");
}

TEST_F(RtsManagerTest, ARefusedLoginGoesToTheErrorRoutingAndLeavesTheClientBusy) {
    // Replaces the stored token by one the back end did not hand out, so the connection succeeds
    // and only the login fails.
    PlayerPrefs::SetString(Constants::SESSION_ID, std::string(64, 'f'));
    Facade().ConnectRts("127.0.0.1", backend->SocketPort(), true, true);
    ASSERT_TRUE(Pump([&] { return !handled.empty(); }));

    EXPECT_FALSE(handled[0].success);
    EXPECT_EQ(handled[0].type, RtsResponseType::Login);
    // The text "Null", not an empty string, stands where there is no command.
    EXPECT_EQ(handled[0].cmd, "Null");
    EXPECT_EQ(handled[0].data, "The session is not valid");
    EXPECT_FALSE(RtsManager::IsRtsLoggedIn());
    EXPECT_EQ(auth->Count(ResponseStatus::Success, RtsResponseType::Login), 0);

    // A login error leaves the busy mark: a new connect is refused until the client is cleared.
    EXPECT_TRUE(RtsManager::IsBusy);
    Facade().ConnectRts("127.0.0.1", backend->SocketPort(), true, true);
    // No frame runs between the connect and this check: the refusal is reported from inside the
    // call.
    EXPECT_EQ(auth->Count(ResponseStatus::RtsBusy, RtsResponseType::Connect), 1);
    // Logout clears the client and the busy mark at once, without waiting for a server's answer.
    Facade().Logout();
    EXPECT_FALSE(RtsManager::IsBusy);
    EXPECT_FALSE(Manager().HasClient());
}

TEST_F(RtsManagerTest, AnExtensionRequestIsAnsweredToTheGeneralListener) {
    auto general = std::make_shared<RecordingListener>();
    Facade().SetResponseListner(general);
    EXPECT_FALSE(Manager().SendExtensionMethod("Echo", Json::MakeObject(), nullptr)) << "no client yet";
    ASSERT_TRUE(ConnectAndLogIn());

    std::string refusal;
    // The callback is there for a refusal. The answer itself goes to the general listener, so the
    // text must still be empty at the end.
    ASSERT_TRUE(Manager().SendExtensionMethod(
        "Echo", RtsRequest::ToRtsObject("EchoReq", R"({"n":"7"})"),
        [&](bool, RtsResponseType, const RtsEvent&, const std::string& error) { refusal = error; }));
    ASSERT_TRUE(Pump([&] { return general->Count(ResponseStatus::Success, RtsResponseType::ExtensionResponse); }));
    const ListenerCall& answer = general->calls.back();
    EXPECT_EQ(answer.cmd, "Echo");
    // The request travels as JSON text under the key "EchoReq", not as a nested object, so the
    // echoed value has to be parsed again.
    EXPECT_EQ(Json::Parse(answer.data["EchoReq"].Text())["n"].Text(), "7");
    EXPECT_EQ(answer.errorMsg, "Null");
    EXPECT_TRUE(refusal.empty());
    ASSERT_EQ(handled.size(), 2u) << "the login's lobby and then the answer passed the error routing first";
    EXPECT_EQ(handled[1].cmd, "Echo");
}

TEST_F(RtsManagerTest, ExtensionRequestsWithoutALoginAreRefusedWithTheirReason) {
    struct Case {
        bool connect;
        std::string message;
    };
    // The order matters: the first case needs a manager without a client, and the second one
    // creates it.
    for (const Case& c :
         {Case{false, "Server Is Not Initiated"}, Case{true, "Server Connection = True:Login = False"}}) {
        SCOPED_TRACE(c.message);
        if (c.connect) {
            // The third argument asks for a login and the fourth forces a new connection, so this
            // gives a connected client that is not logged in.
            Manager().ConnectRts("127.0.0.1", backend->SocketPort(), false, true, nullptr);
            ASSERT_TRUE(Pump([] { return RtsManager::IsRtsConnected(); }));
        }
        std::string error;
        // Starts with a type that is not expected, so the check below also shows that the callback
        // ran before the call returned.
        RtsResponseType type = RtsResponseType::Disconnect;
        EXPECT_FALSE(Manager().SendExtensionMethod(
            "Echo", Json::MakeObject(), [&](bool success, RtsResponseType t, const RtsEvent&, const std::string& e) {
                EXPECT_FALSE(success);
                type = t;
                error = e;
            }));
        EXPECT_EQ(type, RtsResponseType::ExtensionRequest);
        EXPECT_EQ(error, c.message);
    }
    // Both refusals happened before anything was handed to the socket.
    EXPECT_TRUE(Sent("extension").empty());
}

TEST_F(RtsManagerTest, APushedNotificationReachesTheNotificationManagerInsideTheFrame) {
    ASSERT_TRUE(ConnectAndLogIn());
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id deliveredOn;
    // Takes the place of the fixture's hook, so it has to fill the list itself.
    RtsNeighbours::Get().notificationHandler = [&](const std::string& json) {
        deliveredOn = std::this_thread::get_id();
        notifications.push_back(json);
    };

    Json push =
        Json::Parse(R"({"notif":{"key":"DAILY_BONUS","typ":"1","vtyp":"0","data":{"chips":"500"}},"uuid":"u-1"})");
    push.SetText("user", userId);
    ASSERT_EQ(http->Post("/control/push", push).json["delivered"].Text(), "1");
    // Nothing arrives between frames: only the pump delivers.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(notifications.empty());
    ASSERT_TRUE(Pump([&] { return !notifications.empty(); }));
    EXPECT_EQ(deliveredOn, mainThread);
    Json notification = Json::Parse(notifications[0]);
    EXPECT_EQ(notification["notif"]["key"].Text(), "DAILY_BONUS");
    EXPECT_EQ(notification["uuid"].Text(), "u-1");

    // A notification that the error routing takes as a server alert does not reach the notification manager.
    handlerAnswer = ResponseStatus::ServerError;
    Json alert =
        Json::Parse(R"({"cmd":"Notification","response":{"alert":{"type":"error","message":{"code":"1043"}}}})");
    // This push names no user, and the one connected socket takes it.
    ASSERT_EQ(http->Post("/control/push", alert).json["delivered"].Text(), "1");
    // Three calls by now: the login's lobby, the first push and this alert.
    ASSERT_TRUE(Pump([&] { return handled.size() == 3; }));
    EXPECT_EQ(handled.back().cmd, "Notification");
    EXPECT_NE(handled.back().data.find("1043"), std::string::npos);
    // Some more frames, so that a notification passed on late would have had time to arrive.
    RunSeconds(0.2);
    EXPECT_EQ(notifications.size(), 1u);
}

TEST_F(RtsManagerTest, TheKeepAliveGoesOutEvery45SecondsWhileTheSessionIsReady) {
    ASSERT_TRUE(ConnectAndLogIn());
    RunSeconds(44.5);
    EXPECT_TRUE(Sent("extension", "KeepAlive").empty());
    // Brings the time since the login from 44.5 to about 45.5 s, past the interval once.
    RunSeconds(1.0);
    std::vector<Json> pings = Sent("extension", "KeepAlive");
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0]["params"].Dump(), R"({"Ping":"Ping..."})");

    // The clock stands still while the session is not ready, and goes on where it stopped.
    networkReady = false;
    // Longer than the whole interval, so a clock that went on running would have sent a second
    // keep-alive here.
    RunSeconds(60);
    EXPECT_EQ(Sent("extension", "KeepAlive").size(), 1u);
    networkReady = true;
    RunSeconds(44.5);
    EXPECT_EQ(Sent("extension", "KeepAlive").size(), 1u);
    RunSeconds(1.0);
    EXPECT_EQ(Sent("extension", "KeepAlive").size(), 2u);
    EXPECT_TRUE(RtsManager::IsRtsLoggedIn());
}

TEST_F(RtsManagerTest, ADroppedSocketIsRebuiltAfterTheLossTimer) {
    auto general = std::make_shared<RecordingListener>();
    Facade().SetResponseListner(general);
    ASSERT_TRUE(ConnectAndLogIn());
    ASSERT_EQ(http->Post("/control/drop-socket", Json::Parse("{}")).json["dropped"].Text(), "1");

    ASSERT_TRUE(Pump([] { return !RtsManager::IsRtsConnected(); }));
    EXPECT_TRUE(Manager().IsConnectionLost());
    // The mark must be clear after a loss, because a busy manager refuses the connect that is to
    // rebuild it.
    EXPECT_FALSE(RtsManager::IsBusy);
    RunSeconds(9.5);
    EXPECT_EQ(retryStates, 0) << "the loss timer waits 10 s";
    // Waiting for the second login needs more than the default number of frames: first the rest of
    // the loss timer, then connect and login.
    ASSERT_TRUE(Pump([&] { return auth->Count(ResponseStatus::Success, RtsResponseType::Login) == 2; }, 2000));
    EXPECT_EQ(retryStates, 1);
    EXPECT_TRUE(RtsManager::IsRtsLoggedIn());
    EXPECT_EQ(Sent("login").size(), 2u);

    // Shows that the rebuilt connection carries requests and not only that a login was reported.
    ASSERT_TRUE(Manager().SendExtensionMethod("Echo", Json::Parse(R"({"a":"1"})"), nullptr));
    ASSERT_TRUE(Pump([&] { return general->Count(ResponseStatus::Success, RtsResponseType::ExtensionResponse); }));

    // The loss mark stays after a rebuilt connection (only a resumed one clears it), so a second drop is noticed
    // by the keep-alive clock instead of the loss timer: later, but it is rebuilt all the same.
    ASSERT_EQ(http->Post("/control/drop-socket", Json::Parse("{}")).json["dropped"].Text(), "1");
    ASSERT_TRUE(Pump([] { return !RtsManager::IsRtsConnected(); }));
    // 46 * 60 is 2760 frames, written as 46 seconds of 60 frames, to outlast one keep-alive
    // interval of 45 s.
    ASSERT_TRUE(Pump([&] { return auth->Count(ResponseStatus::Success, RtsResponseType::Login) == 3; }, 46 * 60));
    EXPECT_TRUE(RtsManager::IsRtsLoggedIn());
}

TEST_F(RtsManagerTest, AnUnreachableServerGivesUpAfterTheConnectionTimerAndFetchesTheLobbyAgain) {
    Facade().ConnectRts("127.0.0.1", ClosedPort(), true, true);
    EXPECT_TRUE(RtsManager::IsBusy);
    // The refusal of the port comes quickly, yet nothing is given up before the timer of 10 s has
    // run out.
    RunSeconds(9.5);
    EXPECT_EQ(lobbyFetches, 0);
    RunSeconds(1.0);
    EXPECT_EQ(lobbyFetches, 1);
    EXPECT_FALSE(RtsManager::IsBusy);
    // Three times the timer's length, enough for a forgotten one to fire again.
    RunSeconds(30);
    EXPECT_EQ(lobbyFetches, 1) << "no timer is left running";
}

TEST_F(RtsManagerTest, TheConnectionTimerRetriesTheKnownServerWithShorterWaitsThenGivesUp) {
    // The earlier login makes the server a known one. That is the difference from the test above,
    // where a single wait ends the attempt.
    ASSERT_TRUE(ConnectAndLogIn());
    // Read before the restart, because the back end then listens on another port.
    int knownPort = backend->SocketPort();
    Facade().Logout();
    backend->Restart(); // nothing listens on the known port any more

    Facade().ConnectRts("127.0.0.1", knownPort, true, true);
    // Waits of 10, 10, 5, 3.33 and 2.5 s: the fifth ends at 30.83 s.
    RunSeconds(30.5);
    EXPECT_EQ(lobbyFetches, 0);
    // After the first wait, wait n lasts 10 s divided by n: 10, 5, 3.33 and 2.5. The fourth of
    // them starts at 28.33 s, so at 30.5 s it is still running.
    EXPECT_EQ(Manager().CurrentReconnectionAttempt(), 4);
    // Reaches 31.2 s, just past the end of the last wait.
    RunSeconds(0.7);
    EXPECT_EQ(lobbyFetches, 1);
    EXPECT_FALSE(RtsManager::IsBusy);
    RunSeconds(20);
    EXPECT_EQ(lobbyFetches, 1);
}

TEST_F(RtsManagerTest, ALoginWhoseLobbyIsAServerAlertStopsAtTheErrorRouting) {
    int hidden = 0;
    RtsNeighbours::Get().hideStatusDialog = [&] { ++hidden; };
    // Makes the error routing claim the login's lobby as an alert, although the login as such
    // succeeds.
    handlerAnswer = ResponseStatus::ServerError;
    Facade().ConnectRts("127.0.0.1", backend->SocketPort(), true, true);
    // The session listener is not told of this login, so hiding the status dialog is the sign to
    // wait for.
    ASSERT_TRUE(Pump([&] { return hidden == 1; }));
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_TRUE(handled[0].success);
    EXPECT_EQ(handled[0].type, RtsResponseType::Login);
    EXPECT_EQ(Json::Parse(handled[0].data)["userInfo"]["id"].Text(), userId);
    // The routing is asked before the listeners are called, the lobby is stored and the user
    // variables go out. A claimed answer must leave all three undone.
    EXPECT_TRUE(auth->calls.empty());
    EXPECT_TRUE(RtsManager::LobbyData.empty());
    EXPECT_TRUE(Sent("uservars").empty());
}

TEST_F(RtsManagerTest, LoginRefusalsOfTheManagerItself) {
    std::vector<std::string> errors;
    RtsServerCallBack callback = [&](bool success, RtsResponseType type, const RtsEvent& evt, const std::string& e) {
        EXPECT_FALSE(success);
        EXPECT_EQ(type, RtsResponseType::Login);
        EXPECT_TRUE(evt.IsAbsent());
        errors.push_back(e);
    };
    // The manager has no client yet, so the login is refused at once.
    Manager().Login(token, userId, "", "HalvernLobby", callback);
    Manager().ConnectRts("127.0.0.1", backend->SocketPort(), false, true, nullptr);
    ASSERT_TRUE(Pump([] { return RtsManager::IsRtsConnected(); }));
    // The check reads this static field and not the argument: the call below passes a zone and is
    // refused all the same.
    RtsManager::Zone.clear();
    Manager().Login(token, userId, "", "HalvernLobby", callback);
    RtsManager::Zone = "HalvernLobby";
    // This login is the one that is meant to succeed; it sets up the refusal of the next.
    Manager().Login(token, userId, "", "HalvernLobby", nullptr);
    ASSERT_TRUE(Pump([] { return RtsManager::IsRtsLoggedIn(); }));
    // A second login on a logged-in client is refused locally, so no further frame is needed
    // before the errors are read.
    Manager().Login(token, userId, "", "HalvernLobby", callback);

    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], " Server Not Connected");
    // The token appears as "****" and the empty zone as nothing after the colon; the last check
    // makes sure the token itself is not in the text.
    EXPECT_EQ(errors[1], "Invalid Credentials:- ZentTocken:****|| Zone: ");
    EXPECT_EQ(errors[2], "Already Logged In");
    EXPECT_EQ(errors[1].find(token), std::string::npos);
}

TEST_F(RtsManagerTest, APingMeasuresTheLag) {
    ASSERT_TRUE(ConnectAndLogIn());
    // Zero marks "no answer yet", so Pump waits for the first positive measurement.
    RtsManager::LastPing = 0;
    ASSERT_TRUE(Manager().SendPing());
    ASSERT_TRUE(Pump([] { return RtsManager::LastPing > 0; }));
    EXPECT_LT(RtsManager::LastPing, 5000.0f);
}

TEST_F(RtsManagerTest, AnOversizedFrameDropsTheConnectionWithNothingLeftBusyAndItIsRebuilt) {
    ASSERT_TRUE(ConnectAndLogIn());
    // The text alone is one byte over the limit, and the JSON around it adds more, so the frame
    // cannot fit.
    Json huge = RtsRequest::ToRtsObject("EchoReq", std::string(ISocket::kMaxFrameBytes + 1, 'x'));
    Manager().SendExtensionMethod("Echo", huge, nullptr);
    ASSERT_TRUE(Pump([] { return !RtsManager::IsRtsConnected(); }));
    // Checked right after the loss, while the loss timer is still waiting: the rebuild depends on
    // a manager that is not busy.
    EXPECT_FALSE(RtsManager::IsBusy);
    EXPECT_TRUE(Manager().IsConnectionLost());
    ASSERT_TRUE(Pump([&] { return auth->Count(ResponseStatus::Success, RtsResponseType::Login) == 2; }, 2000));
}

// Frames no honest server sends, on a logged-in socket: an unasked login refusal and a message whose type is given
// twice are passed over, so no alert shows and the connection goes on carrying pushes.
TEST_F(RtsManagerTest, AnUnaskedLoginAnswerOrARepeatedTypeChangesNothingAndPushesGoOn) {
    ASSERT_TRUE(ConnectAndLogIn());
    // The third frame is a well-formed success with a lobby of its own. If it were taken, the chip
    // balance would become 7.
    const char* frames[] = {
        R"({"type":"login","success":"false","errorCode":"2"})",
        R"({"type":"extension","cmd":"Notification","params":{"response":{}},"type":"login","success":"false"})",
        R"({"type":"login","success":"true","data":{"lobby":{"userInfo":{"profile":{"chips":{"balance":"7"}}}}}})",
    };
    int n = 0;
    for (const char* frame : frames) {
        SCOPED_TRACE(frame);
        SendRawFrame(frame);
        // A new uuid for each frame, so that a push of an earlier round cannot satisfy the wait.
        const std::string uuid = "after-" + std::to_string(++n);
        // The push follows the raw frame on the same socket, so its arrival shows that the client
        // has read past that frame.
        ASSERT_TRUE(Push(uuid));
        ASSERT_TRUE(Pump([&] { return Arrived(uuid); }));
        EXPECT_TRUE(RtsManager::IsRtsLoggedIn());
        EXPECT_FALSE(RtsManager::IsBusy);
    }
    // Only failures are counted, because the login's lobby and the pushes pass the routing as
    // successes.
    EXPECT_EQ(std::count_if(handled.begin(), handled.end(), [](const HandlerCall& c) { return !c.success; }), 0)
        << "no failure reached the error routing";
    EXPECT_EQ(Logins(), 1);
    EXPECT_EQ(UserProperty::ChipBalance, "1000000") << "the unasked login's lobby was not spread";
    // One connect request in all: the connection was kept and not quietly rebuilt.
    EXPECT_EQ(Sent("connect").size(), 1u);
}

TEST_F(RtsManagerTest, AnUnaskedLogoutIsALostConnectionThatIsRebuilt) {
    ASSERT_TRUE(ConnectAndLogIn());
    // The client never called Logout, so it treats this as the end of the connection and not as an
    // answer.
    SendRawFrame(R"({"type":"logout","success":"true"})");
    ASSERT_TRUE(Pump([] { return !RtsManager::IsRtsConnected(); }));
    EXPECT_TRUE(Manager().IsConnectionLost());
    ASSERT_TRUE(Pump([&] { return Logins() == 2; }, 2000)) << "the loss timer rebuilds it";
    EXPECT_EQ(Sent("connect").size(), 2u) << "on a new connection";
    // The new socket has to be the one the back end now knows for this user.
    ASSERT_TRUE(Push("after-logout"));
    ASSERT_TRUE(Pump([&] { return Arrived("after-logout"); }));
}

// A header announcing more bytes than follow leaves the client inside one frame that swallows every later one. The
// back end answers each keep-alive, so a keep-alive tick that finds no frame came in since the last one rebuilds
// the connection; an answered one keeps it.
TEST_F(RtsManagerTest, AConnectionStuckInsideAFrameIsRebuiltByTheKeepAlive) {
    ASSERT_TRUE(ConnectAndLogIn());
    // 2 * 45 + 1 = 91 s, enough for two keep-alives and the answer to the second.
    RunSeconds(2 * RtsManager::KeepAliveInterval + 1);
    ASSERT_EQ(Sent("extension", "KeepAlive").size(), 2u);
    EXPECT_EQ(Sent("connect").size(), 1u) << "answered keep-alives keep the connection";

    // The header announces 4096 bytes but only 20 follow. The client waits for 4076 more and takes
    // the push and the keep-alive answers as part of this frame.
    SendRawFrame(R"({"type":"extension"})", 4096);
    // The back end counts the push as delivered because it wrote it to the socket; whether the
    // client can read it is another matter.
    ASSERT_TRUE(Push("swallowed"));
    RunSeconds(RtsManager::KeepAliveInterval - 1);
    EXPECT_FALSE(Arrived("swallowed"));
    EXPECT_EQ(Logins(), 1);
    // 4000 frames outlast a whole keep-alive interval, which the default of 1200 would not.
    ASSERT_TRUE(Pump([&] { return Logins() == 2; }, 4000)) << "the next tick finds nothing came in";
    EXPECT_EQ(Sent("connect").size(), 2u);
    ASSERT_TRUE(Push("after-rebuild"));
    ASSERT_TRUE(Pump([&] { return Arrived("after-rebuild"); }));
}

TEST_F(RtsManagerTest, AForcedConnectLogsOutFirstAndLogsInAgain) {
    ASSERT_TRUE(ConnectAndLogIn());
    ASSERT_TRUE(ConnectAndLogIn()) << "the second connect comes after the first has ended";
    // The logout is repeated each frame until the old client has gone.
    EXPECT_GE(Sent("logout").size(), 1u);
    EXPECT_EQ(Sent("login").size(), 2u);
    EXPECT_TRUE(RtsManager::IsRtsLoggedIn());
}

TEST_F(RtsManagerTest, AnUnforcedConnectToTheSameConnectedServerOnlyLogsIn) {
    Manager().ConnectRts("127.0.0.1", backend->SocketPort(), false, true, nullptr);
    ASSERT_TRUE(Pump([] { return RtsManager::IsRtsConnected(); }));
    EXPECT_TRUE(Sent("login").empty());
    // Same address, with a login but not forced: the manager finds itself connected there and goes
    // straight on to the login.
    Facade().ConnectRts("127.0.0.1", backend->SocketPort(), true, false);
    ASSERT_TRUE(Pump([] { return RtsManager::IsRtsLoggedIn(); }));
    EXPECT_EQ(Sent("connect").size(), 1u) << "the connection was kept";
    EXPECT_EQ(Sent("login").size(), 1u);
    EXPECT_TRUE(Sent("logout").empty());
}

TEST_F(RtsManagerTest, DestroyingTheManagerLogsOutAndStopsEverything) {
    ASSERT_TRUE(ConnectAndLogIn());
    ASSERT_EQ(http->Post("/control/drop-socket", Json::Parse("{}")).json["dropped"].Text(), "1");
    ASSERT_TRUE(Pump([] { return !RtsManager::IsRtsConnected(); })); // the loss timer runs now
    // Connects by hand while the loss timer is still running, so that a timer is at hand that
    // could outlive the manager.
    ASSERT_TRUE(ConnectAndLogIn());
    DestroyNow(Manager().Owner());
    // The forced connect above adds no logout, because its old connection was already gone; the
    // one recorded here comes from the destruction.
    EXPECT_EQ(Sent("logout").size(), 1u);
    EXPECT_FALSE(RtsManager::IsRtsConnected());
    // Longer than the loss timer of 10 s and the keep-alive interval of 45 s, so either would have
    // acted by now.
    RunSeconds(60);
    EXPECT_EQ(Sent("login").size(), 2u) << "no timer of the old manager is left";
    // Asking for the manager creates a new one, which is why this comes after the wait for
    // leftovers of the old.
    EXPECT_FALSE(Manager().HasClient()) << "a new manager starts without a client";
}

TEST_F(RtsManagerTest, AnEmptyAddressIsRefusedAsInvalidCredentials) {
    std::vector<std::string> alerts;
    RtsNeighbours::Get().networkErrorHandler = [&](ResponseStatus status, const std::string& message) {
        EXPECT_EQ(status, ResponseStatus::InvalidCredentials);
        alerts.push_back(message);
    };
    // An empty host and a port of 0 are each enough for a refusal. Both are reported twice, to the
    // network error hook and to the session listener, before the call returns.
    Facade().ConnectRts("", backend->SocketPort(), true, true);
    Facade().ConnectRts("127.0.0.1", 0, true, true);
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_EQ(auth->Count(ResponseStatus::InvalidCredentials, RtsResponseType::Connect), 2);
    EXPECT_FALSE(RtsManager::IsBusy);
    EXPECT_FALSE(Manager().HasClient());
}

TEST_F(RtsManagerTest, AConnectThatThrowsIsAFailedConnectWithItsMessage) {
    auto general = std::make_shared<RecordingListener>();
    Facade().SetResponseListner(general);
    // Takes away the factory that SetUp installed, so creating the client throws inside
    // ConnectRts.
    RtsClient::MakeSocket() = nullptr; // start-up has not handed over a transport
    Facade().ConnectRts("127.0.0.1", backend->SocketPort(), true, true);
    // The exception does not reach the caller: it becomes a failed connect for the general
    // listener, and the half-made client and the busy mark are cleared.
    ASSERT_EQ(general->Count(ResponseStatus::Fail, RtsResponseType::Connect), 1);
    EXPECT_EQ(general->calls[0].errorMsg, "No socket transport for the real-time client");
    EXPECT_FALSE(RtsManager::IsBusy);
    EXPECT_FALSE(Manager().HasClient());
}

// Runs without the fixture, since no back end is needed, and therefore has to reset the statics
// and hooks itself.
TEST(RtsCredentials, EmptyArgumentsComeFromStorageAndClearingKeepsTheZone) {
    ProcessStatics::ResetAll();
    RtsNeighbours::Reset();
    PlayerPrefs::SetString(Constants::SESSION_ID, "s");
    PlayerPrefs::SetString(Constants::USER_ID, "u");
    PlayerPrefs::SetString(Constants::ZONE, "z");
    // Token, user id and zone are empty and come from storage; the password is taken as given.
    RtsManager::SetRtsCredentials("", "", "pw", "", false);
    EXPECT_EQ(RtsManager::ZentTocken, "s");
    EXPECT_EQ(RtsManager::UserId, "u");
    EXPECT_EQ(RtsManager::Zone, "z");
    EXPECT_EQ(RtsManager::Password, "pw");
    // Arguments that are not empty win over the stored "s" and "z".
    RtsManager::SetRtsCredentials("t", "v", "", "y", false);
    EXPECT_EQ(RtsManager::ZentTocken, "t");
    EXPECT_EQ(RtsManager::Zone, "y");
    // With the last argument true, empty means empty: storage still holds "s" and "u", but token
    // and user id are cleared instead of read again. Only the zone keeps its "y".
    RtsManager::SetRtsCredentials("", "", "", "", true);
    EXPECT_EQ(RtsManager::ZentTocken, "");
    EXPECT_EQ(RtsManager::UserId, "");
    EXPECT_EQ(RtsManager::Password, "");
    EXPECT_EQ(RtsManager::Zone, "y");
    RtsNeighbours::Reset();
}

} // namespace
} // namespace test
} // namespace hv
