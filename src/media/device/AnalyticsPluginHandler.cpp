#include "media/device/AnalyticsPluginHandler.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace hv {
namespace {
constexpr const char* kChannel = "analytics";
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
void Refuse(const char* event, const std::string& reason) {
    LogInfo(kChannel, "/!\\ Unable to log analytics of {}, reason: {}", event, reason);
}
} // namespace

void AnalyticsPluginHandler::AchieveLevelEvent(const std::string& level) {
    if (Blank(level)) Refuse("AchieveLevelEvent", "level is null");
}

void AnalyticsPluginHandler::CompleteTutorialEventWithContentID(bool, const std::string& contentId) {
    if (Blank(contentId)) Refuse("CompleteTutorialEventWithContentID", "contentId is null");
}

void AnalyticsPluginHandler::UnlockAchievementEvent(const std::string& description) {
    if (Blank(description)) Refuse("UnlockAchievementEvent", "description is null");
}

void AnalyticsPluginHandler::CompletedRegistrationEvent(const std::string& registrationMethod) {
    if (Blank(registrationMethod)) Refuse("CompletedRegistrationEvent", "registrationMethod is null");
}

void AnalyticsPluginHandler::CompletedPurchaseEvent(const std::string& productId, const std::string& price,
                                                    const std::string& currencyCode, const std::string& category) {
    if (!Blank(productId) && !Blank(price) && !Blank(currencyCode) && !Blank(category)) return;
    Refuse("CompletedPurchaseEvent", "parameters is null, ProductID=" + productId + ", Price=" + price +
                                         ", CurrencyCode=" + currencyCode + ", Category=" + category);
}

void AnalyticsPluginHandler::RateEvent(const std::string& content, int maxRating, float ratingGiven) {
    bool valid = !Blank(content) && maxRating >= 1 && ratingGiven > 0 && ratingGiven <= static_cast<float>(maxRating);
    if (valid) return;
    Refuse("RateEvent", "parameters is null, contentData=" + content + ", maxRatingValue=" + std::to_string(maxRating) +
                            ", ratingGiven=" + fmt::format("{}", ratingGiven));
}

} // namespace hv
