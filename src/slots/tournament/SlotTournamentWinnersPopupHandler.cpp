/*
 * Shows the winners and the balance from a notification's JSON, and delays the button's action
 * while the balance flies to the header. FillContent settles mBalance, which feeds the label, the
 * message set for ChipBalance and the animation, so it has to run before HandleAction for a
 * balance to be sent. HandleAction stores the press, and ActAfterAnimation carries it out after
 * the wait.
 */
#include "slots/tournament/SlotTournamentWinnersPopupHandler.h"

#include "app/core/BroadcastManager.h"
#include "base/Decimal.h"
#include "base/NumberFormat.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/tournament/TournamentBalance.h"
#include "slots/tournament/TournamentWinnersResponse.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include "ui/lists/ListViewManager.h"
#include <algorithm>

namespace hv {
namespace {

constexpr const char* kBalanceKey = "SLOT_WINNERS_BALANCE";

} // namespace

void SlotTournamentWinnersPopupHandler::Describe(Class<SlotTournamentWinnersPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("chipIcon", &SlotTournamentWinnersPopupHandler::chipIcon);
    c.Field("EnableAfterLoad", &SlotTournamentWinnersPopupHandler::EnableAfterLoad);
    c.Field("_ListViewManager", &SlotTournamentWinnersPopupHandler::_ListViewManager);
    c.Field("_BalanceLabel", &SlotTournamentWinnersPopupHandler::_BalanceLabel);
    c.Field("_PopupLaunchBackgroundMusic", &SlotTournamentWinnersPopupHandler::_PopupLaunchBackgroundMusic);
}
HV_COMPONENT(SlotTournamentWinnersPopupHandler);

void SlotTournamentWinnersPopupHandler::OnFirstFrame() {
    SlotNeighbours::Get().PlaySound(_PopupLaunchBackgroundMusic, false);
    if (EnableAfterLoad) EnableAfterLoad->SetActive(true);
}

void SlotTournamentWinnersPopupHandler::FillContent(const Args&) {
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (!data || !data->IsObject()) return;
    auto response = TournamentWinnersResponse::Parse(*data);
    if (!response) return;
    // A push of 1000 received at 50 loses to a client balance of 900 received at 55; with equal
    // times the push wins.
    mBalance = TournamentBalance::Newest(response->balance, mNotification->ReceivedTime);
    // A balance that does not parse as a number leaves the label as it is; the message below
    // depends only on the text not being empty.
    if (auto amount = Decimal::Parse(mBalance); amount && _BalanceLabel)
        _BalanceLabel->SetText(Engine::Get().GetTexts().Format(kBalanceKey, {FormatGrouped(*amount)}));
    if (auto wallet = TournamentBalance::Of(mBalance)) SetBroadcastMessage(BroadcastKeys::ChipBalance, Value(wallet));
    if (const auto& winners = response->WinnersList; winners && _ListViewManager)
        _ListViewManager->SetList(std::make_shared<ListItems>(*winners));
}

bool SlotTournamentWinnersPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                     const std::string& buttonType) {
    // Returns before anything is stored, so no delayed action is started.
    if (!isAnimationEnabled) return false;
    mContentPosition = contentPosition;
    mActionPosition = actionPosition;
    mButtonType = buttonType;
    // The flag is set once and not cleared here, so further presses start no second broadcast or
    // task.
    if (isAnimStarted) return true;
    isAnimStarted = true;
    // One broadcast goes out for each ChipBalance entry in the key list: two entries give two,
    // none gives none.
    const auto entries = std::count(_BroadcastKeys.begin(), _BroadcastKeys.end(), BroadcastKeys::ChipBalance);
    // The test for an empty balance also guarantees a wallet below, since Of returns null only for
    // empty text.
    if (entries > 0 && !mBalance.empty()) {
        auto hint = std::make_shared<ZentAnimationProperties>();
        if (chipIcon) hint->StartPosition = CanvasPositionOf(*chipIcon);
        // The same record goes out again when the pop-up closes; the header takes a wallet only once.
        auto wallet = TournamentBalance::Of(mBalance);
        SetBroadcastMessage(BroadcastKeys::ChipBalance, Value(wallet));
        // Each copy keeps the wallet's own received time, so it still counts as the same record as
        // the closing message. Without a chip icon no start position is sent.
        for (std::ptrdiff_t i = 0; i < entries; ++i)
            BroadcastManager::BroadcastMessage(
                BroadcastKeys::ChipBalance, Args{Value(wallet->With(chipIcon ? hint : nullptr, wallet->receivedTime))});
    }
    // Started even when there was no balance to send, so the wait before the action is the same.
    Start(ActAfterAnimation(), "winnersAnimation");
    return true;
}

Task SlotTournamentWinnersPopupHandler::ActAfterAnimation() {
    co_await Seconds(kAnimationSeconds);
    ProceedAction(mContentPosition, mActionPosition, mButtonType);
}

} // namespace hv
