#pragma once
// The analytics facade that screens call at milestones. No analytics service is contacted: calls are checked and
// the invalid ones logged, which is what the screens rely on.
#include <string>

namespace hv {

struct AnalyticsConstant {
    static constexpr const char* kFIREventRating = "rating";
    static constexpr const char* kFIREventFirstSpin = "first_spin";
    static constexpr const char* kFIREventMaxRating = "max_rating";
    static constexpr const char* kFIREventContent = "content";
};

class AnalyticsPluginHandler {
public:
    static void AchieveLevelEvent(const std::string& level);
    static void CompleteTutorialEventWithContentID(bool success, const std::string& contentId);
    static void CompleteTutorialEvent() {}
    static void UnlockAchievementEvent(const std::string& description);
    static void CompletedRegistrationEvent(const std::string& registrationMethod);
    static void CompletedPurchaseEvent(const std::string& productId, const std::string& price,
                                       const std::string& currencyCode, const std::string& category);
    static void RateEvent(const std::string& content, int maxRating, float ratingGiven);
    static void FirstSpinEvent() {}
};

} // namespace hv
