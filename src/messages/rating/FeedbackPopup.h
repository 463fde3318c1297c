#pragma once
// Sends a rating and follows the answer: the server's confirmed rating is kept for the next rate-us table, and the
// feedback pop-up (the server wants written feedback) or the like-us pop-up (a like or a review) opens, from the
// shared pop-up table. A written comment goes in a second request whose answer brings the new chip balance.
// Each request is a server call: the busy dialog covers it and a refused one shows the server's alert.
//
// A shared owner: each request's answer holds it, and so does the pop-up it opens.
#include "base/Json.h"
#include "base/Value.h"
#include "net/HTTPRequest.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <string>

namespace hv {

struct Feedback;

class FeedbackPopup : public Record, public std::enable_shared_from_this<FeedbackPopup> {
public:
    /// A new owner that sends this rating.
    static std::shared_ptr<FeedbackPopup> Send(int rate);

    void Init(int rate);
    void SubmitReq(const std::string& comments);
    /// The answers of the rating and of the comment, each with its busy dialog from now until it is answered.
    HTTPResponseDelegate RatingAnswer();
    HTTPResponseDelegate SubmitAnswer();

private:
    void OnRated(const Feedback& answer);
    void OnSubmitted(const Json& answer);
};

} // namespace hv
