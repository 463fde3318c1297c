#pragma once
// A local back end as a child process: halvern-backend started on a free port, with its data and its log in a
// folder of the caller's, and stopped when this object goes (or when the process that started it ends). The drive
// tool starts the one beside it; tests start the one of the build.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace hv {

class BackendProcess {
public:
    static constexpr const char* kProgram = "halvern-backend";
    static constexpr double kStartSeconds = 20;
    /// How long Stop waits for the back end to end before it is killed.
    static constexpr double kStopSeconds = 5;

    BackendProcess() = default;
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    /// Starts `program` and waits until it says where it listens. False with a reason on failure. With a `seed`
    /// its draws (reel stops, prizes) are the same on every run; with `heldClock` its time moves only when the
    /// caller moves it (see SteadyClock).
    bool Start(const std::filesystem::path& program, const std::filesystem::path& folder, std::string& error,
               std::optional<uint64_t> seed = std::nullopt, bool heldClock = false);
    void Stop();
    /// The port it listens on for HTTP once started, else 0.
    int Port() const;
    /// "http://127.0.0.1:PORT" once started.
    const std::string& Url() const { return mUrl; }

private:
    int mPid = 0;
    std::string mUrl;
    std::filesystem::path mLog;
};

} // namespace hv
