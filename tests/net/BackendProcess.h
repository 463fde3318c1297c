#pragma once
// The real back end as a child process on free ports, with its own data folder, stopped with the object.
#include "devtools/drive/BackendProcess.h"
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace hv::test {

class BackendProcess {
public:
    BackendProcess();
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    uint16_t Port() const { return static_cast<uint16_t>(mProcess.Port()); }
    /// "http://127.0.0.1:PORT"
    std::string BaseUrl() const { return mProcess.Url(); }

private:
    std::filesystem::path mDir;
    hv::BackendProcess mProcess;
};

/// A one-thread server on loopback that answers every request with the same raw bytes.
class RawHttpServer {
public:
    explicit RawHttpServer(std::string reply);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    /// An answer of status 200 with this body and a correct length.
    static std::string Ok(const std::string& body);

private:
    void Serve();
    std::string mReply;
    int mListen = -1;
    uint16_t mPort = 0;
    std::atomic<bool> mStop = false;
    std::unique_ptr<std::thread> mThread;
};

} // namespace hv::test
