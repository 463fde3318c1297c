/*
 * Drives the backend's socket server with real framed connections: login and logout, pushes from
 * the control routes, extension commands, keep-alives, malformed or oversized frames, and the
 * counting and dropping of sockets. A small service registered here gives the tests one command
 * that succeeds and one that fails after changing an account. Each test starts its own backend,
 * signs guests in over HTTP where it needs a player, and passes their session tokens to the socket
 * login. Answers are read in the order the server sent them, so a message left unread would be
 * taken for the answer to the next request.
 */
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

// A service of the tests alone, registered the way every service is: it answers the extension "Echo" and adds a
// member to the login's lobby data; "Break" pays the player and then fails as a busy database would.
class EchoService final : public Service {
public:
    explicit EchoService(ServiceContext& context) : mContext(context) {}
    void Register(Router& router) override {
        // Returns the params unchanged; the server wraps them, so the client finds them under
        // params.response.
        router.Extension("Echo", [](Account&, const Json& params) { return std::optional<Json>(params); });
        router.Extension("Break", [this](Account& account, const Json&) -> std::optional<Json> {
            // The payment is posted before the throw so that there is a change to undo. Thrown
            // first, the error would leave the balance untouched whether or not the server rolls
            // back.
            mContext.store.Post(account, {.amount = 777, .kind = ledger::kGift, .reference = "break"});
            throw StoreError("database is locked");
        });
    }
    // Gives the login test a member to look for that comes from this service: lobby.ld.echo reads
    // "on".
    void AddLobbyData(Json& ld, const Account&) override { ld.SetText("echo", "on"); }

private:
    ServiceContext& mContext;
};

// An object at namespace scope, so it is constructed, and the service registered, before the tests
// run and create their backends.
static const ServiceRegistration<EchoService> kEchoRegistration("test-echo");

namespace {

TEST(BackendSocket, ZoneLoginWithTheSessionTokenThenAPushedNotification) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    GuestPlayer bob = Guest(http, "bob");
    FrameClient annSocket(backend.SocketPort());
    FrameClient bobSocket(backend.SocketPort());

    Json login = annSocket.LogIn(ann.token);
    EXPECT_EQ(login["type"].Text(), "login");
    ASSERT_EQ(login["success"].Text(), "true") << login.Dump();
    const Json& lobby = login["data"]["lobby"];
    EXPECT_EQ(lobby["userInfo"]["id"].Text(), ann.id);
    // The address carries the HTTP port of this very backend, which differs from run to run, so it
    // is built from HttpPort() and not written out.
    EXPECT_EQ(lobby["ld"]["s3uri"]["domain"].Text(), "http://127.0.0.1:" + std::to_string(backend.HttpPort()) + "/");
    ASSERT_EQ(bobSocket.LogIn(bob.token)["success"].Text(), "true");

    // A push that names no cmd reaches the client as the command "Notification", with notif and
    // uuid side by side under params.response. The broadcast further down names its own cmd and
    // response instead.
    Json push = MakeJson(R"({"notif":{"key":"DAILY_BONUS","typ":"1","vtyp":"0","data":{"chips":"500"}},"uuid":"u-1"})");
    push.SetText("user", ann.id);
    // The delivered count is the number of sockets reached: 1 of the two logged in here, and 2
    // once no user is given.
    EXPECT_EQ(http.Post("/control/push", push).json["delivered"].Text(), "1");
    Json pushed = annSocket.Receive();
    EXPECT_EQ(pushed["type"].Text(), "extension");
    EXPECT_EQ(pushed["cmd"].Text(), "Notification");
    EXPECT_EQ(pushed["params"]["response"]["notif"]["key"].Text(), "DAILY_BONUS");
    EXPECT_EQ(pushed["params"]["response"]["uuid"].Text(), "u-1");

    // Without a user, every logged-in client gets it; bob's first message is this one, not ann's push.
    EXPECT_EQ(
        http.Post("/control/push", MakeJson(R"({"cmd":"LobbyUpdate","response":{"v":"2"}})")).json["delivered"].Text(),
        "2");
    EXPECT_EQ(bobSocket.Receive()["cmd"].Text(), "LobbyUpdate");
    EXPECT_EQ(annSocket.Receive()["params"]["response"]["v"].Text(), "2");
}

