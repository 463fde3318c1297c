#pragma once
// The piggy bank's toast: how long its offer lasts ("remainingTime", minutes), counting down; a tap opens the
// offer with the time left, and the toast goes when its time is up.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class PiggyBankNotificationPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<PiggyBankNotificationPopupHandler>& c);

    Ref<Label> timer;
    double remainingTime = 0; // seconds

    void OnClickPiggyBank();

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int, int, const std::string&) override { return true; }

private:
    Task DestroyToast();
};

} // namespace hv
