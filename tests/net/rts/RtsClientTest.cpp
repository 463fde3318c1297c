/*
 * Drives RtsClient without a network: the test queues socket events in a script, the client polls
 * them, and a recorder keeps the events the client delivers, in order. Update takes in what the
 * socket has and ProcessEvents hands it to the listeners, so a test can also look at the state
 * between the two. What the client sends is kept in the same script. A login or logout answer
 * counts only if the client asked for it, so the order of calls and arrivals matters in these
 * tests.
 */
#include "net/rts/RtsClient.h"

#include <gtest/gtest.h>

#include <deque>

namespace hv {
namespace {

/// A socket whose events the test scripts; what the client sends is kept.
class ScriptedSocket final : public ISocket {
public:
    // Shared between the test and the socket, because the client owns the socket and the test
    // could not reach it afterwards.
    struct Script {
        std::deque<SocketEvent> events;
        std::vector<std::string> sent;
        bool open = false;
    };
    explicit ScriptedSocket(std::shared_ptr<Script> script) : mScript(std::move(script)) {}
    // Opens nothing and reports nothing: the test must queue Connected or Error itself, or the
    // client goes on waiting.
    void Connect(const std::string&, int) override {}
    bool Send(std::string_view text) override {
        mScript->sent.emplace_back(text);
        return true;
    }
    void Close() override { mScript->open = false; }
    // Empties the whole queue in one call. The open flag follows each event as it is taken, so
    // after Connected and then Error in one poll the socket already counts as closed, although the
    // client's listeners have heard of neither.
    void Poll(std::vector<SocketEvent>& out) override {
        while (!mScript->events.empty()) {
            SocketEvent event = mScript->events.front();
            mScript->events.pop_front();
            if (event.type == SocketEvent::Type::Connected) mScript->open = true;
            if (event.type == SocketEvent::Type::Closed || event.type == SocketEvent::Type::Error)
                mScript->open = false;
            out.push_back(event);
        }
    }
    bool IsActive() const override { return mScript->open; }
    bool IsOpen() const override { return mScript->open; }

private:
    std::shared_ptr<Script> mScript;
};

using Name = RtsClient::EventName;

// The script is declared before the client because the client's initialiser uses it. The listeners
// capture this rig's address, so a rig must stay where it was built.
struct ClientRig {
    std::shared_ptr<ScriptedSocket::Script> script = std::make_shared<ScriptedSocket::Script>();
    RtsClient client{std::make_unique<ScriptedSocket>(script)};
    std::vector<std::pair<Name, Json>> events;

    // Listeners are added before Connect, so that the first event is recorded too. The address is
    // a filler, since the scripted socket ignores it.
    ClientRig() {
        for (Name name : {Name::Connection, Name::ConnectionLost, Name::Login, Name::LoginError, Name::Logout,
                          Name::SocketError, Name::LogMessage, Name::ExtensionResponse})
            client.AddEventListener(name, [this, name](const Json& evt) { events.emplace_back(name, evt); });
        client.Connect("127.0.0.1", 9);
    }
    void Arrive(SocketEvent::Type type, std::string text = {}) { script->events.push_back({type, std::move(text)}); }
    void Step() {
        client.Update();
        client.ProcessEvents();
    }
    // Both arrivals are handled in one step. It leaves a Connection event in the record, which is
    // why many tests clear the record afterwards.
    void ConnectFully() {
        Arrive(SocketEvent::Type::Connected);
        Arrive(SocketEvent::Type::Frame, R"({"type":"connect","success":"true"})");
        Step();
    }
    // The client has to ask before it reads the answer; a login answer it did not ask for comes
    // out as SocketError.
    void LogIn() {
        client.Login("device-1", "", "HalvernLobby", Json::MakeObject());
        Arrive(SocketEvent::Type::Frame, R"({"type":"login","success":"true","zone":"HalvernLobby"})");
        Step();
    }
};

TEST(RtsClient, AConnectionNeedsTheServersConnectAnswer) {
    ClientRig rig;
    // An open socket is only half of a connection: it makes the client send its connect request,
    // and the server's answer to that completes it.
    rig.Arrive(SocketEvent::Type::Connected);
    rig.Step();
    EXPECT_FALSE(rig.client.IsConnected());
    ASSERT_EQ(rig.script->sent.size(), 1u);
    EXPECT_EQ(rig.script->sent[0], R"({"type":"connect"})");
    rig.Arrive(SocketEvent::Type::Frame, R"({"type":"connect","success":"true"})");
    rig.Step();
    EXPECT_TRUE(rig.client.IsConnected());
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].first, Name::Connection);
    EXPECT_EQ(rig.events[0].second["success"].Text(), "true");
}

