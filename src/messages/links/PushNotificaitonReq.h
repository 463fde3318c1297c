#pragma once
// The upload of the device's push token to the authentication service: the client identity and {"pnToken"}. Its
// answer is not read; a failed upload is repeated at the next ready network or the next new token.
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class PushNotificaitonReq final : public HttpRefactoring::AuthRequest {
public:
    static std::shared_ptr<PushNotificaitonReq> CreateUpdatePNTokenRequest(const std::string& pushNotificationToken,
                                                                           HTTPResponseDelegate listener);
};

} // namespace hv
