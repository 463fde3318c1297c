#pragma once
// The rate-the-app prompt that a server notification opens: a row of stars and a rate button. It starts with all
// stars when the template asks for it, else with the rating the server last confirmed. The rate button (or a
// content button whose command is "RATEUS") sends the chosen rating and closes; without a chosen star it does
// nothing.
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include <vector>

namespace hv {

class RateItem;

class RateUsTable final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<RateUsTable>& c);
    static constexpr const char* kRateUs = "RATEUS";

    // Set in the template.
    int maxRatingValue = 5;
    std::vector<Ref<RateItem>> _RateItems;
    bool enableFullRating = false;

    void OnClickRatingStar(Ref<RateItem> item);
    void OnToggleItem(int id);
    void OnRateItemFill(Ref<RateItem> item);
    void OnRateItemClick(Ref<RateItem>) {}
    void onClickRateNowButton();
    /// The template's rate button: sends the chosen rating and closes; without a chosen star it does nothing.
    void OnClickRate();
    void OnclickClose() { ClosePopup(); }
    /// Stars below `count` show filled.
    void FillRateItems(int count);
    int RateCount() const { return rateCount; }

    void OnFirstFrame() override;

protected:
    void FillContent(const Args&) override {}
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    int rateCount = 0;
};

} // namespace hv
