#pragma once
// IHttp on one libcurl multi handle, moved along by Poll() on the main thread (see Http.h for the contract).
// Destroying it drops every pending request without calling its completion; never destroy it inside a completion.
#include "engine/platform/Http.h"

#include <map>
#include <memory>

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

    /// True for hosts that plain http may reach: "localhost", 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);

    struct Transfer;

private:
    struct Finished {
        Completion done;
        HttpAnswer answer;
    };
    void Finish(HttpRequestId id, int curlCode);
    void Refuse(Completion done, std::string why);

    void* mMulti = nullptr; // CURLM*, kept out of this header
    HttpRequestId mNextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> mTransfers;
    std::vector<Finished> mFinished; // delivered by the next Poll()
};

} // namespace hv
