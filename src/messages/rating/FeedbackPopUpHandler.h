#pragma once
// The screen of both the feedback and the like-us pop-ups. The feedback pop-up sends the player's comment
// (nothing for an empty one) and closes; the like-us pop-up opens the page the rating answer named and closes.
// A social-page answer ("FB") shows the social button and its title, any other the store button and its title.
#include "app/core/AssetParserOf.h"
#include <memory>

namespace hv {

class InputField;
class Label;
class FeedbackPopup;
struct Feedback;

class FeedbackPopUpHandler final : public AssetParserOf<std::shared_ptr<Feedback>> {
public:
    static void Describe(Class<FeedbackPopUpHandler>& c);
    static constexpr const char* kSocialTitle = "LIKE_US_FB_TITLE";
    static constexpr const char* kStoreTitle = "LIKE_US_STORE_TITLE";

    // Set in the template; each is optional.
    Ref<InputField> _Comments;
    Ref<Label> _TitleText;
    Ref<Object> _FbBtn;
    Ref<Object> _StoreLBtn;
    Ref<Label> _Description;

    /// The opener is the FeedbackPopup that sent the rating.
    void Show(const std::shared_ptr<Feedback>& answer) override;
    void Reset() override {}
    void DeInit() override {}
    void OnSubmit();
    void OnRateUrl();
    void OnClickClose();

    const std::shared_ptr<Feedback>& Answer() const { return fb; }

private:
    std::shared_ptr<Feedback> fb;
};

} // namespace hv
