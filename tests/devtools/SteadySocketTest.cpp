// The steady socket: what the back end wrote before a frame reaches the game at a frame drawn from the seed,
// whether it came in quickly or late; the stand-in's own pongs never reach the game; the game's view of the
// connection follows what it has been handed.
#include "devtools/drive/SteadySocket.h"
#include "base/Json.h"
#include "support/EngineFixture.h"
#include <map>

namespace hv {
namespace {

/// A back end on the far side: connects and answers pings only after `lateness` polls, as a busy machine would,
/// with whatever it was told to write before the ping.
class HandSocket final : public ISocket {
public:
    struct Shared {
        int lateness = 1;
        int polls = 0;
        std::vector<std::string> written; // frames the back end has written, not yet read
        std::vector<std::string> sent;    // what the client sent
        bool close = false;               // the back end ends the connection
    };
    explicit HandSocket(std::shared_ptr<Shared> shared) : mShared(std::move(shared)) {}

    void Connect(const std::string&, int) override { mState = 1, mSince = mShared->polls; }
    bool Send(std::string_view text) override {
        if (!mState) return false;
        mShared->sent.emplace_back(text);
        Json message = Json::Parse(text);
        if (message["type"].Text() == "ping") mPongs.push_back({mShared->polls, message["id"].Text()});
        return true;
    }
    void Close() override { mState = 0; }
    void Poll(std::vector<SocketEvent>& out) override {
        int now = ++mShared->polls;
        if (mState == 1 && now - mSince >= mShared->lateness) {
            mState = 2;
            out.push_back({SocketEvent::Type::Connected, {}});
        }
        if (mState != 2) return;
        while (!mPongs.empty() && now - mPongs.front().first >= mShared->lateness) {
            for (auto& frame : mShared->written)
                out.push_back({SocketEvent::Type::Frame, frame});
            mShared->written.clear();
            Json pong = Json::MakeObject();
            pong.SetText("type", "pong").SetText("id", mPongs.front().second);
            out.push_back({SocketEvent::Type::Frame, pong.Dump()});
            mPongs.erase(mPongs.begin());
        }
        if (mShared->close) {
            for (auto& frame : mShared->written)
                out.push_back({SocketEvent::Type::Frame, frame});
            mShared->written.clear();
            mState = 0;
            out.push_back({SocketEvent::Type::Closed, "bye"});
        }
    }
    bool IsActive() const override { return mState != 0; }
    bool IsOpen() const override { return mState == 2; }

private:
    std::shared_ptr<Shared> mShared;
    int mState = 0, mSince = 0; // idle, connecting, open
    std::vector<std::pair<int, std::string>> mPongs;
};

class SteadySocketTest : public test::EngineTest {
protected:
    /// Connects, writes "push" on the back end's side at the third frame and runs 40 frames; the frame at which
    /// each event reached the game, by its text (or kind).
    std::map<std::string, uint64_t> Play(int lateness, std::vector<std::string>* sent = nullptr) {
        auto shared = std::make_shared<HandSocket::Shared>();
        shared->lateness = lateness;
        SteadySocket socket(std::make_unique<HandSocket>(shared), 11);
        const uint64_t start = E().GetClock().Frame();
        socket.Connect("here", 1);
        EXPECT_TRUE(socket.IsActive());
        EXPECT_FALSE(socket.IsOpen()) << "not open before Connected is handed over";
        std::map<std::string, uint64_t> got;
        for (int i = 0; i < 40; ++i) {
            if (i == 3) shared->written.push_back(R"({"type":"extension","cmd":"push"})");
            std::vector<SocketEvent> events;
            socket.Poll(events);
            for (auto& event : events) {
                std::string key = event.type == SocketEvent::Type::Connected ? "connected" : event.text;
                EXPECT_FALSE(got.contains(key)) << key;
                got[key] = E().GetClock().Frame() - start;
                if (event.type == SocketEvent::Type::Connected) EXPECT_TRUE(socket.IsOpen());
            }
            Frames(1);
        }
        if (sent) *sent = shared->sent;
        return got;
    }
};

TEST_F(SteadySocketTest, WhatTheBackEndWroteReachesTheGameAtTheSameFrameHoweverLateItCameIn) {
    std::vector<std::string> sent;
    auto quick = Play(1, &sent);
    auto late = Play(500);
    ASSERT_EQ(quick.size(), 2u) << "the connection and the push, and none of the stand-in's pongs";
    EXPECT_TRUE(quick.contains("connected"));
    EXPECT_GT(quick[R"({"type":"extension","cmd":"push"})"], 3u);
    EXPECT_EQ(quick, late);
    EXPECT_FALSE(sent.empty());
    for (auto& text : sent)
        EXPECT_NE(text.find(SteadySocket::kPingPrefix), std::string::npos) << "only the stand-in's pings: " << text;
}

TEST_F(SteadySocketTest, TheEndOfTheConnectionIsHandedOverInTurnAndCloseDropsWhatIsHeld) {
    auto shared = std::make_shared<HandSocket::Shared>();
    SteadySocket socket(std::make_unique<HandSocket>(shared), 5);
    socket.Connect("here", 1);
    std::vector<SocketEvent> events;
    for (int i = 0; i < 15 && !socket.IsOpen(); ++i, Frames(1))
        socket.Poll(events);
    ASSERT_TRUE(socket.IsOpen());
    shared->written.push_back("last");
    shared->close = true;
    events.clear();
    for (int i = 0; i < 25 && socket.IsActive(); ++i, Frames(1))
        socket.Poll(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text, "last");
    EXPECT_EQ(events[1].type, SocketEvent::Type::Closed);
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_FALSE(socket.Send("x")) << "the game was told the connection ended";

    auto again = std::make_shared<HandSocket::Shared>();
    SteadySocket closing(std::make_unique<HandSocket>(again), 5);
    closing.Connect("here", 1);
    events.clear();
    closing.Poll(events); // Connected came in and is held
    closing.Close();
    for (int i = 0; i < 15; ++i, Frames(1))
        closing.Poll(events);
    EXPECT_TRUE(events.empty()) << "nothing after Close";
    EXPECT_FALSE(closing.IsActive());
}

} // namespace
} // namespace hv
