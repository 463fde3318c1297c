/*
 * Carries text frames over one TCP connection, driven entirely by repeated calls to Poll. Connect
 * starts a name lookup, and Poll then moves the state through Resolving, Connecting, Handshaking
 * (TLS only) and Open. Send only queues bytes in mOutgoing; the open step writes them, then feeds
 * what it reads to the codec. Results gather in mEvents and leave at the end of Poll. A failure at
 * any step drops the connection back to Idle and queues one event with the reason.
 */
#include "platform/net/FrameSocket.h"
#include "platform/net/LoopbackHost.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace hv {
namespace {

constexpr size_t kReadChunk = size_t{64} * 1024;

/// Addresses to try, in order.
struct Address {
    // Large enough for IPv4 and IPv6 alike; `length` says how much of it the address fills.
    sockaddr_storage storage{};
    socklen_t length = 0;
};

std::vector<Address> ToAddresses(addrinfo* list) {
    std::vector<Address> out;
    for (addrinfo* a = list; a; a = a->ai_next) {
        Address address;
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
        out.push_back(address);
    }
    return out;
}

// Returns the code of getaddrinfo, 0 for success, and leaves `out` alone on failure. It may block
// on a name, but not when `flags` holds AI_NUMERICHOST, which rules out any lookup.
int Resolve(const std::string& host, const std::string& port, int flags, std::vector<Address>& out) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* list = nullptr;
    int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
    if (rc == 0) out = ToAddresses(list);
    if (list) ::freeaddrinfo(list);
    return rc;
}

// Reports the oldest queued error and discards the rest: SSL_get_error looks at this thread's
// queue, so leftovers could spoil the reading of a later call.
std::string TlsErrorText() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "TLS failed";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

} // namespace

/// A name lookup that may outlive its socket: the thread and the socket share it.
struct FrameSocket::Lookup {
    std::mutex mutex;
    bool done = false;
    int result = 0;
    std::vector<Address> addresses;
    size_t next = 0; // used by the main thread only, once done
};

struct FrameSocket::Tls {
    SSL_CTX* context = nullptr;
    SSL* ssl = nullptr;
    Tls() = default;
    Tls(const Tls&) = delete;
    Tls& operator=(const Tls&) = delete;
    // Both calls accept null. The descriptor given to SSL_set_fd is not closed here; Drop does
    // that.
    ~Tls() {
        SSL_free(ssl);
        SSL_CTX_free(context);
    }
};

