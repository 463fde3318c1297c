#include "bonus/CollectBonusRequest.h"

namespace hv {

CollectBonusRequest::Ptr CollectBonusRequest::CollectHourlyBonus(HTTPResponseDelegate responseCB,
                                                                 const std::string& lobbyType) {
    Json body = Json::MakeObject();
    if (!lobbyType.empty()) body.SetText("lobby", lobbyType);
    return Make<CollectBonusRequest>(RequestType::POST, URIList::HOURLY_BONUS, std::move(responseCB), body);
}

CollectBonusRequest::Ptr CollectBonusRequest::GetHourlyBonusData(HTTPResponseDelegate responseCB) {
    return Make<CollectBonusRequest>(RequestType::POST, URIList::GET_HOURLY_BONUS, std::move(responseCB),
                                     Json::MakeObject());
}

} // namespace hv
