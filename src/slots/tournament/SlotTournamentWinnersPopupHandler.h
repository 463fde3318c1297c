#pragma once
// The winners of a finished tournament, pushed by the server: the list of winners, and the player's balance after
// the prizes (or the client's own, when a spin's answer came after the push), which its balance line shows in the
// player's language. With animations on, the player's button first sends the balance to the header with the chip icon
// as the start of the flight, waits for it, then acts; a second tap meanwhile does nothing.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class Label;
class ListViewManager;

class SlotTournamentWinnersPopupHandler final : public AbstractNotificationPopupHandler {
public:
    /// How long the pop-up stays once its button is pressed: long enough to see the chips set off for the header,
    /// short enough that the press is seen to close it (three seconds read as a press that did nothing).
    static constexpr double kAnimationSeconds = 0.6;
    static void Describe(Class<SlotTournamentWinnersPopupHandler>& c);

    Ref<Object> chipIcon;
    Ref<Object> EnableAfterLoad;
    Ref<ListViewManager> _ListViewManager;
    Ref<Label> _BalanceLabel;
    std::string _PopupLaunchBackgroundMusic;

    void OnFirstFrame() override;

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    Task ActAfterAnimation();

    int mContentPosition = 0;
    int mActionPosition = 0;
    std::string mButtonType;
    std::string mBalance;
    bool isAnimStarted = false;
};

} // namespace hv
