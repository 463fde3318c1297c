#include "net/BackendProcess.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <regex>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hv::test {

namespace {
constexpr auto kStartLimit = std::chrono::seconds(20);
constexpr auto kStopLimit = std::chrono::seconds(5);

std::filesystem::path FreshDir() {
    std::random_device random;
    auto dir = std::filesystem::temp_directory_path() / ("halvern-net-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

BackendProcess::BackendProcess() : mDir(FreshDir()) {
    auto logPath = mDir / "backend.log";
    mPid = fork();
    if (mPid < 0) throw std::runtime_error("fork failed");
    if (mPid == 0) {
        int out = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::string data = (mDir / "data").string();
        execl(HALVERN_BACKEND_BIN, HALVERN_BACKEND_BIN, "--port", "0", "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    const std::regex listening(R"(listening on http://127\.0\.0\.1:(\d+))");
    auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream log(logPath);
        std::string line;
        std::smatch match;
        while (std::getline(log, line))
            if (std::regex_search(line, match, listening)) {
                mPort = static_cast<uint16_t>(std::stoi(match[1]));
                return;
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the back end did not start");
}

BackendProcess::~BackendProcess() {
    if (mPid > 0) {
        kill(mPid, SIGTERM);
        auto deadline = std::chrono::steady_clock::now() + kStopLimit;
        int status = 0;
        while (waitpid(mPid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(mPid, SIGKILL);
                waitpid(mPid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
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
    socklen_t length = sizeof address;
    getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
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
        if (poll(&waiting, 1, 20) <= 0) continue;
        int client = accept(mListen, nullptr, nullptr);
        if (client < 0) continue;
        // Read the head and the announced body, then answer and close.
        std::string received;
        char buffer[4096];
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
            needed = head + 4 + (std::regex_search(headers, match, length) ? std::stoul(match[1]) : 0);
        }
        (void)!send(client, mReply.data(), mReply.size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_WR);
        close(client);
    }
}

} // namespace hv::test
