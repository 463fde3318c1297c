#pragma once
// The local socket through which `halvern LINK` hands a link to a client that is already running. It lives in the
// data folder, is reachable by its owner only (mode 0600, and the data folder itself is the owner's), and carries
// one link a line. A second program started with a link first tries to hand it over here; when no client answers,
// it starts with the link itself and listens in turn.
//
// Poll() never waits: each peer is read as far as its bytes have come, and a peer that has not closed by its
// deadline is dropped with what it sent, so that a sender that trickles or never ends costs the frame nothing.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hv {

class LinkSocket {
public:
    static constexpr const char* kFileName = "link.sock";
    /// Links longer than this are not links: the line is dropped.
    static constexpr size_t kMaxLink = 4096;
    /// A sender writes its line and closes at once; one still open after this long is not a sender.
    static constexpr std::chrono::milliseconds kPeerDeadline{2000};
    /// Peers read at the same time; more are turned away until one ends.
    static constexpr size_t kMaxPeers = 8;

    /// Hands the link to the client listening in that data folder. False when none listens.
    static bool SendToRunning(const std::filesystem::path& dataFolder, const std::string& link);

    explicit LinkSocket(std::chrono::milliseconds peerDeadline = kPeerDeadline) : mPeerDeadline(peerDeadline) {}
    ~LinkSocket();
    LinkSocket(const LinkSocket&) = delete;
    LinkSocket& operator=(const LinkSocket&) = delete;

    /// Starts listening; a socket file left by a client that is gone is replaced. False (with the reason) when
    /// the socket can't be made; the client then runs without it.
    bool Listen(const std::filesystem::path& dataFolder, std::string& error);
    /// Takes what has arrived, without waiting, and hands the links of each peer that has closed to `deliver`.
    void Poll(const std::function<void(std::string)>& deliver);
    /// Peers connected and not yet done.
    size_t PeerCount() const { return mPeers.size(); }

private:
    struct Peer {
        int fd = -1;
        std::string buffer;
        std::chrono::steady_clock::time_point deadline;
    };
    enum class Progress { Waiting, Ended, Dropped };

    void Close();
    void AcceptWaiting();
    static Progress ReadAvailable(Peer& peer);
    int mListener = -1;
    std::filesystem::path mPath;
    std::chrono::milliseconds mPeerDeadline;
    std::vector<Peer> mPeers;
};

} // namespace hv
