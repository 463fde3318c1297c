/*
 * Turns the text of a rating answer into a Feedback, field by field. Empty text and anything but a
 * JSON object give null, so callers must check before use.
 */
#include "messages/rating/Feedback.h"

#include "base/Json.h"

namespace hv {

std::shared_ptr<Feedback> Feedback::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    const Json node = Json::Parse(text);
    if (!node.IsObject()) return nullptr;
    auto answer = std::make_shared<Feedback>();
    answer->rate = static_cast<int>(node["rate"].Int());
    answer->comments = node["comments"].Text();
    answer->desc = node["desc"].Text();
    answer->feedback = node["feedback"].Bool();
    answer->rateNowUrl = node["rateNowUrl"].Text();
    answer->urlType = node["urlType"].Text();
    return answer;
}

} // namespace hv
