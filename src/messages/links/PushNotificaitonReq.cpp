#include "messages/links/PushNotificaitonReq.h"

namespace hv {

std::shared_ptr<PushNotificaitonReq>
PushNotificaitonReq::CreateUpdatePNTokenRequest(const std::string& pushNotificationToken,
                                                HTTPResponseDelegate listener) {
    auto request = std::make_shared<PushNotificaitonReq>();
    request->mRequestMethodKey = URIList::UPDATE_PUSH_NOTIF_TOKEN;
    request->Initialize(RequestType::POST, std::move(listener), {}, HttpRequestPriority::DEFAULT);
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ClientIdentity});
    request->AddData(Json::MakeObject().SetText("pnToken", pushNotificationToken));
    return request;
}

} // namespace hv
