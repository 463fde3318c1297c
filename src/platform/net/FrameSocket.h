#pragma once
// ISocket over non-blocking TCP, with OpenSSL for hosts that are not loopback (see Socket.h for the contract).
// Name lookup of a host that is not a numeric address runs on a short-lived thread of its own, so that Poll() never
// waits; everything else happens inside Poll() on the caller's thread.
#include "engine/platform/Socket.h"
#include "platform/net/FrameCodec.h"

#include <chrono>
#include <memory>

namespace hv {

class FrameSocket final : public ISocket {
public:
    static constexpr std::chrono::seconds kConnectTimeout{20};

    FrameSocket();
    ~FrameSocket() override;
    FrameSocket(const FrameSocket&) = delete;
    FrameSocket& operator=(const FrameSocket&) = delete;

    void Connect(const std::string& host, int port) override;
    bool Send(std::string_view text) override;
    void Close() override;
    void Poll(std::vector<SocketEvent>& out) override;
    bool IsActive() const override { return mState != State::Idle; }
    bool IsOpen() const override { return mState == State::Open; }

    /// Whether the current connection uses TLS; for the log.
    bool UsesTls() const { return mUseTls; }

    struct Lookup;
    struct Tls;

private:
    enum class State { Idle, Resolving, Connecting, Handshaking, Open };

    void StepResolving();
    void StepConnecting();
    void StepHandshaking();
    void StepOpen();
    bool TryNextAddress();
    bool WritePending();
    bool ReadAvailable();
    void Fail(std::string reason);
    void End(SocketEvent::Type type, std::string reason);
    void Drop();

    State mState = State::Idle;
    std::string mHost;
    bool mUseTls = false;
    int mFd = -1;
    std::chrono::steady_clock::time_point mDeadline;
    std::shared_ptr<Lookup> mLookup;
    std::unique_ptr<Tls> mTls;
    FrameCodec mCodec;
    std::string mOutgoing;
    std::vector<SocketEvent> mEvents;
};

} // namespace hv
