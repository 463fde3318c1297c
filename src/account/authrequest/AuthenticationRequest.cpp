/*
 * Binds a general HTTP request to the authentication service by supplying its server address, its
 * transaction text and its way of sending.
 */
#include "account/authrequest/AuthenticationRequest.h"
#include "net/AuthRequest.h"
#include "net/NetNeighbours.h"

namespace hv::Zent::Auth::Request {

std::shared_ptr<AuthenticationRequest> AuthenticationRequest::CreateRequest(RequestType type, URIList key,
                                                                            HTTPResponseDelegate callback,
                                                                            HttpRequestPriority priority) {
    return Make<AuthenticationRequest>(type, key, std::move(callback), Json(), priority);
}

std::string AuthenticationRequest::GenerateTransactionData() {
    // The namespace is spelled out to reach the network layer's AuthRequest, not the body record
    // of the same name.
    return HttpRefactoring::AuthRequest::GenerateTransactionData();
}

std::string AuthenticationRequest::SERVER_URL() const { return NetNeighbours::Get().AuthServerUrl(); }

bool AuthenticationRequest::SendReq() {
    // The qualified call runs the base version; unqualified, it would call this override again
    // without end.
    HTTPRequest::SendReq();
    return true;
}

} // namespace hv::Zent::Auth::Request
