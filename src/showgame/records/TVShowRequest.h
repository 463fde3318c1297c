#pragma once
// The base of every request to the show-game service. Its calls name their path directly (mRequestMethod) rather
// than an endpoint key, and go one at a time through the sequential lane. While the edition names no service
// address, SendReq refuses to build the request and reports false: nothing is queued and no answer comes.
#include "net/HTTPRequest.h"
#include <string>

namespace hv {

class TVShowRequest : public HTTPRequest {
public:
    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ; }
};

} // namespace hv
