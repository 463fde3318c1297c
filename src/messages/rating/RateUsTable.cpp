/*
 * Keeps the chosen rating and the filled stars in step and sends the rating. A tap on a star
 * reaches OnToggleItem, which stores its id in rateCount; the rate button and the content action
 * then send that number through FeedbackPopup.
 */
#include "messages/rating/RateUsTable.h"

#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "media/device/AnalyticsPluginHandler.h"
#include "messages/rating/FeedbackPopup.h"
#include "messages/rating/RateItem.h"

namespace hv {

HV_COMPONENT(RateUsTable);

void RateUsTable::Describe(Class<RateUsTable>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("maxRatingValue", &RateUsTable::maxRatingValue);
    c.Field("_RateItems", &RateUsTable::_RateItems);
    c.Field("enableFullRating", &RateUsTable::enableFullRating);
    c.Method("onClickRateNowButton", &RateUsTable::onClickRateNowButton);
    c.Method("OnClickRate", &RateUsTable::OnClickRate);
    c.Method("OnclickClose", &RateUsTable::OnclickClose);
}

void RateUsTable::OnFirstFrame() {
    // With enableFullRating and a maximum of 5 the row starts at 5; otherwise a confirmed rating
    // of 3 starts it at 3. At 0 the stars keep the template's look and the rate buttons send
    // nothing.
    const int start = enableFullRating ? maxRatingValue : UserProperty::RateCount;
    if (start > 0) FillRateItems(start);
    rateCount = start;
}

// The stars are one toggle row: switching star n on shows stars 1 to n filled.
void RateUsTable::OnToggleItem(int id) {
    if (id <= 0) return;
    FillRateItems(id);
    rateCount = id;
}

void RateUsTable::OnClickRatingStar(Ref<RateItem> item) {
    if (item) OnToggleItem(item->id);
}

void RateUsTable::FillRateItems(int count) {
    for (size_t i = 0; i < _RateItems.size(); ++i)
        if (_RateItems[i] && _RateItems[i]->RateEnableObj)
            _RateItems[i]->RateEnableObj->SetActive(static_cast<int>(i) < count);
}

// Sends the tapped star's own id, so no earlier choice is needed.
void RateUsTable::OnRateItemFill(Ref<RateItem> item) {
    if (!item) return;
    FillRateItems(item->id);
    FeedbackPopup::Send(item->id);
}

void RateUsTable::onClickRateNowButton() {
    if (rateCount <= 0) return;
    FeedbackPopup::Send(rateCount);
    std::string title;
    if (mNotificationContent)
        if (const auto& titles = mNotificationContent->titleList; titles && !titles->empty()) title = titles->front();
    // The analytics event needs a title, taken from the notification's first one; the rating has
    // been sent either way.
    if (!title.empty()) AnalyticsPluginHandler::RateEvent(title, maxRatingValue, static_cast<float>(rateCount));
}

void RateUsTable::OnClickRate() {
    if (rateCount <= 0) return;
    onClickRateNowButton();
    ClosePopup();
}

bool RateUsTable::HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) {
    // Other button types are not looked up, so they count as unhandled.
    auto action = buttonType == ActionType::Button ? ActionAt(contentPosition, actionPosition, buttonType) : nullptr;
    bool handled = false;
    if (action && action->cmd == ActionCommand::Close) handled = true;
    if (action && action->cmd == kRateUs) {
        onClickRateNowButton();
        handled = true;
    }
    // Closes for every action, known or not; the result tells the caller whether the command was
    // recognised.
    ClosePopup();
    return handled;
}

} // namespace hv
