#pragma once
// IHttp on one libcurl multi handle, moved along by Poll() on the main thread (see Http.h for the contract).
// Destroying it drops every pending request without calling its completion; never destroy it inside a completion.
// The library is opened when the first request starts, unless OpenLibraryAhead() had it opened before on a thread
// of this object's own (the first request then waits for that thread, if it has not ended). Without the library,
// every request is refused and says why.
#include "engine/platform/Http.h"

#include <map>
#include <memory>
#include <thread>

namespace hv {

class CurlHttp final : public IHttp {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    HttpRequestId Start(HttpRequest request, Completion done) override;
    bool Abort(HttpRequestId id) override;
    void Poll() override;
    size_t Pending() const override;

    /// Starts opening the library on a thread, once: for a client that will soon send requests, after the work
    /// that should not share the program's loader with it (its first frame).
    void OpenLibraryAhead();

    /// True for hosts that plain http may reach: "localhost", 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);

    struct Transfer;

private:
    struct Finished {
        Completion done;
        HttpAnswer answer;
    };
    /// Moves the open transfers along and finishes those that ended.
    void Advance();
    void Finish(HttpRequestId id, int curlCode);
    void Refuse(Completion done, std::string why);

    void* mMulti = nullptr; // CURLM*, kept out of this header; made with the first request
    HttpRequestId mNextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> mTransfers;
    std::vector<Finished> mFinished; // delivered by the next Poll()
    std::jthread mOpening;
};

} // namespace hv
