/*
 * Runs a back end as a child process and learns its address from its log. Start forks, sends the
 * child's output to the log file and polls that file until the address appears, the child ends or
 * the time runs out. Stop asks the child to end, kills it if it takes too long, and reaps it. A
 * positive mPid means a child that has not been reaped yet.
 */
#include "devtools/drive/BackendProcess.h"
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace hv {

namespace {
constexpr const char* kReadyMark = "listening on ";
constexpr auto kPollInterval = std::chrono::milliseconds(20);

/// The address in the back end's "listening on http://...:PORT and ..." line, once it is in the log.
std::string ReadUrl(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        auto at = line.find(kReadyMark);
        if (at == std::string::npos) continue;
        auto url = line.substr(at + std::char_traits<char>::length(kReadyMark));
        return url.substr(0, url.find(' '));
    }
    return "";
}
} // namespace

BackendProcess::~BackendProcess() { Stop(); }

bool BackendProcess::Start(const std::filesystem::path& program, const std::filesystem::path& folder,
                           std::string& error, std::optional<uint64_t> seed, bool heldClock) {
    std::filesystem::create_directories(folder / "data");
    mLog = folder / "backend.log";
    // Port 0 leaves the choice of a free port to the system, so the real one has to be read from
    // the log.
    std::vector<std::string> args{program.string(), "--port", "0", "--data-dir", (folder / "data").string()};
    if (seed) args.insert(args.end(), {"--seed", std::to_string(*seed)});
    if (heldClock) args.emplace_back("--held-clock");
    int pid = fork();
    if (pid < 0) {
        error = "cannot start " + program.string();
        return false;
    }
    if (pid == 0) {
        // The child ends with the tool, whatever ends the tool.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int fd = open(mLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Both streams share one open file and so one write position; neither overwrites the
        // other.
        if (fd >= 0) dup2(fd, STDOUT_FILENO), dup2(fd, STDERR_FILENO);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent, which then sees the child as stopped at start.
        _exit(127);
    }
    mPid = pid;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        mUrl = ReadUrl(mLog);
        if (!mUrl.empty()) return true;
        int status = 0;
        // waitpid gives 0 while the child runs. Its pid means it has ended and is now reaped, so
        // mPid is cleared: Stop must not signal a number the system may give to another process.
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            mPid = 0;
            error = program.string() + " stopped at start; see " + mLog.string();
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    Stop();
    error = program.string() + " did not say where it listens; see " + mLog.string();
    return false;
}

void BackendProcess::Stop() {
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStopSeconds);
    while (waitpid(mPid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(mPid, SIGKILL);
            // This wait may block, since SIGKILL cannot be ignored; without it the child would
            // stay a zombie.
            waitpid(mPid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    mPid = 0;
}

int BackendProcess::Port() const {
    // The last colon is the one before the port, as the scheme has one too. An empty address gives
    // 0.
    const auto colon = mUrl.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(mUrl.c_str() + colon + 1);
}

} // namespace hv
