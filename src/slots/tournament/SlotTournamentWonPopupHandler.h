#pragma once
// The player won a prize in a tournament: the server's texts, and the balance after the prize, which goes to the
// header when the pop-up closes.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class SlotTournamentWonPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<SlotTournamentWonPopupHandler>& c);

    std::string _PopupLaunchBackgroundMusic;

    void OnFirstFrame() override;

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int, int, const std::string&) override { return false; }
};

} // namespace hv
