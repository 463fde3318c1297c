/*
 * Builds the token upload and returns it unsent: the token goes into the JSON body at
 * construction, and the client identity is added by its key afterwards.
 */
#include "messages/links/PushNotificaitonReq.h"

namespace hv {

std::shared_ptr<PushNotificaitonReq>
PushNotificaitonReq::CreateUpdatePNTokenRequest(const std::string& pushNotificationToken,
                                                HTTPResponseDelegate listener) {
    auto request = Make<PushNotificaitonReq>(RequestType::POST, URIList::UPDATE_PUSH_NOTIF_TOKEN, std::move(listener),
                                             Json::MakeObject().SetText("pnToken", pushNotificationToken));
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ClientIdentity});
    return request;
}

} // namespace hv
