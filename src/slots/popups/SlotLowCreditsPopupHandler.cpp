#include "slots/popups/SlotLowCreditsPopupHandler.h"

#include "app/core/NotYetAvailable.h"
#include "engine/widgets/Label.h"
#include "net/AlertDialogInfo.h"

namespace hv {

namespace {
constexpr const char* kStore = "LOBBY_FEATURE_STORE";
}

void SlotLowCreditsPopupHandler::Describe(Class<SlotLowCreditsPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblMessage", &SlotLowCreditsPopupHandler::lblMessage);
    c.Method("OnClickBuyChips", &SlotLowCreditsPopupHandler::OnClickBuyChips);
    c.Method("OnClickClose", &SlotLowCreditsPopupHandler::OnClickClose);
}
HV_COMPONENT(SlotLowCreditsPopupHandler);

void SlotLowCreditsPopupHandler::SetAsset(Value, const Args& dataList) {
    auto message = dataList.FirstAs<AlertMessage>();
    if (message && !message->Value.empty() && lblMessage) lblMessage->SetText(message->Value);
}

void SlotLowCreditsPopupHandler::OnClickBuyChips() {
    NotYetAvailable(kStore);
    OnClickClose();
}

void SlotLowCreditsPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
