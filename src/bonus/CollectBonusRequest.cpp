#include "bonus/CollectBonusRequest.h"

namespace hv {

CollectBonusRequest::Ptr CollectBonusRequest::Make(URIList key, HTTPResponseDelegate callback, const Json& body) {
    auto request = std::make_shared<CollectBonusRequest>();
    request->mRequestMethodKey = key;
    request->Initialize(RequestType::POST, std::move(callback), {}, HttpRequestPriority::DEFAULT);
    request->AddData(body);
    return request;
}

CollectBonusRequest::Ptr CollectBonusRequest::CollectHourlyBonus(HTTPResponseDelegate responseCB,
                                                                 const std::string& lobbyType) {
    Json body = Json::MakeObject();
    if (!lobbyType.empty()) body.SetText("lobby", lobbyType);
    return Make(URIList::HOURLY_BONUS, std::move(responseCB), body);
}

CollectBonusRequest::Ptr CollectBonusRequest::GetHourlyBonusData(HTTPResponseDelegate responseCB) {
    return Make(URIList::GET_HOURLY_BONUS, std::move(responseCB), Json::MakeObject());
}

CollectBonusRequest::Ptr CollectBonusRequest::GetDailyBonus(HTTPResponseDelegate responseCB) {
    return Make(URIList::GET_DAILY_BONUS, std::move(responseCB), Json::MakeObject());
}

CollectBonusRequest::Ptr CollectBonusRequest::CollectDailyBonusChips(HTTPResponseDelegate responseCB) {
    return Make(URIList::COLLECT_DAILY_BONUS, std::move(responseCB), Json::MakeObject());
}

CollectBonusRequest::Ptr CollectBonusRequest::CollectDailyBonus(HTTPResponseDelegate responseCB) {
    auto request = Make(URIList::NONE, std::move(responseCB), Json::MakeObject());
    request->mRequestMethod = kTrackingPath;
    return request;
}

} // namespace hv
