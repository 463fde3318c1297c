#pragma once
// A tiny TCP server for tests: it accepts on a port of its own and hands each connection, on its own thread, to the
// test's handler. Reads give up when the server stops, so a handler that waits never hangs the test.
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <ifaddrs.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace hv::test {

class Connection {
public:
    Connection(int fd, const std::atomic<bool>& stopping) : mFd(fd), mStopping(stopping) {}

    /// Up to `max` bytes as they come; empty when the peer closed or the server stops.
    std::string ReadSome(size_t max = 65536) {
        while (!mStopping) {
            pollfd p{mFd, POLLIN, 0};
            if (::poll(&p, 1, kSliceMs) <= 0) continue;
            std::string data(max, '\0');
            ssize_t n = ::recv(mFd, data.data(), max, 0);
            if (n <= 0) return {};
            data.resize(static_cast<size_t>(n));
            return data;
        }
        return {};
    }

    /// Exactly `count` bytes, or nothing when the stream ended first.
    std::optional<std::string> ReadExactly(size_t count) {
        while (mPending.size() < count) {
            std::string more = ReadSome();
            if (more.empty()) return std::nullopt;
            mPending += more;
        }
        std::string out = mPending.substr(0, count);
        mPending.erase(0, count);
        return out;
    }

    /// One HTTP request, head and body (by Content-Length), byte for byte.
    std::optional<std::string> ReadHttpRequest() {
        size_t headEnd;
        while ((headEnd = mPending.find("\r\n\r\n")) == std::string::npos) {
            std::string more = ReadSome();
            if (more.empty()) return std::nullopt;
            mPending += more;
        }
        size_t length = 0;
        std::string head = mPending.substr(0, headEnd + 4);
        if (auto at = Lower(head).find("\r\ncontent-length:"); at != std::string::npos)
            length = std::stoul(head.substr(at + 17));
        mPending.erase(0, head.size());
        auto body = ReadExactly(length);
        if (!body) return std::nullopt;
        return head + *body;
    }

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::send(mFd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }

    /// Holds the connection open until the server stops or `limit` passes.
    void Stall(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!mStopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
    }

    int Fd() const { return mFd; }

private:
    static constexpr int kSliceMs = 20;
    static std::string Lower(std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    int mFd;
    const std::atomic<bool>& mStopping;
    std::string mPending;
};

class LoopbackServer {
public:
    using Handler = std::function<void(Connection&)>;

    /// Listens on `address` ("127.0.0.1" by default; "0.0.0.0" to be reached from outside loopback too).
    explicit LoopbackServer(Handler handler, const char* address = "127.0.0.1") : mHandler(std::move(handler)) {
        mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int yes = 1;
        ::setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &addr.sin_addr);
        ::bind(mListener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(mListener, 64);
        socklen_t size = sizeof addr;
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&addr), &size);
        mPort = ntohs(addr.sin_port);
        mAcceptor = std::thread([this] { AcceptLoop(); });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        mStopping = true;
        mAcceptor.join();
        std::lock_guard lock(mMutex);
        for (auto& worker : mWorkers)
            worker.join();
        ::close(mListener);
    }

    int Port() const { return mPort; }
    int Accepted() const { return mAccepted; }

private:
    void AcceptLoop() {
        while (!mStopping) {
            pollfd p{mListener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++mAccepted;
            std::lock_guard lock(mMutex);
            mWorkers.emplace_back([this, fd] {
                Connection connection(fd, mStopping);
                mHandler(connection);
                ::close(fd);
            });
        }
    }

    Handler mHandler;
    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStopping{false};
    std::atomic<int> mAccepted{0};
    std::mutex mMutex;
    std::vector<std::thread> mWorkers;
    std::thread mAcceptor;
};

/// Calls `poll` until `done` holds or `limit` passes; true when it held.
template <class Poll, class Done>
bool PollUntil(Poll poll, Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// An IPv4 address of this machine that is not loopback, for checks that such hosts are treated as remote; nothing
/// when the machine has none.
inline std::optional<std::string> NonLoopbackAddress() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::optional<std::string> found;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN];
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text);
        if (std::string_view(text).substr(0, 4) != "127.") found = text;
    }
    ::freeifaddrs(list);
    return found;
}

} // namespace hv::test
