#pragma once
// A local back end of the drive tool's own: halvern-backend started beside the tool on a free port, with its data
// and its log in a folder of the run, and stopped (with everything it started) when this object goes.
#include <filesystem>
#include <string>

namespace hv {

class BackendProcess {
public:
    static constexpr const char* kProgram = "halvern-backend";
    static constexpr double kStartSeconds = 20;

    BackendProcess() = default;
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    /// Starts `program` and waits until it says where it listens. False with a reason on failure.
    bool Start(const std::filesystem::path& program, const std::filesystem::path& folder, std::string& error);
    void Stop();
    /// "http://127.0.0.1:PORT" once started.
    const std::string& Url() const { return mUrl; }
    const std::filesystem::path& LogFile() const { return mLog; }

private:
    int mPid = 0;
    std::string mUrl;
    std::filesystem::path mLog;
};

} // namespace hv
