/*
 * Requests the daily bonus, parses the answer and opens the configured pop-up with the reply, or
 * shows an alert when the request failed.
 */
#include "bonus/daily/DailyBonusHandler.h"
#include "app/config/SlotPopupConfig.h"
#include "app/nav/ViewController.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/daily/BonusAnnouncements.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace hv {

void DailyBonusHandler::Describe(Class<DailyBonusHandler>& c) {
    c.Extends<AssetParser>();
    c.Method("RequestDailyBonus", &DailyBonusHandler::RequestDailyBonus);
}

void DailyBonusHandler::RequestDailyBonus(std::string) {
    CollectBonusRequest::GetDailyBonus(Callback<const HTTPResponse&>::Bind(this, &DailyBonusHandler::OnAnswer))
        ->SendReq();
}

void DailyBonusHandler::OnAnswer(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success) {
        ShowRequestFailure(response);
        return;
    }
    auto reply = DailyBonusInfo::JSONToDailyBonus(response.responseData);
    if (!reply) return;
    // The pop-up's parent is the object tagged UIRoot, else the scene manager's pop-up canvas,
    // else this component's own object.
    Ref<Object> root = Engine::Get().GetWorld().FindByTag("UIRoot");
    if (!root && ViewController::IsActive())
        if (auto manager = ViewController::pInstance()->ZentSceneManager()) root = manager->PopupCanvas();
    Ref<Object> popup = SlotPopupConfig::Open(&SlotPopupConfig::_DailyBonus, root ? root : Owner());
    // The pop-up travels as the second item because DailyBonusPopupHandler ignores a list without
    // one and later destroys that object. Handlers based on AbstractDailyBonus take the reply from
    // the first item.
    if (auto handler = popup ? popup->Get<AssetParser>() : nullptr)
        handler->SetAsset(Value(Ref<Component>(this)), Args{Value(reply), Value(popup)});
}

HV_COMPONENT(DailyBonusHandler);

} // namespace hv
