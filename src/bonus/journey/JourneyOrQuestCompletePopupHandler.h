#pragma once
// A journey's quest or a whole journey completed: the template says so, and closing hands the header the new
// balances the notification carries.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class JourneyOrQuestCompletePopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<JourneyOrQuestCompletePopupHandler>& c);
    Ref<Label> lblReward; // the chips won, when the template shows them

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int, int, const std::string&) override { return false; }
};

} // namespace hv
