#pragma once
// The local socket through which `halvern LINK` hands a link to a client that is already running. It lives in the
// data folder, is reachable by its owner only (mode 0600, and the data folder itself is the owner's), and carries
// one link a line. A second program started with a link first tries to hand it over here; when no client answers,
// it starts with the link itself and listens in turn.
#include <filesystem>
#include <functional>
#include <string>

namespace hv {

class LinkSocket {
public:
    static constexpr const char* kFileName = "link.sock";
    /// Links longer than this are not links: the line is dropped.
    static constexpr size_t kMaxLink = 4096;

    /// Hands the link to the client listening in that data folder. False when none listens.
    static bool SendToRunning(const std::filesystem::path& dataFolder, const std::string& link);

    LinkSocket() = default;
    ~LinkSocket();
    LinkSocket(const LinkSocket&) = delete;
    LinkSocket& operator=(const LinkSocket&) = delete;

    /// Starts listening; a socket file left by a client that is gone is replaced. False (with the reason) when
    /// the socket can't be made; the client then runs without it.
    bool Listen(const std::filesystem::path& dataFolder, std::string& error);
    /// Takes what has arrived, without waiting, and hands each complete link to `deliver`.
    void Poll(const std::function<void(std::string)>& deliver);

private:
    void Close();
    int mListener = -1;
    std::filesystem::path mPath;
};

} // namespace hv
