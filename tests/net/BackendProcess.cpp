/*
 * Starts the two servers that the network tests talk to. One wraps the real back end as a child
 * process with a temporary folder; the other answers raw bytes from its own thread, for replies
 * the real one would not give. Both are ready once constructed and are taken down by their
 * destructors, and the raw server shares only the atomic stop flag as a changing value between its
 * two threads.
 */
#include "net/BackendProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <regex>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace hv::test {

namespace {
std::filesystem::path FreshDir() {
    std::random_device random;
    auto dir = std::filesystem::temp_directory_path() / ("halvern-net-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

BackendProcess::BackendProcess() : mDir(FreshDir()) {
    std::string error;
    if (!mProcess.Start(HALVERN_BACKEND_BIN, mDir, error)) throw std::runtime_error(error);
}

BackendProcess::~BackendProcess() {
    // The process stops first so that it no longer writes into the folder being removed, and the
    // error_code overload keeps a failed removal from throwing out of the destructor.
    mProcess.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(mDir, ignored);
}

RawHttpServer::RawHttpServer(std::string reply) : mReply(std::move(reply)) {
    mListen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(mListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(mListen, 16) != 0)
        throw std::runtime_error("the raw server cannot listen");
    // The port was left at zero, so bind let the system pick a free one; it has to be read back
    // here for BaseUrl.
    socklen_t length = sizeof address;
    getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    // Started last, because Serve uses mListen at once.
    mThread = std::make_unique<std::thread>([this] { Serve(); });
}

RawHttpServer::~RawHttpServer() {
    mStop = true;
    mThread->join();
    close(mListen);
}

std::string RawHttpServer::Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void RawHttpServer::Serve() {
    while (!mStop) {
        pollfd waiting{mListen, POLLIN, 0};
        // Waking every 20 ms lets the loop notice mStop, so the join in the destructor does not
        // hang when no client comes.
        if (poll(&waiting, 1, 20) <= 0) continue;
        int client = accept(mListen, nullptr, nullptr);
        if (client < 0) continue;
        // Read the head and the announced body, then answer and close.
        std::string received;
        char buffer[4096];
        // npos is the largest size_t, so the loop keeps reading until the head has been seen and
        // the real total is known.
        size_t needed = std::string::npos;
        while (received.size() < needed) {
            pollfd in{client, POLLIN, 0};
            if (poll(&in, 1, 2000) <= 0) break;
            ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0) break;
            received.append(buffer, static_cast<size_t>(n));
            size_t head = received.find("\r\n\r\n");
            if (head == std::string::npos || needed != std::string::npos) continue;
            std::smatch match;
            static const std::regex length(R"([Cc]ontent-[Ll]ength:\s*(\d+))");
            std::string headers = received.substr(0, head);
            // With the blank line found at offset 100 and a Content-Length of 20, needed becomes
            // 100 + 4 + 20 = 124 bytes. Without that header the body counts as empty.
            needed = head + 4 + (std::regex_search(headers, match, length) ? std::stoul(match[1]) : 0);
        }
        (void)!send(client, mReply.data(), mReply.size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_WR);
        close(client);
    }
}

} // namespace hv::test
