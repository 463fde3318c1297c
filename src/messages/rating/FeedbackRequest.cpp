/*
 * Builds the two POST requests, each with a one-field JSON body and its own address; the caller
 * starts them with SendReq.
 */
#include "messages/rating/FeedbackRequest.h"

namespace hv {

std::shared_ptr<FeedbackRequest> FeedbackRequest::CreateRatingReq(int rate, HTTPResponseDelegate listener) {
    return Make<FeedbackRequest>(RequestType::POST, URIList::SET_PLAYER_RATING, std::move(listener),
                                 Json::MakeObject().SetText("rate", std::to_string(rate)));
}

std::shared_ptr<FeedbackRequest> FeedbackRequest::CreateSubmitReq(const std::string& comments,
                                                                  HTTPResponseDelegate listener) {
    // The comment is sent as given; FeedbackPopUpHandler::OnSubmit has already held back an empty
    // one.
    return Make<FeedbackRequest>(RequestType::POST, URIList::SET_PLAYER_RATING_FEEDBACK, std::move(listener),
                                 Json::MakeObject().SetText("comments", comments));
}

} // namespace hv
