#pragma once
// The app-version check: may this client run, and is the stored session still good? POST to the authentication
// service with the client's identity and version, the stored tokens and any purchase waiting to be reconciled.
//
// It has one retry, spent only when its answer is held back: a lost session (the automatic sign-in is queued ahead
// of it, and the check goes again with the tokens that sign-in stored) or maintenance. Without it the answer would
// be dropped and the start screen, which waits for it, would never move on. For the same reason a lost session met
// again once the retry is spent is answered, not dropped: the start screen gets it as a session error with the
// request layer's "try again" alert.
//
// While it is on the wire the network state says a check is under way (AUTHENTICATING), so that the keep-alive
// and the real-time log-in treat the session as being established. When its answer comes in, the state goes back
// to what it was before, unless something else (a sign-in, the automatic sign-in) has set it meanwhile; whatever
// the answer starts next sets its own state.
#include "net/AuthRequest.h"

namespace hv::HttpRefactoring {

class AppLaunchRequest final : public AuthRequest {
public:
    /// The network state's code for a sign-in or this check under way.
    static constexpr int kAuthenticating = 2;

    static std::shared_ptr<AppLaunchRequest> CreateRequest(HTTPResponseDelegate responseCB);
    /// The body as the factory builds it (keys with an empty value left out).
    static Json Body();
    int RetryAttemptsCount() const override { return 1; }
    std::shared_ptr<RequestData> GeneratePostData(const std::map<std::string, std::string>& headers) override;
    bool ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response) override;
    void SendResponse(const HTTPResponse& response) override;

private:
    std::optional<int> mStateBefore; // set while the check is on the wire
};

} // namespace hv::HttpRefactoring
