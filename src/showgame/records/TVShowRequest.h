#pragma once
// The base of every request to the show-game service. Its calls name their path directly (mRequestMethod) rather
// than an endpoint key, and go one at a time through the sequential lane. While the edition names no service
// address, SendReq refuses to build the request and reports false: nothing is queued and no answer comes.
#include "net/HTTPRequest.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class TVShowRequest : public HTTPRequest {
public:
    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ; }

protected:
    /// A POST of kind `R` to `path`, its body the session token and then `body`'s keys.
    template <class R>
    static std::shared_ptr<R> Post(const char* path, HTTPResponseDelegate delegate, const Json& body) {
        auto request = Make<R>(RequestType::POST, URIList::NONE, std::move(delegate));
        request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ZentTocken});
        request->AddData(body);
        request->mRequestMethod = path;
        return request;
    }
};

} // namespace hv
