/*
 * Shows a message pop-up whose text comes from the first data item, and whose two click methods
 * both end in destroying the owning object.
 */
#include "slots/popups/LowCreditsPopupHandler.h"

#include "app/core/NotYetAvailable.h"
#include "engine/widgets/Label.h"

namespace hv {

namespace {
constexpr const char* kStore = "LOBBY_FEATURE_STORE";
}

void LowCreditsPopupHandler::Describe(Class<LowCreditsPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblMessage", &LowCreditsPopupHandler::lblMessage);
    c.Method("OnClickBuyChips", &LowCreditsPopupHandler::OnClickBuyChips);
    c.Method("OnClickClose", &LowCreditsPopupHandler::OnClickClose);
}
HV_COMPONENT(LowCreditsPopupHandler);

void LowCreditsPopupHandler::SetAsset(Value, const Args& dataList) {
    auto message = dataList.At<std::string>(0);
    // A missing or empty message leaves the template's own text standing.
    if (message && !message->empty() && lblMessage) lblMessage->SetText(*message);
}

void LowCreditsPopupHandler::OnClickBuyChips() {
    NotYetAvailable(kStore);
    // Closing comes last because it destroys the object this handler belongs to.
    OnClickClose();
}

void LowCreditsPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
