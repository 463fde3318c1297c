#include "devtools/launch/LinkOpener.h"
#include "base/Address.h"
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hv {

namespace {
constexpr auto kPollInterval = std::chrono::milliseconds(1);

/// A helper thread waits for the child, so that it leaves no zombie behind.
void ReapLater(pid_t child) {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
} // namespace

LinkOpener::LinkOpener(Options options) : mOptions(std::move(options)) {}

LinkOpener::~LinkOpener() {
    for (const Started& started : mAtWork)
        ReapLater(started.pid);
}

bool LinkOpener::Open(const std::string& url) {
    // Only web and mail addresses go to the desktop: an address that passes starts with its scheme's letters, so
    // the opener can never take it for an option.
    if (!IsOutsideLink(url)) return false;
    std::string program = mOptions.program;
    std::string address = url;
    std::vector<char*> argv{program.data(), address.data(), nullptr};
    pid_t child = -1;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    if (mOptions.holdFrames)
        mAtWork.push_back({child, std::chrono::steady_clock::now()});
    else
        ReapLater(child);
    return true;
}

void LinkOpener::Hold() {
    for (const Started& started : mAtWork) {
        const auto deadline = started.at + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(mOptions.holdSeconds));
        for (;;) {
            pid_t done = waitpid(started.pid, nullptr, WNOHANG);
            if (done == started.pid || (done < 0 && errno != EINTR)) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                ReapLater(started.pid); // still at work: the frames go on without it
                break;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    mAtWork.clear();
}

} // namespace hv
