#pragma once
// One browser process spoken to over its debugging pipe: we write NUL-terminated JSON texts on its fd 3 and read
// NUL-terminated JSON texts from its fd 4.
//
// Contract:
//  - Start() forks and executes the program with the arguments given, in a process group of its own, with the
//    pipe on fds 3 and 4 and its output thrown away. The child is killed when the thread that started it ends,
//    so a crashed client leaves no browser behind.
//  - Never blocks: Send() queues and writes what the pipe takes now; Read() returns whole messages that have
//    arrived. Both are for the main thread.
//  - Alive() turns false once the pipe has closed or the process has exited; it never turns true again.
//  - Stop() (and the destructor) ends the whole process group and reaps the process, waiting at most kStopWait for
//    it to go by itself after the caller has asked it to.
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace hv {

/// The whole of a small file of /proc, or nothing when it cannot be read: a process may end while it is read.
std::string ReadProcFile(const std::filesystem::path& path);

class BrowserProcess {
public:
    static constexpr std::chrono::milliseconds kStopWait{1500};

    BrowserProcess() = default;
    ~BrowserProcess() { Stop(); }
    BrowserProcess(const BrowserProcess&) = delete;
    BrowserProcess& operator=(const BrowserProcess&) = delete;

    /// False when the pipe or the process could not be made (a missing program shows later, as an early exit).
    /// The browser's own output goes to `logFile` (replaced), or nowhere when it is empty.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& logFile = {});
    void Send(const std::string& message);
    /// Appends every complete message read since the last call.
    void Read(std::vector<std::string>& out);
    bool Alive();
    /// Ends the process group. `grace` is how long the process may take to exit by itself first.
    void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds{0});
    pid_t Pid() const { return mPid; }

private:
    void Flush();
    void Reap(bool wait);
    void CloseFds();

    pid_t mPid = -1;
    bool mExited = false;
    int mToBrowser = -1, mFromBrowser = -1;
    std::string mOut, mIn;
};

} // namespace hv
