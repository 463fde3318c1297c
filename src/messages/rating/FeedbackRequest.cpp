#include "messages/rating/FeedbackRequest.h"

namespace hv {
std::shared_ptr<FeedbackRequest> FeedbackRequest::Make(URIList key, const Json& body, HTTPResponseDelegate listener) {
    auto request = std::make_shared<FeedbackRequest>();
    request->mRequestMethodKey = key;
    request->Initialize(RequestType::POST, std::move(listener), {}, HttpRequestPriority::DEFAULT);
    request->AddData(body);
    return request;
}

std::shared_ptr<FeedbackRequest> FeedbackRequest::CreateRatingReq(int rate, HTTPResponseDelegate listener) {
    return Make(URIList::SET_PLAYER_RATING, Json::MakeObject().SetText("rate", std::to_string(rate)),
                std::move(listener));
}

std::shared_ptr<FeedbackRequest> FeedbackRequest::CreateSubmitReq(const std::string& comments,
                                                                  HTTPResponseDelegate listener) {
    return Make(URIList::SET_PLAYER_RATING_FEEDBACK, Json::MakeObject().SetText("comments", comments),
                std::move(listener));
}

} // namespace hv
