/*
 * Tests FrameSocket over real connections to a server in the test process: framing, the ways a
 * connection ends, and the choice between plain TCP and TLS. Connect and Send are called directly,
 * and their outcome arrives as events that Poll appends to the fixture's list. PollFor drives this
 * until enough events have come or the connection has ended. The handlers speak the same frame
 * format through Frame and ReadFrame.
 */
#include "platform/net/FrameSocket.h"
#include "platform/net/FrameCodec.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/SelfSignedTls.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

using namespace std::chrono_literals;
using test::Connection;
using test::LoopbackServer;
using Type = SocketEvent::Type;

std::string Frame(std::string_view text) {
    std::string error;
    return FrameCodec::Encode(text, error).value();
}

/// Reads one frame from the server's side of the connection.
std::optional<std::string> ReadFrame(Connection& c) {
    auto header = c.ReadExactly(4);
    if (!header) return std::nullopt;
    size_t length = 0;
    // Big-endian: the bytes 0, 0, 1, 2 give 258. The cast matters because a plain char may be
    // signed, and a byte of 0x80 or more would then set all the higher bits.
    for (char byte : *header)
        length = length << 8 | static_cast<uint8_t>(byte);
    // A length of zero gives an empty string, which differs from the nothing returned when the
    // stream ends.
    return c.ReadExactly(length);
}

class FrameSocketTest : public testing::Test {
protected:
    /// Polls until `count` events in all have come (or a final one), and returns them all.
    std::vector<SocketEvent>& PollFor(size_t count) {
        // The result is dropped, so after a timeout the list is merely shorter than asked; callers
        // check its size before they index it.
        test::PollUntil([&] { mSocket.Poll(mEvents); },
                        [&] {
                            // The count covers events from earlier calls too. A final event as the
                            // last entry ends the wait, whatever the count.
                            return mEvents.size() >= count ||
                                   (!mEvents.empty() &&
                                    (mEvents.back().type == Type::Closed || mEvents.back().type == Type::Error));
                        });
        return mEvents;
    }
    FrameSocket mSocket;
    std::vector<SocketEvent> mEvents;
};

TEST_F(FrameSocketTest, RoundTripIncludingTheLargestFrame) {
    LoopbackServer server([](Connection& c) {
        while (auto frame = ReadFrame(c))
            c.Write(Frame("echo " + frame->substr(0, 10) + " " + std::to_string(frame->size())));
    });
    mSocket.Connect("127.0.0.1", server.Port());
    EXPECT_TRUE(mSocket.IsActive());
    EXPECT_FALSE(mSocket.UsesTls());
    EXPECT_TRUE(mSocket.Send("{\"cmd\":\"login\"}")); // queued while connecting
    const std::string largest(ISocket::kMaxFrameBytes - 11, 'z');
    EXPECT_TRUE(mSocket.Send(largest));
    auto& events = PollFor(3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::Connected);
    // The echo holds the first ten characters and the full size, so a long frame can be checked by
    // a short answer: this one is 15 bytes.
    EXPECT_EQ(events[1].text, "echo {\"cmd\":\"lo 15");
    EXPECT_EQ(events[2].text, "echo zzzzzzzzzz " + std::to_string(largest.size()));
    EXPECT_TRUE(mSocket.IsOpen());
}

TEST_F(FrameSocketTest, SplitAndMergedFramesArriveWholeAndInOrder) {
    LoopbackServer server([](Connection& c) {
        // Three frames in one write may arrive in a single read, and the single bytes below in
        // many.
        c.Write(Frame("one") + Frame("two") + Frame("three"));
        for (char byte : Frame("four, one byte at a time")) {
            c.Write(std::string(1, byte));
            std::this_thread::sleep_for(1ms);
        }
        // Keeps the connection open, so no Closed event joins the five expected.
        c.Stall();
    });
    mSocket.Connect("localhost", server.Port());
    auto& events = PollFor(5);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, Type::Connected);
    std::vector<std::string> texts;
    for (size_t i = 1; i < events.size(); ++i)
        texts.push_back(events[i].text);
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "three", "four, one byte at a time"}));
}

