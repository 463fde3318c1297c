#pragma once
// A framed real-time connection, polled on the main thread.
//
// Wire: each frame is a 4-byte big-endian length and then that many bytes of UTF-8 text (JSON by convention), at most
// kMaxFrameBytes. Loopback hosts are spoken to in the clear, every other host over TLS with the certificate verified.
//
// Contract:
//  - Nothing blocks: Connect() only starts; name lookup, connecting and the TLS handshake move on in Poll().
//  - Events come only from Poll(), in order: Connected once, then Frames, and at most one final event:
//    Closed (the peer ended the connection between frames) or Error (anything else: lookup, refusal, certificate,
//    a frame that is too big or not UTF-8, a connection cut inside a frame). After the final event the socket is idle.
//  - Send() queues a frame while connecting or open; it is false (and nothing is queued) when idle. A frame that is too
//    big is an Error that closes the connection, as an oversized incoming frame is.
//  - Close() and Connect() drop the current connection silently: no event is reported for it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct SocketEvent {
    enum class Type { Connected, Frame, Closed, Error };
    Type type = Type::Frame;
    std::string text; // the frame for Frame, the reason for Closed and Error
};

class ISocket {
public:
    static constexpr size_t kMaxFrameBytes = size_t{1} << 20;

    virtual ~ISocket() = default;
    virtual void Connect(const std::string& host, int port) = 0;
    virtual bool Send(std::string_view text) = 0;
    virtual void Close() = 0;
    /// Moves the connection along without waiting and appends what happened.
    virtual void Poll(std::vector<SocketEvent>& out) = 0;
    /// Connecting or open.
    virtual bool IsActive() const = 0;
    /// Open: Connected was reported and no final event yet.
    virtual bool IsOpen() const = 0;
};

} // namespace hv
