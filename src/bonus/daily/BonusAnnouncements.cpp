#include "bonus/daily/BonusAnnouncements.h"
#include "app/config/LocaleKeys.h"
#include "app/core/BroadcastManager.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

void FlyBalance(BroadcastKeys key, const Ref<Object>& from, const std::string& balance) {
    Value flight;
    if (from) {
        auto properties = std::make_shared<ZentAnimationProperties>();
        properties->StartPosition = from->CanvasCenter();
        flight = Value(properties);
    }
    BroadcastManager::BroadcastMessage(key, Args{flight, Value(balance)});
}

void ShowRequestFailure(const HTTPResponse& response) {
    if (response.alertinfo)
        AlertDialog::CreateServerAlert(response.alertinfo);
    else
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(NetText(LocaleKeys::INVALID_RESPONSE)));
}

} // namespace hv
