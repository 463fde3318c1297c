#include "platform/plugins/LinkSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hv {
namespace {

constexpr int kBacklog = 4;
constexpr mode_t kOwnerOnly = 0600;
constexpr size_t kFloodBytes = LinkSocket::kMaxLink * 4; // more than this from one peer is a flood, not links

bool Address(const std::filesystem::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

int Connect(const std::filesystem::path& path) {
    sockaddr_un address;
    if (!Address(path, address)) return -1;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Hands over each line of what a peer sent; empty and overlong lines are dropped.
void DeliverLines(const std::string& buffer, const std::function<void(std::string)>& deliver) {
    size_t start = 0;
    while (start < buffer.size()) {
        size_t end = buffer.find('\n', start);
        if (end == std::string::npos) end = buffer.size();
        std::string line = buffer.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.size() <= LinkSocket::kMaxLink) deliver(std::move(line));
    }
}

bool IsOurUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

} // namespace

bool LinkSocket::SendToRunning(const std::filesystem::path& dataFolder, const std::string& link) {
    int fd = Connect(dataFolder / kFileName);
    if (fd < 0) return false;
    const std::string line = link + "\n";
    size_t sent = 0;
    while (sent < line.size()) {
        ssize_t n = ::send(fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    ::close(fd);
    return sent == line.size();
}

LinkSocket::~LinkSocket() { Close(); }

void LinkSocket::Close() {
    for (Peer& peer : mPeers)
        ::close(peer.fd);
    mPeers.clear();
    if (mListener < 0) return;
    ::close(mListener);
    mListener = -1;
    std::error_code ec;
    std::filesystem::remove(mPath, ec);
}

bool LinkSocket::Listen(const std::filesystem::path& dataFolder, std::string& error) {
    Close();
    mPath = dataFolder / kFileName;
    sockaddr_un address;
    if (!Address(mPath, address)) {
        error = "the data folder's path is too long for a socket";
        return false;
    }
    // A file that nobody answers on is left from a client that is gone.
    if (int live = Connect(mPath); live >= 0) {
        ::close(live);
        error = "another client listens in this data folder";
        return false;
    }
    std::error_code ec;
    std::filesystem::remove(mPath, ec);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const mode_t previous = ::umask(0177); // the socket is born owner-only
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::chmod(mPath.c_str(), kOwnerOnly) != 0 || ::listen(fd, kBacklog) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    mListener = fd;
    return true;
}

void LinkSocket::AcceptWaiting() {
    for (;;) {
        int client = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) return; // nothing waiting (or a passing failure: tried again next frame)
        // Only our own user can reach the file; still, refuse a peer that is someone else.
        if (mPeers.size() >= kMaxPeers || !IsOurUser(client)) {
            ::close(client);
            continue;
        }
        mPeers.push_back({client, {}, std::chrono::steady_clock::now() + mPeerDeadline});
    }
}

LinkSocket::Progress LinkSocket::ReadAvailable(Peer& peer) {
    char chunk[512];
    for (;;) {
        ssize_t n = ::read(peer.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Progress::Waiting;
        if (n < 0) return Progress::Dropped;
        if (n == 0) return Progress::Ended;
        peer.buffer.append(chunk, static_cast<size_t>(n));
        if (peer.buffer.size() > kFloodBytes) return Progress::Dropped;
    }
}

void LinkSocket::Poll(const std::function<void(std::string)>& deliver) {
    if (mListener < 0) return;
    AcceptWaiting();
    const auto now = std::chrono::steady_clock::now();
    // Links are handed over after the peers are settled: a delivery may start anything, even a new Poll.
    std::vector<std::string> ended;
    auto done = [&](Peer& peer) {
        Progress progress = ReadAvailable(peer);
        if (progress == Progress::Waiting && now < peer.deadline) return false;
        if (progress == Progress::Ended) ended.push_back(std::move(peer.buffer));
        ::close(peer.fd);
        return true;
    };
    mPeers.erase(std::remove_if(mPeers.begin(), mPeers.end(), done), mPeers.end());
    for (const std::string& buffer : ended)
        DeliverLines(buffer, deliver);
}

} // namespace hv
