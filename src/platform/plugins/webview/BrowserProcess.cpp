#include "platform/plugins/webview/BrowserProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hv {

std::string ReadProcFile(const std::filesystem::path& path) {
    std::string text;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char chunk[4096];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0) break; // the end, or the process is gone
        text.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

namespace {

constexpr int kBrowserReadFd = 3;  // the browser reads commands here
constexpr int kBrowserWriteFd = 4; // and writes answers and events here
constexpr size_t kReadChunk = 1 << 16;
constexpr auto kPollStep = std::chrono::milliseconds{10};

/// Whether any process of the group is still running. Members that have exited but were not reaped (their parent
/// was the browser) no longer count.
bool GroupRuns(pid_t group) {
    if (kill(-group, 0) != 0) return false;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = ReadProcFile(entry.path() / "stat");
        size_t close = stat.rfind(')');
        char state = 0;
        int parent = 0, pgrp = 0;
        if (close == std::string::npos ||
            std::sscanf(stat.c_str() + close + 1, " %c %d %d", &state, &parent, &pgrp) != 3)
            continue;
        if (pgrp == group && state != 'Z' && state != 'X') return true;
    }
    return false;
}

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

/// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void RunChild(const char* program, char* const* argv, int readEnd, int writeEnd, int devNull, int log) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setpgid(0, 0);
    // Move both ends above the target numbers first, so that dup2 cannot clobber one with the other.
    int r = fcntl(readEnd, F_DUPFD, 10);
    int w = fcntl(writeEnd, F_DUPFD, 10);
    if (r < 0 || w < 0 || dup2(r, kBrowserReadFd) < 0 || dup2(w, kBrowserWriteFd) < 0) _exit(126);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    int out = log >= 0 ? log : devNull;
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    execv(program, argv);
    _exit(127);
}

} // namespace

bool BrowserProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& logFile) {
    Stop();
    int toBrowser[2], fromBrowser[2];
    if (pipe2(toBrowser, O_CLOEXEC) != 0) return false;
    if (pipe2(fromBrowser, O_CLOEXEC) != 0) {
        close(toBrowser[0]);
        close(toBrowser[1]);
        return false;
    }
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    int log = logFile.empty() ? -1 : open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

    pid_t pid = fork();
    if (pid == 0) RunChild(program.c_str(), argv.data(), toBrowser[0], fromBrowser[1], devNull, log);
    if (devNull >= 0) close(devNull);
    if (log >= 0) close(log);
    close(toBrowser[0]);
    close(fromBrowser[1]);
    mToBrowser = toBrowser[1];
    mFromBrowser = fromBrowser[0];
    if (pid < 0) {
        CloseFds();
        return false;
    }
    setpgid(pid, pid); // also from here, so that the group exists before the first Stop()
    SetNonBlocking(mToBrowser);
    SetNonBlocking(mFromBrowser);
    signal(SIGPIPE, SIG_IGN); // a dead browser must show as a failed write, not end the client
    mPid = pid;
    mExited = false;
    return true;
}

void BrowserProcess::Send(const std::string& message) {
    if (mToBrowser < 0) return;
    mOut += message;
    mOut.push_back('\0');
    Flush();
}

void BrowserProcess::Flush() {
    while (!mOut.empty() && mToBrowser >= 0) {
        ssize_t n = write(mToBrowser, mOut.data(), mOut.size());
        if (n > 0) {
            mOut.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        CloseFds(); // the browser has gone
        return;
    }
}

void BrowserProcess::Read(std::vector<std::string>& out) {
    Flush();
    char chunk[kReadChunk];
    while (mFromBrowser >= 0) {
        ssize_t n = read(mFromBrowser, chunk, sizeof chunk);
        if (n > 0) {
            mIn.append(chunk, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
        CloseFds(); // end of file: the browser closed its side
    }
    size_t start = 0;
    for (size_t end; (end = mIn.find('\0', start)) != std::string::npos; start = end + 1)
        out.emplace_back(mIn, start, end - start);
    mIn.erase(0, start);
}

bool BrowserProcess::Alive() {
    Reap(false);
    return mPid > 0 && !mExited && mFromBrowser >= 0;
}

void BrowserProcess::Reap(bool wait) {
    if (mPid <= 0 || mExited) return;
    int status = 0;
    pid_t r = waitpid(mPid, &status, wait ? 0 : WNOHANG);
    if (r == mPid || (r < 0 && errno == ECHILD)) mExited = true;
}

void BrowserProcess::Stop(std::chrono::milliseconds grace) {
    if (mPid <= 0) {
        CloseFds();
        return;
    }
    auto deadline = std::chrono::steady_clock::now() + grace;
    while (!mExited && std::chrono::steady_clock::now() < deadline) {
        Reap(false);
        if (!mExited) std::this_thread::sleep_for(kPollStep);
    }
    CloseFds();
    // The group takes the browser's helpers along; those that outlived the browser itself are still in it.
    kill(-mPid, SIGKILL);
    Reap(true);
    auto groupDeadline = std::chrono::steady_clock::now() + kStopWait;
    while (GroupRuns(mPid) && std::chrono::steady_clock::now() < groupDeadline) {
        kill(-mPid, SIGKILL);
        std::this_thread::sleep_for(kPollStep);
    }
    mPid = -1;
    mOut.clear();
    mIn.clear();
}

void BrowserProcess::CloseFds() {
    if (mToBrowser >= 0) close(mToBrowser);
    if (mFromBrowser >= 0) close(mFromBrowser);
    mToBrowser = mFromBrowser = -1;
}

} // namespace hv