TEST(RtsClient, BadFramesFromTheServerAreSocketErrorsAndTheConnectionStays) {
    struct Case {
        const char* frame;
        Name expected;
    };
    // Text that is no JSON, JSON that is no object, an object without a type and the server's own
    // error message all come out as SocketError. A well-formed message of an unknown type is only
    // a LogMessage.
    const Case cases[] = {
        {"not json at all", Name::SocketError},
        {"[1,2,3]", Name::SocketError},
        {R"({"no":"type"})", Name::SocketError},
        {R"({"type":"error","message":"log in first"})", Name::SocketError},
        {R"({"type":"mystery"})", Name::LogMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // A new rig for each frame, so that one bad frame cannot influence the result of the next.
        ClientRig rig;
        rig.ConnectFully();
        rig.events.clear();
        rig.Arrive(SocketEvent::Type::Frame, c.frame);
        rig.Step();
        ASSERT_EQ(rig.events.size(), 1u);
        EXPECT_EQ(rig.events[0].first, c.expected);
        EXPECT_TRUE(rig.client.IsConnected());
    }
}

TEST(RtsClient, TheLossIsSeenWhenItIsDeliveredAndAFailedConnectIsAFailedConnection) {
    ClientRig rig;
    rig.ConnectFully();
    rig.client.Login("device-1", "", "HalvernLobby", Json::MakeObject());
    rig.Arrive(SocketEvent::Type::Frame, R"({"type":"login","success":"true","zone":"HalvernLobby"})");
    rig.Arrive(SocketEvent::Type::Error, "frame too large");
    // Only the first half of a step. The scripted socket is closed by now, but the login answer
    // queued before the error has not been delivered either, so the client keeps its old state
    // until the listeners can see both in order.
    rig.client.Update();
    EXPECT_TRUE(rig.client.IsConnected()) << "still connected until the loss is delivered";
    rig.client.ProcessEvents();
    EXPECT_FALSE(rig.client.IsConnected());
    EXPECT_FALSE(rig.client.IsJoinedInZone());
    ASSERT_EQ(rig.events.size(), 3u);
    EXPECT_EQ(rig.events[1].first, Name::Login);
    EXPECT_EQ(rig.events[2].first, Name::ConnectionLost);
    EXPECT_EQ(rig.events[2].second["reason"].Text(), "frame too large");

    // The same socket error before the connect answer has another meaning: it is reported as a
    // Connection event with success "false", and no ConnectionLost follows.
    ClientRig refused;
    refused.Arrive(SocketEvent::Type::Error, "connection refused");
    refused.Step();
    ASSERT_EQ(refused.events.size(), 1u);
    EXPECT_EQ(refused.events[0].first, Name::Connection);
    EXPECT_EQ(refused.events[0].second["success"].Text(), "false");
    EXPECT_EQ(refused.events[0].second["errorMessage"].Text(), "connection refused");
}

// A logged-in client meets answers it never asked for: a login answer (either way) or a message whose type is given
// twice changes nothing, and an unasked logout ends the connection, so that it is rebuilt instead of left idle.
TEST(RtsClient, AnswersNobodyAskedForChangeNothingAndAnUnaskedLogoutEndsTheConnection) {
    struct Case {
        const char* frame;
        Name expected;
        bool connectionStays;
    };
    const Case cases[] = {
        {R"({"type":"login","success":"false","errorCode":"2"})", Name::SocketError, true},
        {R"({"type":"login","success":"true","zone":"Elsewhere"})", Name::SocketError, true},
        {R"({"type":"extension","cmd":"Notification","params":{},"type":"login","success":"false"})", Name::SocketError,
         true},
        {R"({"type":"logout","success":"true"})", Name::ConnectionLost, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        ClientRig rig;
        rig.ConnectFully();
        rig.LogIn();
        ASSERT_TRUE(rig.client.IsJoinedInZone());
        rig.events.clear();
        rig.Arrive(SocketEvent::Type::Frame, c.frame);
        // Queued behind the tested frame and read in the same step, so it shows whether the client
        // goes on reading after that frame.
        rig.Arrive(SocketEvent::Type::Frame, R"({"type":"extension","cmd":"Next","params":{}})");
        rig.Step();
        ASSERT_FALSE(rig.events.empty());
        EXPECT_EQ(rig.events[0].first, c.expected);
        EXPECT_EQ(rig.client.IsConnected(), c.connectionStays);
        EXPECT_EQ(rig.client.IsJoinedInZone(), c.connectionStays);
        // No Closed or Error event was queued, so a socket that is no longer open was closed by
        // the client itself.
        EXPECT_EQ(rig.script->open, c.connectionStays);
        if (c.connectionStays) {
            ASSERT_EQ(rig.events.size(), 2u) << "the next message is read as ever";
            EXPECT_EQ(rig.events[1].second["cmd"].Text(), "Next");
        } else {
            EXPECT_EQ(rig.events.size(), 1u) << "nothing after the end is read";
        }
    }

    // The counterpart of the last row: the same logout frame after a call to Logout leaves the
    // zone but keeps the connection.
    ClientRig asked;
    asked.ConnectFully();
    asked.LogIn();
    asked.events.clear();
    asked.client.Logout();
    asked.Arrive(SocketEvent::Type::Frame, R"({"type":"logout","success":"true"})");
    asked.Step();
    ASSERT_EQ(asked.events.size(), 1u);
    EXPECT_EQ(asked.events[0].first, Name::Logout) << "a logout the client asked for is its answer";
    EXPECT_TRUE(asked.client.IsConnected());
    EXPECT_FALSE(asked.client.IsJoinedInZone());
}

TEST(RtsClient, AListenerThatDropsTheClientEndsTheDelivery) {
    ClientRig rig;
    rig.ConnectFully();
    rig.events.clear();
    // Added after the rig's recorder for the same event. It empties the listener list from inside
    // a delivery, so the client must not go on walking that list or its queue once the callback
    // returns.
    rig.client.AddEventListener(Name::ExtensionResponse, [&](const Json&) { rig.client.RemoveAllEventListeners(); });
    rig.Arrive(SocketEvent::Type::Frame, R"({"type":"extension","cmd":"A","params":{}})");
    rig.Arrive(SocketEvent::Type::Frame, R"({"type":"extension","cmd":"B","params":{}})");
    rig.Step();
    ASSERT_EQ(rig.events.size(), 1u) << "the recorder ran first, then the dropping listener; B is never delivered";
    EXPECT_EQ(rig.events[0].second["cmd"].Text(), "A");
}

} // namespace
} // namespace hv
