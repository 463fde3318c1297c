/*
 * Shows the message it is given and offers two ways out, both of which destroy the owner; the
 * buying one then calls the app's buyChips hook.
 */
#include "slots/popups/SlotLowCreditsPopupHandler.h"

#include "app/core/AppNeighbours.h"
#include "engine/widgets/Label.h"
#include "net/AlertDialogInfo.h"

namespace hv {

void SlotLowCreditsPopupHandler::Describe(Class<SlotLowCreditsPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblMessage", &SlotLowCreditsPopupHandler::lblMessage);
    c.Method("OnClickBuyChips", &SlotLowCreditsPopupHandler::OnClickBuyChips);
    c.Method("OnClickClose", &SlotLowCreditsPopupHandler::OnClickClose);
}
HV_COMPONENT(SlotLowCreditsPopupHandler);

void SlotLowCreditsPopupHandler::SetAsset(Value, const Args& dataList) {
    auto message = dataList.FirstAs<AlertMessage>();
    // A missing or empty message, or an unbound label, leaves the template's own text in place.
    if (message && !message->Value.empty() && lblMessage) lblMessage->SetText(message->Value);
}

void SlotLowCreditsPopupHandler::OnClickBuyChips() {
    OnClickClose();
    AppNeighbours::Call(AppNeighbours::Get().buyChips);
}

void SlotLowCreditsPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
