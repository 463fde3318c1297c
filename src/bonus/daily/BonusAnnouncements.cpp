/*
 * Builds the balance broadcast and the failure alert that the daily-bonus pop-ups share.
 */
#include "bonus/daily/BonusAnnouncements.h"
#include "app/config/LocaleKeys.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

void FlyBalance(BroadcastKeys key, const Ref<Object>& from, const std::string& balance) {
    auto update = BalanceUpdate::Of(balance);
    // The start position is read now, so the flight does not need the source object later. Without
    // a source the balance is still broadcast.
    if (from) {
        update->flight = std::make_shared<ZentAnimationProperties>();
        update->flight->StartPosition = from->CanvasCenter();
    }
    BroadcastManager::BroadcastMessage(key, Args{Value(update)});
}

void ShowRequestFailure(const HTTPResponse& response) {
    // The server's own alert goes first; the client's general text only fills in for a missing
    // one.
    if (response.alertinfo)
        AlertDialog::CreateServerAlert(response.alertinfo);
    else
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(NetText(LocaleKeys::INVALID_RESPONSE)));
}

} // namespace hv
