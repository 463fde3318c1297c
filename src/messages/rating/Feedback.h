#pragma once
// The server's answer to a rating: the rating it keeps and what to ask next, written feedback ("feedback" true)
// or a like or review on the page it names.
//
//   {"rate": 3, "comments": "...", "desc": "...", "feedback": true, "rateNowUrl": "https://...", "urlType": "FB"}
#include "base/JsonRecord.h"
#include "base/Value.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

/// Where the like-us pop-up sends the player.
struct FeedbackUrlType {
    static constexpr const char* FB = "FB";
    static constexpr const char* IOS = "IOS";
    static constexpr const char* AND_SA = "AND_SA";
};

struct Feedback : Record {
    int rate = 0;
    std::string comments, desc, rateNowUrl, urlType;
    bool feedback = false;

    static void Describe(JsonFields<Feedback>& f) {
        f.Field("rate", &Feedback::rate).Field("comments", &Feedback::comments).Field("desc", &Feedback::desc);
        f.Field("feedback", &Feedback::feedback).Field("rateNowUrl", &Feedback::rateNowUrl);
        f.Field("urlType", &Feedback::urlType);
    }
    /// Null for empty text or text that is not a JSON object.
    static std::shared_ptr<Feedback> Parse(std::string_view text) { return ParseRecord<Feedback>(text); }
};

} // namespace hv