TEST_F(FrameSocketTest, OversizedFramesCloseTheConnection) {
    std::atomic<bool> serverSawClose{false};
    LoopbackServer server([&](Connection& c) {
        // The second header announces 0x100001, or 1048577, bytes and no body follows, so the
        // error has to come from the length alone.
        if (ReadFrame(c) == "send me a big one") c.Write(Frame("fine") + std::string("\x00\x10\x00\x01", 4));
        serverSawClose = c.ReadSome().empty();
    });
    mSocket.Connect("127.0.0.1", server.Port());
    mSocket.Send("send me a big one");
    // Asks for more events than can come, so the wait ends with the final one and the size check
    // sees them all.
    auto& events = PollFor(10);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].text, "fine");
    EXPECT_EQ(events[2].type, Type::Error);
    EXPECT_FALSE(mSocket.IsActive());
    EXPECT_FALSE(mSocket.Send("after the end"));

    // The same socket connects again after its error. The list must be emptied first, or the old
    // Error at its end would stop PollFor at once.
    mEvents.clear();
    mSocket.Connect("127.0.0.1", server.Port());
    ASSERT_EQ(PollFor(1).at(0).type, Type::Connected);
    // Too large a frame is refused by Send and also ends the connection with an Error event.
    EXPECT_FALSE(mSocket.Send(std::string(ISocket::kMaxFrameBytes + 1, 'x')));
    EXPECT_EQ(PollFor(2).at(1).type, Type::Error);
    EXPECT_TRUE(test::PollUntil([] {}, [&] { return serverSawClose.load(); }));
}

TEST_F(FrameSocketTest, PeerDropsBetweenAndInsideFrames) {
    LoopbackServer server([](Connection& c) {
        auto mode = ReadFrame(c);
        c.Write(Frame("last"));
        // The header promises nine bytes and four follow; then the handler returns and the
        // connection is closed inside the frame.
        if (mode == "cut") c.Write(std::string("\0\0\0\x09part", 8));
    });
    // The same drop is a normal end between two frames and an error within one.
    for (auto [mode, ending] : {std::pair{"clean", Type::Closed}, std::pair{"cut", Type::Error}}) {
        mEvents.clear();
        mSocket.Connect("127.0.0.1", server.Port());
        mSocket.Send(mode);
        auto& events = PollFor(10);
        ASSERT_EQ(events.size(), 3u) << mode;
        EXPECT_EQ(events[1].text, "last");
        EXPECT_EQ(events[2].type, ending) << mode << ": " << events[2].text;
        EXPECT_FALSE(mSocket.IsActive());
    }
}

TEST_F(FrameSocketTest, RefusedConnectionIsAnErrorAndCloseIsSilent) {
    int port;
    {
        LoopbackServer gone([](Connection&) {});
        port = gone.Port();
    }
    mSocket.Connect("127.0.0.1", port);
    auto& events = PollFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Error);

    LoopbackServer server([](Connection& c) {
        c.Write(Frame("hello"));
        c.Stall();
    });
    mEvents.clear();
    mSocket.Connect("127.0.0.1", server.Port());
    // Connected and the greeting, so that Close meets an open connection with nothing left to
    // deliver.
    PollFor(2);
    mSocket.Close();
    // Leaves time for a late event to turn up before the last poll.
    std::this_thread::sleep_for(20ms);
    mSocket.Poll(mEvents);
    EXPECT_EQ(mEvents.size(), 2u) << "nothing may follow Close()";
}

// A host that is not loopback is spoken to over TLS: the server sees a handshake, and a server that cannot answer
// it is an error, never a plain connection.
TEST_F(FrameSocketTest, OtherHostsGetTls) {
    auto outside = test::NonLoopbackAddress();
    if (!outside) GTEST_SKIP() << "no address outside loopback";
    // Minus one stands for "nothing received", as it can't be mistaken for a byte.
    std::atomic<int> firstByte{-1};
    LoopbackServer server(
        [&](Connection& c) {
            std::string hello = c.ReadSome();
            if (!hello.empty()) firstByte = static_cast<uint8_t>(hello[0]);
            c.Write(Frame("plain text is not TLS"));
        },
        "0.0.0.0");
    mSocket.Connect(*outside, server.Port());
    EXPECT_TRUE(mSocket.UsesTls());
    auto& events = PollFor(1);
    // The error is the first event: Connected is not reported for a connection whose handshake has
    // failed.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Error);
    EXPECT_EQ(firstByte.load(), 0x16) << "a TLS handshake record";
}

} // namespace
} // namespace hv

namespace hv {
namespace {

TEST_F(FrameSocketTest, UntrustedCertificateIsRefused) {
    auto outside = test::NonLoopbackAddress();
    if (!outside) GTEST_SKIP() << "no address outside loopback";
    test::SelfSignedTls tls;
    // Listens on every interface, because a loopback address would be spoken to without TLS and no
    // certificate would be looked at.
    LoopbackServer server([&](Connection& c) { tls.Accept(c.Fd()); }, "0.0.0.0");
    mSocket.Connect(*outside, server.Port());
    auto& events = PollFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Error);
    // The text has to name the certificate, as the event type alone is the same for every failure.
    EXPECT_NE(events[0].text.find("certificate"), std::string::npos) << events[0].text;
}

} // namespace
} // namespace hv