TEST(BackendSocket, ServicesAnswerExtensionsAndAddToTheLobbyData) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    FrameClient socket(backend.SocketPort());
    Json login = socket.LogIn(Guest(http, "ann").token);
    EXPECT_EQ(login["data"]["lobby"]["ld"]["echo"].Text(), "on");

    socket.Send(MakeJson(R"({"type":"extension","cmd":"Echo","params":{"a":"1"}})"));
    Json answer = socket.Receive();
    EXPECT_EQ(answer["type"].Text(), "extension");
    EXPECT_EQ(answer["cmd"].Text(), "Echo");
    EXPECT_EQ(answer["params"]["response"].Dump(), R"({"a":"1"})");
}

// A command that fails keeps none of its change, and the connection and the server go on.
TEST(BackendSocket, AFailingCommandIsUndoneAndTheServerGoesOn) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    const std::string account = "/control/account?id=" + ann.id;
    // Read before the failing command and compared at the end: had the payment stayed, the balance
    // would be 777 higher.
    const int64_t before = http.Get(account).json["chips"].Int();
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(ann.token)["success"].Text(), "true");

    socket.Send(MakeJson(R"({"type":"extension","cmd":"Break","params":{}})"));
    EXPECT_EQ(socket.Receive()["type"].Text(), "error");
    // Sent on the same socket as the failed command, so the answer shows that both the connection
    // and the command handling survived the exception.
    socket.Send(MakeJson(R"({"type":"extension","cmd":"Echo","params":{"a":"1"}})"));
    EXPECT_EQ(socket.Receive()["params"]["response"].Dump(), R"({"a":"1"})");
    EXPECT_EQ(http.Get(account).json["chips"].Int(), before);
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendSocket, LoginRefusals) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");

    FrameClient early(backend.SocketPort());
    early.Send(MakeJson(R"({"type":"login","user":"u","zone":"HalvernLobby","params":{}})"));
    EXPECT_EQ(early.Receive()["type"].Text(), "error"); // connect comes first

    // Each refusal gets a connection of its own, so that what one attempt leaves behind cannot
    // cause the next result.
    FrameClient badToken(backend.SocketPort());
    Json refused = badToken.LogIn("not-a-token");
    EXPECT_EQ(refused["success"].Text(), "false");
    EXPECT_FALSE(refused["errorMessage"].Text().empty());

    FrameClient badZone(backend.SocketPort());
    // The token is the valid one, which leaves the zone as the reason for the refusal.
    EXPECT_EQ(badZone.LogIn(ann.token, "OtherZone")["success"].Text(), "false");

    FrameClient twice(backend.SocketPort());
    ASSERT_EQ(twice.LogIn(ann.token)["success"].Text(), "true");
    // A second login on the same connection is refused but does not end the first: the logout that
    // follows still succeeds. After it the connection stays open without a player, and an
    // extension is answered with "log in first".
    twice.Send(MakeJson(R"({"type":"login","user":"u","zone":"HalvernLobby","params":{}})"));
    EXPECT_EQ(twice.Receive()["errorMessage"].Text(), "Already logged in");
    twice.Send(MakeJson(R"({"type":"logout"})"));
    EXPECT_EQ(twice.Receive()["success"].Text(), "true");
    twice.Send(MakeJson(R"({"type":"extension","cmd":"Anything","params":{}})"));
    EXPECT_EQ(twice.Receive()["message"].Text(), "log in first");
}

