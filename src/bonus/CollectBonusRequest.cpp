/*
 * Builds the requests for the hourly and daily bonus, one factory for each call. They share one
 * pattern: a POST with a JSON object as body and the caller's callback moved into the request. The
 * caller gets a shared pointer and has to send the request itself.
 */
#include "bonus/CollectBonusRequest.h"

namespace hv {

CollectBonusRequest::Ptr CollectBonusRequest::CollectHourlyBonus(HTTPResponseDelegate responseCB,
                                                                 const std::string& lobbyType) {
    Json body = Json::MakeObject();
    // With an empty type the key is left out altogether, so the body is an empty object and not
    // one with an empty "lobby".
    if (!lobbyType.empty()) body.SetText("lobby", lobbyType);
    return Make<CollectBonusRequest>(RequestType::POST, URIList::HOURLY_BONUS, std::move(responseCB), body);
}

CollectBonusRequest::Ptr CollectBonusRequest::GetHourlyBonusData(HTTPResponseDelegate responseCB) {
    return Make<CollectBonusRequest>(RequestType::POST, URIList::GET_HOURLY_BONUS, std::move(responseCB),
                                     Json::MakeObject());
}

CollectBonusRequest::Ptr CollectBonusRequest::GetDailyBonus(HTTPResponseDelegate responseCB) {
    return Make<CollectBonusRequest>(RequestType::POST, URIList::GET_DAILY_BONUS, std::move(responseCB),
                                     Json::MakeObject());
}

CollectBonusRequest::Ptr CollectBonusRequest::CollectDailyBonusChips(HTTPResponseDelegate responseCB) {
    return Make<CollectBonusRequest>(RequestType::POST, URIList::COLLECT_DAILY_BONUS, std::move(responseCB),
                                     Json::MakeObject());
}

CollectBonusRequest::Ptr CollectBonusRequest::CollectDailyBonus(HTTPResponseDelegate responseCB) {
    auto request =
        Make<CollectBonusRequest>(RequestType::POST, URIList::NONE, std::move(responseCB), Json::MakeObject());
    // Set after construction, since Make was given URIList::NONE, and before the caller receives
    // the request.
    request->mRequestMethod = kTrackingPath;
    return request;
}

} // namespace hv
