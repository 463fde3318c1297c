#pragma once
// The two rating requests to the authentication service: the rating itself ({"rate": "3"}, answered with a
// Feedback) and the written feedback ({"comments": "..."}, answered with the new chip balance).
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class FeedbackRequest final : public HttpRefactoring::AuthRequest {
public:
    static std::shared_ptr<FeedbackRequest> CreateRatingReq(int rate, HTTPResponseDelegate listener);
    static std::shared_ptr<FeedbackRequest> CreateSubmitReq(const std::string& comments, HTTPResponseDelegate listener);
};

} // namespace hv
