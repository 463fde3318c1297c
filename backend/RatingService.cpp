// The player's rating of the app. A rating of 3 stars or fewer asks for written feedback; 4 asks for a store
// review, 5 for a like on the social page. Feedback is noted in the log (its length, never its text) and
// answered with the balance.
//
//   POST /auth/set-player-rating {"ZentToken": "...", "rate": "4"}
//        -> {"rate": 4, "feedback": false, "desc": "...", "comments": "", "rateNowUrl": "http://...", "urlType":
//        "AND_SA"}
//   POST /auth/set-player-rating-feedback {"ZentToken": "...", "comments": "..."} -> {"chips": {"balance": "..."}}
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Log.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <string>

namespace hv {

namespace {
constexpr int kBadRequest = 400;
constexpr int64_t kLowestRating = 1, kHighestRating = 5, kFeedbackUpTo = 3, kStoreReview = 4;
} // namespace

class RatingService final : public Service {
public:
    explicit RatingService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/auth/set-player-rating", [this](const Request& r) { return Rate(r); });
        router.Post("/auth/set-player-rating-feedback", [this](const Request& r) { return Comment(r); });
    }

private:
    Answer Rate(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const int64_t rate = request.json["rate"].Int();
        if (rate < kLowestRating || rate > kHighestRating) return Answer::Error(kBadRequest, "a rating is 1 to 5");
        const bool feedback = rate <= kFeedbackUpTo;
        Json answer = Json::MakeObject();
        answer.Set("rate", Json::FromInt(rate))
            .Set("feedback", Json::FromBool(feedback))
            .SetText("comments", "")
            .SetText("desc", feedback ? "Thanks for rating us. What should we make better?"
                                      : "Thank you! A few words from you help other players find us.");
        if (!feedback) {
            const bool store = rate == kStoreReview;
            answer.SetText("urlType", store ? "AND_SA" : "FB")
                .SetText("rateNowUrl", mContext.BaseUrl() + (store ? "/site/review" : "/site/community"));
        }
        return Answer::Ok(answer);
    }

    Answer Comment(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Log::Line("feedback from player {} ({} characters)", account->Id(), request.json["comments"].Text().size());
        Json chips = Json::MakeObject().SetText("balance", std::to_string(account->Chips()));
        return Answer::Ok(Json::MakeObject().Set("chips", chips));
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<RatingService> kRegistration("rating");

} // namespace hv
