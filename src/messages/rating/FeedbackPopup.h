#pragma once
// Sends a rating and follows the answer: the server's confirmed rating is kept for the next rate-us table, and the
// feedback pop-up (the server wants written feedback) or the like-us pop-up (a like or a review) opens, from the
// shared pop-up table. A written comment goes in a second request whose answer brings the new chip balance.
// The busy dialog covers each request; a failed one shows the server's alert.
//
// A shared owner: each request's answer holds it, and so does the pop-up it opens.
#include "base/Value.h"
#include "net/HTTPRequest.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <string>

namespace hv {

class FeedbackPopup : public Record, public std::enable_shared_from_this<FeedbackPopup> {
public:
    /// A new owner that sends this rating.
    static std::shared_ptr<FeedbackPopup> Send(int rate);

    void Init(int rate);
    void SubmitReq(const std::string& comments);
    void RatingReqListener(const HTTPResponse& response);
    void SubmitReqListener(const HTTPResponse& response);

private:
    HTTPResponseDelegate Bound(void (FeedbackPopup::*method)(const HTTPResponse&));
};

} // namespace hv