TEST(BackendSocket, KeepAliveIsAnsweredAndBadMessagesKeepTheConnection) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(Guest(http, "ann").token)["success"].Text(), "true");

    // All five messages go out before any answer is read. The answers must come back in the same
    // order: the keep-alive, one error for each of the three bad messages, then the pong.
    socket.Send(MakeJson(R"({"type":"extension","cmd":"KeepAlive","params":{"Ping":"Ping..."}})"));
    // A frame is a four-byte length, highest byte first, followed by the JSON text. The length
    // here is right (5 for "{oops") and only the JSON is broken, so the server can find where the
    // next frame begins. The explicit size, 4 + 5 = 9, is needed because the string starts with
    // zero bytes, at which a plain C string would end.
    socket.SendRaw(std::string("\0\0\0\x05{oops", 9));
    socket.Send(MakeJson(R"({"type":"teleport"})"));
    socket.Send(MakeJson(R"({"type":"extension","cmd":"NoSuchCommand","params":{}})"));
    socket.Send(MakeJson(R"({"type":"ping","id":"7"})"));
    // The keep-alive's answer shows the client that its connection still brings frames in.
    Json alive = socket.Receive();
    EXPECT_EQ(alive["type"].Text(), "extension");
    EXPECT_EQ(alive["cmd"].Text(), "KeepAlive");
    EXPECT_TRUE(alive["params"]["response"].IsObject());
    // One error each for the broken JSON, the unknown type "teleport" and the unknown command.
    for (int errors = 0; errors < 3; ++errors)
        EXPECT_EQ(socket.Receive()["type"].Text(), "error");
    Json pong = socket.Receive();
    EXPECT_EQ(pong["type"].Text(), "pong");
    EXPECT_EQ(pong["id"].Text(), "7");
}

TEST(BackendSocket, AnOversizedFrameIsRefusedAndTheConnectionClosed) {
    TestBackend backend;
    FrameClient socket(backend.SocketPort());
    // Just the length is sent, 0x00100001 = 1,048,577, and no body follows. The server must
    // therefore refuse on the announced size alone; waiting for the body would leave Receive
    // without an answer.
    socket.SendRaw(std::string("\x00\x10\x00\x01", 4)); // 1 MiB and one byte announced
    Json refusal = socket.Receive();
    EXPECT_EQ(refusal["type"].Text(), "error");
    EXPECT_TRUE(socket.ClosedByServer());

    FrameClient fits(backend.SocketPort()); // a frame of exactly 1 MiB is still read
    Json big = MakeJson(R"({"type":"ping","id":"big","pad":""})");
    // The message is measured with an empty pad, and the pad makes up the rest to 1,048,576 bytes.
    // This comes out exactly because each 'x' takes one byte in JSON, with no escaping.
    std::string pad((1u << 20) - big.Dump().size(), 'x');
    big.SetText("pad", pad);
    fits.Send(big);
    EXPECT_EQ(fits.Receive()["id"].Text(), "big");
}

TEST(BackendSocket, TheControlRoutesCountAndDropSockets) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    GuestPlayer bob = Guest(http, "bob");
    FrameClient annSocket(backend.SocketPort());
    FrameClient bobSocket(backend.SocketPort());
    ASSERT_EQ(annSocket.LogIn(ann.token)["success"].Text(), "true");
    ASSERT_EQ(bobSocket.LogIn(bob.token)["success"].Text(), "true");
    FrameClient stranger(backend.SocketPort()); // open, never logged in
    // The ping needs no login, and its answer proves that the server has taken the connection in.
    // Without this round trip the count below could be read too early and miss the third socket.
    stranger.Send(MakeJson(R"({"type":"ping","id":"here"})"));
    ASSERT_EQ(stranger.Receive()["id"].Text(), "here");
    Json counts = http.Get("/control/sockets").json;
    EXPECT_EQ(counts["open"].Text(), "3");
    EXPECT_EQ(counts["loggedIn"].Text(), "2");

    Json drop = Json::MakeObject();
    drop.SetText("user", ann.id);
    EXPECT_EQ(http.Post("/control/drop-socket", drop).json["dropped"].Text(), "1");
    // Waiting for the close here also comes before the second count, which must no longer include
    // ann's socket.
    EXPECT_TRUE(annSocket.ClosedByServer());
    bobSocket.Send(MakeJson(R"({"type":"ping","id":"still"})"));
    EXPECT_EQ(bobSocket.Receive()["id"].Text(), "still");
    counts = http.Get("/control/sockets").json;
    EXPECT_EQ(counts["open"].Text(), "2");
    EXPECT_EQ(counts["loggedIn"].Text(), "1");
    // Without a user the route drops every open socket, logged in or not: the two are bob's and
    // the stranger's.
    EXPECT_EQ(http.Post("/control/drop-socket", MakeJson("{}")).json["dropped"].Text(), "2");
    EXPECT_TRUE(bobSocket.ClosedByServer());
    EXPECT_TRUE(stranger.ClosedByServer());
    EXPECT_EQ(http.Get("/control/sockets").json["open"].Text(), "0");
}

} // namespace
} // namespace hv