FrameSocket::FrameSocket() {
    // A peer that goes away while TLS writes would otherwise end the process: TLS writes through write(2).
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

FrameSocket::~FrameSocket() { Drop(); }

// The TLS object goes before the descriptor it uses. Letting go of mLookup does not stop a running
// lookup: the thread keeps its own reference and its result is simply ignored. mEvents is left as
// it is, because events gathered before a failure must still reach the caller.
void FrameSocket::Drop() {
    mTls.reset();
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
    mLookup.reset();
    mCodec.Reset();
    mOutgoing.clear();
    mState = State::Idle;
}

void FrameSocket::Connect(const std::string& host, int port) {
    Drop();
    mEvents.clear(); // events of a dropped connection are not reported
    mHost = host;
    mUseTls = !IsLoopbackHost(host);
    // One deadline covers lookup, connecting and handshake together; trying a further address does
    // not extend it.
    mDeadline = std::chrono::steady_clock::now() + kConnectTimeout;
    mState = State::Resolving;
    mLookup = std::make_shared<Lookup>();
    // getaddrinfo wants an IPv6 address without its brackets: "[::1]" becomes "::1".
    std::string lookupHost = host.size() > 2 && host.front() == '[' ? host.substr(1, host.size() - 2) : host;
    std::string service = std::to_string(port);
    std::vector<Address> numeric;
    // A numeric address needs no thread. It is stored as a finished lookup, so StepResolving
    // treats both cases alike, and no lock is needed as nobody else holds mLookup yet.
    if (Resolve(lookupHost, service, AI_NUMERICHOST | AI_NUMERICSERV, numeric) == 0) {
        mLookup->addresses = std::move(numeric);
        mLookup->done = true;
        return;
    }
    // The thread captures copies and the shared lookup, never `this`, so the socket may be reused
    // or destroyed meanwhile. The slow call runs before the lock is taken; Poll could otherwise
    // wait on it.
    std::thread([lookup = mLookup, lookupHost, service] {
        std::vector<Address> found;
        int rc = Resolve(lookupHost, service, AI_NUMERICSERV, found);
        std::lock_guard lock(lookup->mutex);
        lookup->result = rc;
        lookup->addresses = std::move(found);
        lookup->done = true;
    }).detach();
}

// Text is accepted in any state but Idle, so it may be queued before the connection is open. True
// means queued, not sent. Text that cannot be encoded ends the whole connection, not just this
// call.
bool FrameSocket::Send(std::string_view text) {
    if (mState == State::Idle) return false;
    std::string error;
    auto frame = FrameCodec::Encode(text, error);
    if (!frame) {
        Fail("cannot send: " + error);
        return false;
    }
    mOutgoing += *frame;
    return true;
}

void FrameSocket::Close() {
    Drop();
    mEvents.clear();
}

void FrameSocket::Fail(std::string reason) { End(SocketEvent::Type::Error, std::move(reason)); }

// The event is added after Drop, so IsActive() is already false when the caller receives it.
void FrameSocket::End(SocketEvent::Type type, std::string reason) {
    Drop();
    mEvents.push_back({type, std::move(reason)});
}

void FrameSocket::Poll(std::vector<SocketEvent>& out) {
    // Separate tests rather than else-if: a step that advances the state lets the next one run in
    // the same Poll, and one that fails sets Idle, which skips the rest.
    if (mState == State::Resolving) StepResolving();
    if (mState == State::Connecting) StepConnecting();
    if (mState == State::Handshaking) StepHandshaking();
    if (mState == State::Open) StepOpen();
    for (auto& event : mEvents)
        out.push_back(std::move(event));
    mEvents.clear();
}

void FrameSocket::StepResolving() {
    {
        std::lock_guard lock(mLookup->mutex);
        if (!mLookup->done) {
            if (std::chrono::steady_clock::now() > mDeadline) Fail("looking up " + mHost + " timed out");
            return;
        }
        if (mLookup->result != 0) return Fail("cannot find " + mHost + ": " + ::gai_strerror(mLookup->result));
    }
    if (!TryNextAddress()) Fail("cannot connect to " + mHost + ": " + std::strerror(errno));
}

// Starts connecting to the next untried address; StepResolving calls it first, StepConnecting
// again after a refusal. No lock is taken because the lookup is done and its thread no longer
// writes. False means the list has run out.
bool FrameSocket::TryNextAddress() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
    while (mLookup->next < mLookup->addresses.size()) {
        const Address& address = mLookup->addresses[mLookup->next++];
        mFd = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (mFd < 0) continue;
        int yes = 1;
        ::setsockopt(mFd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // A non-blocking connect normally reports EINPROGRESS; its outcome is collected in
        // StepConnecting.
        if (::connect(mFd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0 ||
            errno == EINPROGRESS) {
            mState = State::Connecting;
            return true;
        }
        ::close(mFd);
        mFd = -1;
    }
    return false;
}

void FrameSocket::StepConnecting() {
    pollfd p{mFd, POLLOUT, 0};
    // With a zero timeout poll returns at once, and 0 means the attempt is still under way.
    // Failure also wakes poll, so only SO_ERROR below tells whether the connection was made.
    if (::poll(&p, 1, 0) == 0) {
        if (std::chrono::steady_clock::now() > mDeadline) Fail("connecting to " + mHost + " timed out");
        return;
    }
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(mFd, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0) {
        if (TryNextAddress()) return;
        return Fail("cannot connect to " + mHost + ": " + std::strerror(error));
    }
    if (!mUseTls) {
        mState = State::Open;
        mEvents.push_back({SocketEvent::Type::Connected, {}});
        return;
    }
    mTls = std::make_unique<Tls>();
    mTls->context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(mTls->context, TLS1_2_VERSION);
    SSL_CTX_set_default_verify_paths(mTls->context);
    SSL_CTX_set_verify(mTls->context, SSL_VERIFY_PEER, nullptr);
    mTls->ssl = SSL_new(mTls->context);
    // WritePending retries from mOutgoing, whose storage may have moved when Send appended to it;
    // without the second mode OpenSSL refuses a retry from a different address. The first lets a
    // write return once part of the data is out.
    SSL_set_mode(mTls->ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_set_fd(mTls->ssl, mFd);
    SSL_set_tlsext_host_name(mTls->ssl, mHost.c_str());
    SSL_set1_host(mTls->ssl, mHost.c_str()); // the certificate must name this host
    mState = State::Handshaking;
}

void FrameSocket::StepHandshaking() {
    // Called anew on each Poll until it finishes; OpenSSL resumes where it stopped.
    int rc = SSL_connect(mTls->ssl);
    if (rc == 1) {
        mState = State::Open;
        mEvents.push_back({SocketEvent::Type::Connected, {}});
        return;
    }
    int reason = SSL_get_error(mTls->ssl, rc);
    if (reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) {
        if (std::chrono::steady_clock::now() > mDeadline) Fail("TLS with " + mHost + " timed out");
        return;
    }
    // Checked first so that a rejected certificate is reported by its own reason, not as a general
    // TLS failure.
    long verify = SSL_get_verify_result(mTls->ssl);
    if (verify != X509_V_OK) return Fail(std::string("certificate refused: ") + X509_verify_cert_error_string(verify));
    Fail("TLS with " + mHost + " failed: " + TlsErrorText());
}

void FrameSocket::StepOpen() {
    // After a failed write, mTls and mFd are gone, so reading must not follow.
    if (!WritePending()) return;
    ReadAvailable();
}

/// False when the connection ended.
bool FrameSocket::WritePending() {
    while (!mOutgoing.empty()) {
        ssize_t n;
        if (mTls) {
            int rc = SSL_write(mTls->ssl, mOutgoing.data(), static_cast<int>(std::min(mOutgoing.size(), kReadChunk)));
            if (rc <= 0) {
                int reason = SSL_get_error(mTls->ssl, rc);
                // Not a failure: the unsent bytes stay at the front of mOutgoing for the next
                // Poll.
                if (reason == SSL_ERROR_WANT_WRITE || reason == SSL_ERROR_WANT_READ) return true;
                Fail("sending failed: " + TlsErrorText());
                return false;
            }
            n = rc;
        } else {
            n = ::send(mFd, mOutgoing.data(), mOutgoing.size(), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
                Fail(std::string("sending failed: ") + std::strerror(errno));
                return false;
            }
        }
        // A write may take fewer bytes than offered; only those are removed, and the loop offers
        // the rest.
        mOutgoing.erase(0, static_cast<size_t>(n));
    }
    return true;
}

bool FrameSocket::ReadAvailable() {
    char buffer[kReadChunk];
    for (;;) {
        ssize_t n;
        if (mTls) {
            int rc = SSL_read(mTls->ssl, buffer, sizeof buffer);
            if (rc <= 0) {
                int reason = SSL_get_error(mTls->ssl, rc);
                if (reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) return true;
                // Maps TLS results onto those of recv for the shared code below: an orderly TLS
                // close becomes 0, anything else an error with ECONNRESET as its text.
                n = reason == SSL_ERROR_ZERO_RETURN ? 0 : -1;
                if (n < 0) errno = ECONNRESET;
            } else {
                n = rc;
            }
        } else {
            n = ::recv(mFd, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        }
        if (n < 0) {
            Fail(std::string("connection lost: ") + std::strerror(errno));
            return false;
        }
        if (n == 0) {
            // An end between frames is a normal Closed event; one that cuts a frame short is an
            // Error.
            if (mCodec.HasPartial())
                Fail("connection ended inside a frame");
            else
                End(SocketEvent::Type::Closed, "closed by the server");
            return false;
        }
        std::vector<std::string> frames;
        std::string error;
        bool ok = mCodec.Feed(std::string_view(buffer, static_cast<size_t>(n)), frames, error);
        // Whole frames that came before a bad one are queued first, so the caller gets them ahead
        // of the Error.
        for (auto& frame : frames)
            mEvents.push_back({SocketEvent::Type::Frame, std::move(frame)});
        if (!ok) {
            Fail("bad frame: " + error);
            return false;
        }
    }
}

} // namespace hv
